#include "frame/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>
#include <QStyle>

#include "frame/dbgrid.h"
#include "frame/errors.h"

namespace frame {

Window::Window(QWidget *parent) : QDialog(parent) {
  setModal(true);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Window::~Window() {
  // A window destroyed while shown is hidden by QDialog's destructor, after the destructors of
  // the window's own class have run. A cell editor that lost the focus then would hand its text
  // to its dataset, whose signals reach handlers of the window that no longer exists. The
  // editors go without handing on their text, as closing a window discards a row in editing.
  for (DBGrid *grid : findChildren<DBGrid *>())
    grid->dropCellEditor();
}

void Window::setDialogBorder(int width, int height) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(width, height);
}

void Window::showEvent(QShowEvent *e) {
  QDialog::showEvent(e);
  if (shown_)
    return;
  shown_ = true;
  bool notConnected = false;
  guarded([this, &notConnected] {
    try {
      FormShow();
    } catch (const EConnectError &) {
      notConnected = true;
      throw;
    }
  });
  fitLabels(this);
  // The box has said why; the window's lists are empty, and its buttons would only add
  // refusals that follow from that. It closes once its modal loop runs.
  if (notConnected && !staysOpenWithoutConnection())
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void Window::keyPressEvent(QKeyEvent *e) {
  if (e->matches(QKeySequence::Cancel)) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

QPushButton *makeBitBtn(QWidget *parent, const QString &objectName, BitBtnKind kind, const QString &caption) {
  auto *b = new QPushButton(parent);
  b->setObjectName(objectName);
  b->setAutoDefault(false);
  QStyle *st = QApplication::style();
  switch (kind) {
  case BitBtnKind::Close:
    b->setText(caption.isEmpty() ? QStringLiteral("&Close") : caption);
    b->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
    if (auto *w = parent ? parent->window() : nullptr)
      QObject::connect(b, &QPushButton::clicked, w, &QWidget::close);
    break;
  case BitBtnKind::Ok:
    b->setText(caption.isEmpty() ? QStringLiteral("&OK") : caption);
    b->setIcon(st->standardIcon(QStyle::SP_DialogOkButton));
    b->setDefault(true);
    break;
  case BitBtnKind::Cancel:
    b->setText(caption.isEmpty() ? QStringLiteral("Cancel") : caption);
    b->setIcon(st->standardIcon(QStyle::SP_DialogCancelButton));
    break;
  case BitBtnKind::Custom:
    b->setText(caption);
    break;
  }
  return b;
}

namespace {

bool inLayout(const QLayout *layout, const QWidget *w) {
  for (int i = 0; layout && i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (item->widget() == w || inLayout(item->layout(), w))
      return true;
  }
  return false;
}

// The start and length of a label along one axis: at least `needed`, inside [0, room] where
// it can be.
std::pair<int, int> grown(int start, int length, int needed, int room) {
  if (length >= needed)
    return {start, length};
  if (start + needed <= room)
    return {start, needed};
  return {qMax(0, start + length - needed), needed};
}

} // namespace

void fitLabels(QWidget *root) {
  for (QLabel *l : root->findChildren<QLabel *>()) {
    QWidget *parent = l->parentWidget();
    if (!parent || l->wordWrap() || inLayout(parent->layout(), l))
      continue;
    const QSize needed = l->sizeHint();
    const QRect g = l->geometry();
    const auto [x, width] = grown(g.x(), g.width(), needed.width(), parent->width());
    const auto [y, height] = grown(g.y(), g.height(), needed.height(), parent->height());
    if (QRect(x, y, width, height) != g)
      l->setGeometry(x, y, width, height);
  }
}

QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text, bool bold) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(objectName);
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

} // namespace frame
