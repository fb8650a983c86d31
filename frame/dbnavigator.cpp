/*
 * Builds a row of ten tool buttons from the kButtons table, one per NavButton, and forwards each
 * press to the bound DataSet through click. updateButtons works out which buttons are enabled from
 * the dataset's state. It runs after every dataset signal connected in setDataSet and after each
 * press. After a successful Insert, focusNewRecord walks the window's tab order and gives the
 * focus to the first control that takes typing for the new row.
 */
#include "frame/dbnavigator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStyle>

#include "frame/dataset.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/dialogs.h"
#include "frame/operation.h"

namespace frame {

namespace {
// One button's object name, tooltip and standard icon; the constructor reads only these three.
struct ButtonInfo {
  const char *name;
  const char *hint;
  QStyle::StandardPixmap icon;
  const char *text;
};
// Indexed by NavButton value: the constructor casts each index to NavButton, so the entries must
// stay in the enum's order.
const ButtonInfo kButtons[10] = {
    {"nbFirst", "İlk kayıt", QStyle::SP_MediaSkipBackward, "|<"},
    {"nbPrior", "Önceki kayıt", QStyle::SP_MediaSeekBackward, "<"},
    {"nbNext", "Sonraki kayıt", QStyle::SP_MediaSeekForward, ">"},
    {"nbLast", "Son kayıt", QStyle::SP_MediaSkipForward, ">|"},
    {"nbInsert", "Yeni kayıt", QStyle::SP_FileDialogNewFolder, "+"},
    {"nbDelete", "Kaydı sil", QStyle::SP_TrashIcon, "-"},
    {"nbEdit", "Kaydı düzenle", QStyle::SP_FileDialogDetailedView, "^"},
    {"nbPost", "Kaydet", QStyle::SP_DialogApplyButton, "✓"},
    {"nbCancel", "Vazgeç", QStyle::SP_DialogCancelButton, "x"},
    {"nbRefresh", "Yenile", QStyle::SP_BrowserReload, "↻"},
};
} // namespace

DBNavigator::DBNavigator(QWidget *parent, const QString &objectName) : QWidget(parent) {
  setObjectName(objectName);
  auto *lay = new QHBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  for (int i = 0; i < 10; ++i) {
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(kButtons[i].name));
    b->setToolTip(QString::fromUtf8(kButtons[i].hint));
    b->setIcon(QApplication::style()->standardIcon(kButtons[i].icon));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    lay->addWidget(b);
    buttons_[i] = b;
    // The loop index becomes the button's NavButton, captured by value so each button presses its
    // own.
    const NavButton nb = NavButton(i);
    connect(b, &QToolButton::clicked, this, [this, nb] { click(nb); });
    // All ten buttons start visible until setVisibleButtons replaces the set.
    visible_.insert(nb);
  }
  lay->addStretch();
  // With no dataset yet, active is false and every button starts disabled.
  updateButtons();
}

void DBNavigator::setDataSet(DataSet *ds) {
  ds_ = ds;
  // Each of these signals can change the state, bof/eof or emptiness, so each one recomputes the
  // enabled buttons.
  connect(ds_, &DataSet::stateChanged, this, &DBNavigator::updateButtons);
  connect(ds_, &DataSet::currentChanged, this, &DBNavigator::updateButtons);
  connect(ds_, &DataSet::rowsReset, this, &DBNavigator::updateButtons);
  connect(ds_, &DataSet::rowCountChanged, this, &DBNavigator::updateButtons);
  connect(ds_, &DataSet::rowChanged, this, &DBNavigator::updateButtons);
  updateButtons();
}

void DBNavigator::setVisibleButtons(const QSet<NavButton> &buttons) {
  visible_ = buttons;
  // A hidden button keeps its widget, and click ignores any button outside this set.
  for (int i = 0; i < 10; ++i)
    buttons_[i]->setVisible(visible_.contains(NavButton(i)));
  updateButtons();
}

bool DBNavigator::hasButton(NavButton b) const { return visible_.contains(b); }

