#pragma once
// Rows the server read for a connection's session (the sum of its Handler_read_* counters),
// for tests and benchmarks that check that a step reads what it shows, not the whole table.
#include <QtGlobal>

namespace frame {
class Connection;
}

namespace testsupport {

class ServerReads {
public:
  // Starts counting from now.
  explicit ServerReads(frame::Connection &connection);
  // Rows read since the start or the last call, the reads of this counting left out.
  qint64 rowsSinceLast();

private:
  qint64 total();
  frame::Connection &connection_;
  qint64 probe_ = 0; // rows one reading of the counters reads itself
  qint64 last_ = 0;
};

} // namespace testsupport
