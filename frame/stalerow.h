#pragma once
// The refusal of a write whose row another operator changed or deleted since it was read, and
// its messages: what the dataset meets when it posts, and the row writes (frame/rowmatch.h)
// raise.
#include <QString>

#include "frame/errors.h"

namespace frame {

// A write that met no row: the row it was to act on is gone, or no longer holds what was read.
// Its message says which, and what was (not) written. A dataset whose delete is refused so
// reads its rows again.
class EStaleRow : public EDataSetError {
public:
  using EDataSetError::EDataSetError;
};

// The refusals of a write whose row another operator changed or deleted since it was read.
QString changedWhileEditedMessage();
QString deletedWhileEditedMessage();
QString changedBeforeDeleteMessage();

} // namespace frame
