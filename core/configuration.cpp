#include "core/configuration.h"

#include "core/inifile.h"
#include "core/tarvglobals.h"

#include <QCoreApplication>
#include <QDir>

namespace app {

QString configurationFilePath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarvolo.conf"));
}

void readConfiguration(const QString &path) {
  const IniFile ini(path);
  const QString section = QStringLiteral("General");
  tarvglobals::dbhost = ini.readString(section, QStringLiteral("mysqlserver"), QString());
  tarvglobals::dbuser = ini.readString(section, QStringLiteral("mysqlusername"), QString());
  tarvglobals::dbpassword = ini.readString(section, QStringLiteral("mysqlpassword"), QString());
  tarvglobals::dbname = ini.readString(section, QStringLiteral("mysqldbname"), QString());
}

} // namespace app
