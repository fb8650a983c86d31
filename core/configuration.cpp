/*
 * Loads the connection parameters from tarvolo.conf into the tarvglobals fields and checks them
 * before a connection is tried. readConfiguration fills dbhost, dbuser, dbpassword and dbname
 * through IniFile and records the path it was given. missingConnectionKeys reads those globals
 * back. requireConnectionSettings uses that list to throw a Turkish message naming the file.
 * Calling readConfiguration first lets that message name the file that was actually read rather
 * than the default path.
 */
#include "core/configuration.h"

#include "core/inifile.h"
#include "core/tarvglobals.h"
#include "frame/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace core {

namespace {
// The file the parameters came from, for the message about missing keys.
QString readPath;
} // namespace

QString configurationFilePath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarvolo.conf"));
}

void readConfiguration(const QString &path) {
  // Set before the file is opened, so that if IniFile throws, the later message still names this
  // path.
  readPath = path;
  const IniFile ini(path);
  const QString section = QStringLiteral("General");
  tarvglobals::dbhost = ini.readString(section, QStringLiteral("mysqlserver"), QString());
  tarvglobals::dbuser = ini.readString(section, QStringLiteral("mysqlusername"), QString());
  // An empty password is still accepted as a setting, so missingConnectionKeys never lists this
  // key.
  tarvglobals::dbpassword = ini.readString(section, QStringLiteral("mysqlpassword"), QString());
  tarvglobals::dbname = ini.readString(section, QStringLiteral("mysqldbname"), QString());
}

QStringList missingConnectionKeys() {
  QStringList missing;
  if (tarvglobals::dbhost.isEmpty())
    missing << QStringLiteral("mysqlserver");
  if (tarvglobals::dbuser.isEmpty())
    missing << QStringLiteral("mysqlusername");
  if (tarvglobals::dbname.isEmpty())
    missing << QStringLiteral("mysqldbname");
  return missing;
}

void requireConnectionSettings() {
  const QStringList missing = missingConnectionKeys();
  if (missing.isEmpty())
    return;
  // When readConfiguration never ran, the message names the default file beside the executable.
  const QString path = QDir::toNativeSeparators(readPath.isEmpty() ? configurationFilePath() : readPath);
  // A file that exists but cannot be read has already thrown in readConfiguration. A file that
  // exists here was therefore read, and only lacks or empties keys.
  const QString where = QFileInfo::exists(path)
                            ? QStringLiteral("Programın yanındaki tarvolo.conf dosyasında veritabanı sunucusu, "
                                             "kullanıcı adı ya da veritabanı adı yok.")
                            : QStringLiteral("Programın yanında tarvolo.conf dosyası yok.");
  throw frame::Error(where +
                     QStringLiteral("\nEksik ya da boş anahtarlar: %1"
                                    "\nDosya: %2"
                                    "\nDosya UTF-8 metin olmalı ve bu anahtarları [General] bölümünde taşımalıdır; "
                                    "düzeltip programı yeniden başlatınız.")
                         .arg(missing.join(QStringLiteral(", ")), path));
}

} // namespace core
