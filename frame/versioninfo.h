#pragma once
// The program's own version strings. This platform has no version resource in the
// executable; the build gives the strings as compile definitions, and this reader hands them
// out under the names of such a resource (ProductName, FileDescription, FileVersion,
// ProductVersion). Any other name reads as the empty text.
#include <QObject>
#include <QString>

namespace frame {

class VersionInfo : public QObject {
  Q_OBJECT
public:
  explicit VersionInfo(QObject *parent = nullptr, const QString &objectName = QStringLiteral("versionInfo"));

  QString productName() const;
  QString fileDescription() const;
  QString fileVersion() const;
  QString productVersion() const;
  // The string of the given name.
  QString value(const QString &name) const;
};

} // namespace frame
