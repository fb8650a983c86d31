/*
 * Hands out the build's version strings: each getter returns the compile definition of its name,
 * and value() maps the four resource-style names onto those getters.
 */
#include "frame/versioninfo.h"

#ifndef TARVOLO_PRODUCT_NAME
// A definition the build leaves out reads as the empty text instead of failing the build.
#define TARVOLO_PRODUCT_NAME ""
#endif
#ifndef TARVOLO_FILE_DESCRIPTION
#define TARVOLO_FILE_DESCRIPTION ""
#endif
#ifndef TARVOLO_FILE_VERSION
#define TARVOLO_FILE_VERSION ""
#endif
#ifndef TARVOLO_PRODUCT_VERSION
#define TARVOLO_PRODUCT_VERSION ""
#endif

namespace frame {

VersionInfo::VersionInfo(QObject *parent, const QString &objectName) : QObject(parent) {
  setObjectName(objectName);
}

QString VersionInfo::productName() const { return QStringLiteral(TARVOLO_PRODUCT_NAME); }
QString VersionInfo::fileDescription() const { return QStringLiteral(TARVOLO_FILE_DESCRIPTION); }
QString VersionInfo::fileVersion() const { return QStringLiteral(TARVOLO_FILE_VERSION); }
QString VersionInfo::productVersion() const { return QStringLiteral(TARVOLO_PRODUCT_VERSION); }

// Names are matched exactly, case included, against the four names below.
QString VersionInfo::value(const QString &name) const {
  if (name == QLatin1String("ProductName"))
    return productName();
  if (name == QLatin1String("FileDescription"))
    return fileDescription();
  if (name == QLatin1String("FileVersion"))
    return fileVersion();
  if (name == QLatin1String("ProductVersion"))
    return productVersion();
  return QString();
}

} // namespace frame
