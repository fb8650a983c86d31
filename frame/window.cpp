#include "frame/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>
#include <QStyle>

#include "frame/connection.h"
#include "frame/dbgrid.h"
#include "frame/dialogs.h"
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

QString currentErrorText(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const Error &err) {
    return err.message();
  } catch (const std::exception &err) {
    return QString::fromUtf8(err.what());
  } catch (...) {
    return QStringLiteral("Bilinmeyen hata");
  }
}

bool guarded(const std::function<void()> &f) {
  try {
    f();
    return true;
  } catch (...) {
    showError(currentErrorText(std::current_exception()));
    return false;
  }
}

void ReportOperationError(const Error &e, const QString &sentence, const QString &middle) {
  showMessage(e.className() + middle + e.message());
  if (!sentence.isEmpty())
    showMessage(sentence);
}

void ReportOperationError(std::exception_ptr e, const QString &sentence, const QString &middle) {
  try {
    std::rethrow_exception(e);
  } catch (const Error &err) {
    ReportOperationError(err, sentence, middle);
  } catch (...) {
    showMessage(QStringLiteral("Exception") + middle + currentErrorText(std::current_exception()));
    if (!sentence.isEmpty())
      showMessage(sentence);
  }
}

void commitStep(Transaction &t, const QString &sentence, const QString &uncertainSentence) {
  try {
    t.commit();
  } catch (const ECommitUncertain &) {
    throw StepFailure{std::current_exception(), uncertainSentence};
  } catch (...) {
    throw StepFailure{std::current_exception(), sentence};
  }
}

void ReportOperationError(const StepFailure &f) {
  if (f.errorShown)
    ReportOperationError(f.error, f.sentence, f.middle);
  else if (!f.sentence.isEmpty())
    showMessage(f.sentence);
  // The statement box: the statement that failed, for the operator to copy. Statements carry
  // their values as parameters, so no password appears in it.
  if (!f.statement.isEmpty())
    inputBox(QString(), QString(), f.statement);
}

bool isWriteConflict(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const EWriteConflict &) {
    return true;
  } catch (const StepFailure &f) {
    return f.error && isWriteConflict(f.error);
  } catch (...) {
    return false;
  }
}

void runAgainOnConflict(const std::function<void()> &transaction, const std::function<bool()> &settled) {
  for (int run = 1;; ++run) {
    std::exception_ptr conflict;
    try {
      transaction();
      return;
    } catch (...) {
      conflict = std::current_exception();
      if (!isWriteConflict(conflict))
        throw;
    }
    if (run < 2)
      continue;
    if (settled && settled())
      return;
    StepFailure f;
    try {
      std::rethrow_exception(conflict);
    } catch (const StepFailure &step) {
      f.error = step.error;
    } catch (...) {
      f.error = conflict;
    }
    f.sentence = currentErrorText(f.error);
    f.errorShown = false;
    throw f;
  }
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
