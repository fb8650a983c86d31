#pragma once
// The frame every window of the program is built on: a modal dialog that owns its controls,
// its datasets and its own connection; its show step; its Close button; and the two ways a
// failure reaches the operator (the default error box, and the step-failure report).
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <exception>
#include <functional>
#include <utility>

namespace frame {

class Connection;
class Error;
class Transaction;

class Window : public QDialog {
  Q_OBJECT
public:
  explicit Window(QWidget *parent = nullptr);
  ~Window() override;

  // A dialog border of this client size: not resizable, only the system menu and the close
  // box among the title-bar buttons.
  void setDialogBorder(int width, int height);

protected:
  // The window's show step; runs once, when the window is first shown. An error in it is
  // shown in the default error box and the window stays open with what was opened before;
  // where the error is that its connection could not be made (EConnectError), the window has
  // nothing to show or act on, and closes once the operator has read the box, unless
  // staysOpenWithoutConnection() says otherwise.
  virtual void FormShow() {}
  // Whether the window stays open after its show step failed to connect: a window whose own
  // buttons connect again (the login) does.
  virtual bool staysOpenWithoutConnection() const { return false; }
  void showEvent(QShowEvent *e) override;
  // Escape closes no window: none has a cancel button, and a second Escape meant to cancel an
  // edit would otherwise drop the row being typed together with the window.
  void keyPressEvent(QKeyEvent *e) override;

private:
  bool shown_ = false;
};

// Runs `f`; any error is shown in the default error box with its message and the rest of `f`
// is skipped. Gives false when an error was shown. Every event handler runs inside it.
bool guarded(const std::function<void()> &f);
// The text the default error box shows for the error being handled.
QString currentErrorText(std::exception_ptr e);

// The step-failure report: a box with the error's class name, `middle` and its message, then,
// where `sentence` is not empty, a box with the Turkish sentence naming the failed step.
inline constexpr const char *kErrorRaised = " error raised, with message : ";
void ReportOperationError(const Error &e, const QString &sentence, const QString &middle = QString::fromUtf8(kErrorRaised));
// The same for an error of any type (a std::exception's class is reported as "Exception").
void ReportOperationError(std::exception_ptr e, const QString &sentence,
                          const QString &middle = QString::fromUtf8(kErrorRaised));

// A step of an operation that failed, as the operator is told of it: its error; the sentence
// that names the step (none: the error box alone); the statement that failed, where the
// operator is shown it in the statement box; the text the error box puts between the error's
// class name and its message; and whether the error box is shown at all (where not, the
// sentence alone). Thrown out of the scope that holds the operation's transactions, so that
// they are rolled back before the operator sees a box.
struct StepFailure {
  std::exception_ptr error = nullptr;
  QString sentence = QString();
  QString statement = QString();
  QString middle = QString::fromUtf8(kErrorRaised);
  bool errorShown = true;
};

// Runs one step of an operation and gives what the step gives; any error it raises leaves as
// `report`, carrying that error.
template <class F> decltype(auto) runStep(StepFailure report, F &&step) {
  try {
    return std::forward<F>(step)();
  } catch (...) {
    report.error = std::current_exception();
    throw report;
  }
}
// The same for a step reported by the error box and the step's sentence (and, where given, the
// statement that failed).
template <class F> decltype(auto) runStep(const QString &sentence, F &&step, const QString &statement = QString()) {
  return runStep(StepFailure{{}, sentence, statement}, std::forward<F>(step));
}

// How a step is reported whose failure the operator is told of by its sentence alone.
inline StepFailure sentenceAlone(const QString &sentence) {
  return StepFailure{.sentence = sentence, .errorShown = false};
}

// Commits `t` as a step: a commit the server refused leaves as a StepFailure with `sentence`,
// one whose outcome is unknown (the session was lost after the commit went out) with
// `uncertainSentence`.
void commitStep(Transaction &t, const QString &sentence, const QString &uncertainSentence);

// Shows the boxes of a failed step: the error box and the sentence (ReportOperationError), or
// the sentence alone, then the statement box where there is a statement.
void ReportOperationError(const StepFailure &f);

// Runs the steps of one operation: the first step that fails ends it, and is reported once
// `operation`'s scope, with the transactions it holds, has been left. Gives false when a step
// failed; any other error goes on to the caller.
template <class F> bool runOperation(F &&operation) {
  try {
    std::forward<F>(operation)();
    return true;
  } catch (const StepFailure &f) {
    ReportOperationError(f);
    return false;
  }
}

// Whether `e` is a write conflict (EWriteConflict: the server rolled back the whole transaction
// because another session wrote the same rows at the same moment), thrown alone or carried by a
// StepFailure.
bool isWriteConflict(std::exception_ptr e);

// Runs `transaction`, one whole transaction of an operation, and runs it once more from its start
// where it failed on a write conflict: the other session's rows are then committed (or gone),
// and the second run meets them as any later save would. Only for a transaction that leaves
// nothing behind when it fails (nothing of it committed, nothing done outside the database) and
// reads nothing but the operator's input, which stays as it was, and the database.
//
// Where the second run meets a conflict too, `settled` runs (when given), once the
// transaction's scope is left: it may read the database and tell the operator what stands, and
// gives true when it did so. Otherwise the conflict leaves as a StepFailure whose box is the
// conflict's own message: the step where it came is not to blame. Any other failure leaves as
// it came.
void runAgainOnConflict(const std::function<void()> &transaction, const std::function<bool()> &settled = {});

// Buttons with a glyph. The Close kind closes its window; the OK kind is the default button.
enum class BitBtnKind { Custom, Close, Ok, Cancel };
QPushButton *makeBitBtn(QWidget *parent, const QString &objectName, BitBtnKind kind,
                        const QString &caption = QString());

// A label of the window's with its object name, in bold where asked.
QLabel *makeLabel(QWidget *parent, const QString &objectName, const QString &text, bool bold = false);

// Gives every label below `root` that stands where the window placed it (in no layout) at
// least the size its text needs: it grows to the right and down, or, where that would leave
// its parent, keeps its right (bottom) edge and grows to the left (up). Windows run it after
// their show step, when the labels hold their texts.
void fitLabels(QWidget *root);

// Creates a window, shows it modally and releases it when it closes.
template <class W, class... Args> void openModal(Args &&...args) {
  W w(std::forward<Args>(args)...);
  w.exec();
}

} // namespace frame
