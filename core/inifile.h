#pragma once
// A read-only reader of INI-form text files, used for tarvolo.conf.
//
// What it accepts:
//  - The whole file is read when the reader is made; it is decoded as UTF-8, a UTF-8
//    byte-order mark at its start is dropped, and LF, CR LF and a lone CR all end a line.
//    UTF-16 text is not decoded: its NUL bytes stay inside the lines, so that it names no
//    section that a lookup finds.
//  - Each line is trimmed of blanks and control characters (U+0000..U+0020, U+007F..U+009F);
//    empty lines are skipped, and a line starting with ";" is a comment.
//  - "[name]" opens a section called exactly `name` (not trimmed further); lines before the
//    first section are ignored.
//  - Inside a section a line is split at its first "="; key and value are trimmed; a line
//    without "=" holds no key.
//  - Section and key names match without regard to the case of A..Z / a..z only.
//  - The first section of a name is the one used, and in it the first key of a name.
//  - A value of two or more characters that starts and ends with the same quote (" or ')
//    loses those two quotes.
#include <QByteArray>
#include <QList>
#include <QString>

#include "frame/errors.h"

namespace core {

// A file that exists but cannot be opened or read.
class EFOpenError : public frame::Error {
public:
  using Error::Error;
  QString className() const override { return QStringLiteral("EFOpenError"); }
};

class IniFile {
public:
  // Reads the file at `path`. A missing file gives an empty reader; a file that exists but
  // cannot be read throws EFOpenError naming the file.
  explicit IniFile(const QString &path);

  // A reader over the given file contents.
  static IniFile fromBytes(const QByteArray &contents);

  // The value of `key` in `section`, or `def` when the section or the key is not there.
  QString readString(const QString &section, const QString &key, const QString &def) const;

  // True when the ASCII letters A..Z and a..z aside, `a` and `b` are the same text.
  static bool sameName(const QString &a, const QString &b);

private:
  IniFile() = default;
  void load(const QByteArray &contents);

  struct Entry {
    QString key;
    QString value;
  };
  struct Section {
    QString name;
    QList<Entry> entries;
  };
  QList<Section> sections_;
};

} // namespace core
