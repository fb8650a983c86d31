/*
 * A group box whose radio buttons sit in an exclusive QButtonGroup under ids equal to their item
 * indexes, so checkedId and idClicked give the index directly. A grid layout places the buttons
 * and is refilled whenever the items or the column count change.
 */
#include "frame/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace frame {

RadioGroup::RadioGroup(QWidget *parent, const QString &objectName, const QString &caption)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
  setObjectName(objectName);
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

void RadioGroup::setItems(const QStringList &items) {
  // Old buttons leave the group before they are deleted; the new buttons start unchecked.
  for (QRadioButton *b : std::as_const(buttons_)) {
    group_->removeButton(b);
    delete b;
  }
  buttons_.clear();
  for (int i = 0; i < items.size(); ++i) {
    auto *b = new QRadioButton(items[i], this);
    // The name is the group's object name followed by "_" and the index, so item 2 of group "kind"
    // is "kind_2".
    b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
    group_->addButton(b, i);
    buttons_.append(b);
  }
  relayout();
}

QStringList RadioGroup::items() const {
  QStringList r;
  for (const QRadioButton *b : buttons_)
    r << b->text();
  return r;
}

void RadioGroup::setColumns(int columns) {
  // The column count is kept at 1 or more, so the division and remainder in relayout never divide
  // by zero.
  columns_ = qMax(1, columns);
  relayout();
}

void RadioGroup::relayout() {
  for (QRadioButton *b : std::as_const(buttons_))
    grid_->removeWidget(b);
  for (int i = 0; i < buttons_.size(); ++i)
    grid_->addWidget(buttons_[i], i / columns_, i % columns_);
}

// QButtonGroup gives -1 when no button is checked.
int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < buttons_.size()) {
    buttons_[index]->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked: lift that while clearing.
  if (QAbstractButton *b = group_->checkedButton()) {
    group_->setExclusive(false);
    b->setChecked(false);
    group_->setExclusive(true);
  }
}

QRadioButton *RadioGroup::button(int index) const {
  // Out of range gives nullptr instead of failing.
  return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

} // namespace frame
