#include "frame/application.h"

#include <QCoreApplication>

namespace frame {

namespace {
bool terminatedFlag = false;
}

void terminateApplication() {
  terminatedFlag = true;
  // Does nothing while the event loop has not started; start-up reads the flag instead.
  QCoreApplication::quit();
}

bool terminated() { return terminatedFlag; }

void resetTerminated() { terminatedFlag = false; }

} // namespace frame
