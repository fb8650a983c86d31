#pragma once
// The set-up that the window suites share for each test function: a database of the test's
// own with the program's connection globals pointed at it, and a recorder in place of the
// message boxes. A suite inherits it beside QObject and calls setUp() first in its init() and
// tearDown() last in its cleanup(); what is its own (the rows it starts from, the operator's
// name, the tax rates, further servers) follows setUp() in its init().
#include <memory>

#include "boxrecorder.h"
#include "testdb.h"

namespace testsupport {

class SuiteFixture {
protected:
  // Brings the shared globals back to their start values, then makes the database and the
  // recorder and points the connection globals at the database.
  void setUp();
  // Removes the recorder and drops the database, then brings the globals back to their start
  // values, so that nothing a test set reaches the next one.
  void tearDown();

  std::unique_ptr<TestDatabase> db;
  std::unique_ptr<BoxRecorder> boxes;
};

} // namespace testsupport
