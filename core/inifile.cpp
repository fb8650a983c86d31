/*
 * Parses INI-form text into an ordered list of sections, each with its entries in file order. The
 * constructor or fromBytes reads all the bytes once, and load splits them into lines, section
 * headers and key=value pairs. readString then scans that list linearly with sameName, stopping at
 * the first section and the first key that match. Nothing changes after loading, so a reader holds
 * one fixed snapshot of the file.
 */
#include "core/inifile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>

namespace core {

namespace {

bool isBlankOrControl(QChar c) {
  const char16_t u = c.unicode();
  // Covers ASCII control characters, the space, DEL and the C1 controls; blanks outside these
  // ranges, such as U+00A0, are kept.
  return u <= 0x20 || (u >= 0x7F && u <= 0x9F);
}

QStringView trimmedView(QStringView s) {
  qsizetype begin = 0;
  qsizetype end = s.size();
  while (begin < end && isBlankOrControl(s[begin]))
    ++begin;
  while (end > begin && isBlankOrControl(s[end - 1]))
    --end;
  return s.sliced(begin, end - begin);
}

// Only A..Z is lowered, so Turkish İ or ı and other non-ASCII letters must match exactly.
char16_t asciiLower(char16_t u) { return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u; }

QString withoutQuotes(QStringView value) {
  // A single quote character such as "\"" is kept as it stands, while "'ab'" becomes ab and
  // "\"ab'" stays unchanged because its ends differ.
  if (value.size() >= 2) {
    const QChar first = value.front();
    if ((first == u'"' || first == u'\'') && value.back() == first)
      return value.sliced(1, value.size() - 2).toString();
  }
  return value.toString();
}

} // namespace

IniFile::IniFile(const QString &path) {
  if (path.isEmpty() || !QFileInfo::exists(path))
    return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
  const QByteArray contents = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EFOpenError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
  load(contents);
}

IniFile IniFile::fromBytes(const QByteArray &contents) {
  IniFile ini;
  ini.load(contents);
  return ini;
}

void IniFile::load(const QByteArray &contents) {
  QByteArrayView bytes(contents);
  // The mark is dropped from the bytes before decoding, so it never becomes part of the first line
  // or a section name.
  if (bytes.startsWith("\xEF\xBB\xBF"))
    bytes = bytes.sliced(3);
  const QString text = QString::fromUtf8(bytes);
  const QStringView all(text);

  qsizetype pos = 0;
  const qsizetype n = all.size();
  while (pos < n) {
    qsizetype end = pos;
    // Stops at either CR or LF, so a lone CR ends a line just as LF does.
    while (end < n && all[end] != u'\n' && all[end] != u'\r')
      ++end;
    const QStringView line = trimmedView(all.sliced(pos, end - pos));
    // Step over the line end; "\r\n" counts as one.
    pos = end;
    if (pos < n && all[pos] == u'\r') {
      ++pos;
      if (pos < n && all[pos] == u'\n')
        ++pos;
    } else if (pos < n && all[pos] == u'\n') {
      ++pos;
    }

    if (line.isEmpty() || line.front() == u';')
      continue;
    // "[]" opens a section with the empty name; the name inside the brackets is not trimmed, so "[
    // General ]" does not match General.
    if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
      sections_.append(Section{line.sliced(1, line.size() - 2).toString(), {}});
      continue;
    }
    if (sections_.isEmpty())
      continue;  // lines before the first section are not seen
    // Split at the first "=", so "a=b=c" gives key a and value "b=c", and "=x" gives the empty
    // key.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
      continue;
    sections_.last().entries.append(
        Entry{trimmedView(line.first(eq)).toString(), withoutQuotes(trimmedView(line.sliced(eq + 1)))});
  }
}

bool IniFile::sameName(const QString &a, const QString &b) {
  // Differing lengths can never match, because folding maps one code unit to exactly one.
  if (a.size() != b.size())
    return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode()))
      return false;
  }
  return true;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const {
  for (const Section &s : sections_) {
    if (!sameName(s.name, section))
      continue;
    for (const Entry &e : s.entries) {
      if (sameName(e.key, key))
        return e.value;
    }
    // Later sections of the same name are never searched, even when the first lacks the key.
    return def;  // only the first section of a name is seen
  }
  return def;
}

} // namespace core
