/*
 * Commits once: a refused commit leaves as `refused`, and a lost answer is settled by `committed`.
 * A database error during that read-back leaves as `unknown`, carrying the commit's own error.
 */
#include "frame/lostcommit.h"

#include "frame/connection.h"
#include "frame/errors.h"

namespace frame {

bool commitOrReadBack(Transaction &t, StepFailure refused, StepFailure unknown, const std::function<bool()> &committed) {
  std::exception_ptr lost;
  try {
    t.commit();
    return true;
  } catch (const ECommitUncertain &) {
    lost = std::current_exception();
  } catch (...) {
    refused.error = std::current_exception();
    throw refused;
  }
  try {
    return committed();
  } catch (const ESqlError &) {
    unknown.error = lost;
    throw unknown;
  }
}

} // namespace frame
