/*
 * Builds a captioned group of check boxes that setItems creates, boxes_ holds in item order and
 * relayout places on grid_ row by row, columns_ to a row. A click reaches the outside as
 * itemClicked with the item's index. The index accessors give false, do nothing or give nullptr
 * out of range.
 */
#include "frame/checkgroup.h"

#include <QGridLayout>

namespace frame {

CheckGroup::CheckGroup(QWidget *parent, const QString &objectName, const QString &caption)
    : QGroupBox(caption, parent), grid_(new QGridLayout(this)) {
  setObjectName(objectName);
}

void CheckGroup::setItems(const QStringList &items) {
  qDeleteAll(boxes_);
  boxes_.clear();
  for (int i = 0; i < items.size(); ++i) {
    auto *b = new QCheckBox(items[i], this);
    b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
    // The index is captured by value, so each box reports its own position.
    connect(b, &QCheckBox::clicked, this, [this, i] { Q_EMIT itemClicked(i); });
    boxes_.append(b);
  }
  relayout();
}

QStringList CheckGroup::items() const {
  QStringList r;
  for (const QCheckBox *b : boxes_)
    r << b->text();
  return r;
}

void CheckGroup::setColumns(int columns) {
  // Zero or a negative count becomes 1, which also keeps relayout's division by columns_ from
  // dividing by zero.
  columns_ = qMax(1, columns);
  relayout();
}

void CheckGroup::relayout() {
  for (QCheckBox *b : std::as_const(boxes_))
    grid_->removeWidget(b);
  for (int i = 0; i < boxes_.size(); ++i)
    grid_->addWidget(boxes_[i], i / columns_, i % columns_);
}

bool CheckGroup::checked(int index) const {
  return index >= 0 && index < boxes_.size() && boxes_[index]->isChecked();
}

void CheckGroup::setChecked(int index, bool on) {
  if (index >= 0 && index < boxes_.size())
    boxes_[index]->setChecked(on);
}

QCheckBox *CheckGroup::checkBox(int index) const {
  return index >= 0 && index < boxes_.size() ? boxes_[index] : nullptr;
}

} // namespace frame
