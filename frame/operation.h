#pragma once
// An operation's steps and the two ways a failure reaches the operator: the default error box
// (guarded()), and the step-failure report (runOperation, runStep, commitStep,
// ReportOperationError); and a whole transaction run once more after a write conflict
// (runAgainOnConflict).
#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace frame {

class Error;
class Transaction;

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

} // namespace frame
