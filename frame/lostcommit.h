#pragma once
// A commit whose answer was lost, resolved by reading back: the server may have committed
// before the session went, so the window asks it, over a new session, whether the rows the
// transaction wrote (or deleted) stand as the commit would have left them.
#include <functional>

#include "frame/operation.h"

namespace frame {

// Commits `t` as a step. A commit the server refused leaves as `refused`, carrying its error.
// Where the answer to the commit is lost, `committed` runs on the same connection, which opens
// a new session for it (within its time limits), and tells whether the transaction took
// effect; its answer is given back. Where the server cannot be reached for that, the commit's
// error leaves as `unknown`. Gives true when the transaction took effect.
//
// `committed` should read with a locking read (LOCK IN SHARE MODE), so that a commit still
// under way on the lost session is waited for instead of read past.
bool commitOrReadBack(Transaction &t, StepFailure refused, StepFailure unknown, const std::function<bool()> &committed);

} // namespace frame
