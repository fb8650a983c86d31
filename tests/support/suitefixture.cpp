/*
 * setUp() and tearDown() reset the globals around each test, and tearDown() removes things in the
 * reverse order of their making.
 */
#include "suitefixture.h"

#include "core/tarvglobals.h"

namespace testsupport {

void SuiteFixture::setUp() {
  tarvglobals::reset();
  db = std::make_unique<TestDatabase>();
  db->setGlobals();
  boxes = std::make_unique<BoxRecorder>();
}

void SuiteFixture::tearDown() {
  boxes.reset();
  db.reset();
  tarvglobals::reset();
}

} // namespace testsupport
