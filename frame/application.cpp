/*
 * Keeps the end-of-program request in a flag local to this file, and installs Qt's Turkish
 * translation at most once. The flag is set before the event loop is asked to quit, so start-up
 * code can still see the request through terminated().
 */
#include "frame/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

bool installQtTranslation() {
  // Stays null after a failed load, so a later call tries again; once a load succeeds, later calls
  // return true at once.
  static QTranslator *translator = nullptr;
  if (translator)
    return true;
  // Parented to the application object. It is deleted by hand below when loading fails.
  auto *t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  translator = t;
  return true;
}

} // namespace frame