QToolButton *DBNavigator::button(NavButton b) const { return buttons_[int(b)]; }

void DBNavigator::updateButtons() {
  const bool active = ds_ && ds_->active();
  const bool editing = active && ds_->editing();
  const bool canModify = active && !ds_->readOnly();
  // An inactive dataset counts as empty.
  const bool empty = !active || ds_->isEmpty();
  // Moving away from a row in editing posts it first.
  buttons_[int(NavButton::First)]->setEnabled(active && !ds_->bof());
  buttons_[int(NavButton::Prior)]->setEnabled(active && !ds_->bof());
  buttons_[int(NavButton::Next)]->setEnabled(active && !ds_->eof());
  buttons_[int(NavButton::Last)]->setEnabled(active && !ds_->eof());
  buttons_[int(NavButton::Insert)]->setEnabled(canModify);
  buttons_[int(NavButton::Delete)]->setEnabled(canModify && !empty);
  // Edit is offered only for an existing row that is not already in editing.
  buttons_[int(NavButton::Edit)]->setEnabled(canModify && !editing && !empty);
  buttons_[int(NavButton::Post)]->setEnabled(canModify && editing);
  buttons_[int(NavButton::Cancel)]->setEnabled(canModify && editing);
  buttons_[int(NavButton::Refresh)]->setEnabled(active);
}

void DBNavigator::click(NavButton b) {
  // A press without a dataset, or on a button the bar hides, does nothing.
  if (!ds_ || !visible_.contains(b))
    return;
  // done is guarded's result, and focusing the new row depends on it.
  const bool done = guarded([&] {
    switch (b) {
    case NavButton::First: ds_->first(); break;
    case NavButton::Prior: ds_->prior(); break;
    case NavButton::Next: ds_->next(); break;
    case NavButton::Last: ds_->last(); break;
    case NavButton::Insert: ds_->insert(); break;
    case NavButton::Delete:
      // An empty dataset is not asked about; a Cancel answer leaves the row in place.
      if (!ds_->isEmpty() && confirm(QStringLiteral("Delete record?")))
        ds_->remove();
      break;
    case NavButton::Edit: ds_->edit(); break;
    case NavButton::Post: ds_->post(); break;
    case NavButton::Cancel: ds_->cancel(); break;
    case NavButton::Refresh: ds_->refresh(); break;
    }
  });
  // Runs whether or not the action succeeded.
  updateButtons();
  // The state check skips focusing when insert did not leave the dataset inserting.
  if (done && b == NavButton::Insert && ds_->state() == DataSetState::Insert)
    focusNewRecord();
}

namespace {

// Whether `w` is a box bound to a field of `ds` that the operator can type into.
bool typesInto(const QWidget *w, const DataSet *ds) {
  // Only a FieldLink that is a direct child binds the widget.
  const auto *link = w->findChild<FieldLink *>(QString(), Qt::FindDirectChildrenOnly);
  if (!link || link->dataSet() != ds)
    return false;
  if (const auto *line = qobject_cast<const QLineEdit *>(w))
    return !line->isReadOnly();
  if (const auto *text = qobject_cast<const QPlainTextEdit *>(w))
    return !text->isReadOnly();
  // Any other widget bound to the dataset counts as taking typing.
  return true;
}

} // namespace

void DBNavigator::focusNewRecord() {
  QWidget *top = window();
  // Goes once round the focus chain and stops at the window itself or at a null link; if nothing
  // matches, the focus stays where it was.
  for (QWidget *w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
    // Skips widgets that the Tab key would not reach.
    if (!w->isEnabled() || !w->isVisibleTo(top) || !(w->focusPolicy() & Qt::TabFocus))
      continue;
    if (auto *grid = qobject_cast<DBGrid *>(w)) {
      // A grid on another dataset, or one with no editable cell, is passed over and the walk goes
      // on.
      if (grid->dataSet() == ds_ && grid->focusFirstEditableCell())
        return;
    } else if (typesInto(w, ds_)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

} // namespace frame
