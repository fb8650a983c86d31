/*
 * Turns any exception into the text of the error box, shows the step-failure boxes, commits a
 * transaction as a step, and runs a transaction a second time after a write conflict. A
 * StepFailure carries its error as an exception_ptr, so isWriteConflict and runAgainOnConflict
 * look inside it as well as at a bare error.
 */
#include "frame/operation.h"

#include "frame/connection.h"
#include "frame/dialogs.h"
#include "frame/errors.h"

namespace frame {

// Rethrowing sorts the error by type: a frame Error gives its message, a std::exception gives
// what() read as UTF-8, and anything else gives a fixed Turkish text.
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
    // Errors outside the frame's Error classes are reported under the class name "Exception".
    showMessage(QStringLiteral("Exception") + middle + currentErrorText(std::current_exception()));
    if (!sentence.isEmpty())
      showMessage(sentence);
  }
}

void commitStep(Transaction &t, const QString &sentence, const QString &uncertainSentence) {
  try {
    // ECommitUncertain is caught first, so a lost answer gets uncertainSentence and every other
    // failure gets sentence.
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
    // A null carried error counts as no conflict; a carried error is examined by the same rules.
    return f.error && isWriteConflict(f.error);
  } catch (...) {
    return false;
  }
}

void runAgainOnConflict(const std::function<void()> &transaction, const std::function<bool()> &settled) {
  // Run 1 ends in a conflict and goes round again. When run 2 also conflicts, settled decides, or
  // the conflict is thrown; errors other than conflicts leave at once.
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
    // settled runs only after transaction() has unwound, so the failed run's scope is already
    // gone.
    if (settled && settled())
      return;
    // A carried error is unwrapped so the box shows the conflict's own message, not the sentence
    // of the step where it came.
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

} // namespace frame
