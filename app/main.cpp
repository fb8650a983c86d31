// The program's entry: the main window is created, its creation step reads the configuration
// and logs the operator in, and the event loop runs until the end of the program is requested.
#include <QApplication>

#include "app/mainform.h"
#include "frame/application.h"
#include "frame/regional.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvolo ISP Automatization Software"));
  // Every control and calendar shows numbers, dates and month names in the system's regional
  // settings, and in Turkish where the system has none.
  QLocale::setDefault(frame::regionalLocale());
  frame::installQtTranslation();

  Tmainscreen window;
  window.FormCreate();
  // An unreadable configuration file or a login that did not succeed ends the program here,
  // before the main window is ever shown.
  if (frame::terminated())
    return 0;
  window.show();
  return app.exec();
}
