/*
 * Shows and reads dates, times and amounts the regional way: in the system locale, or in Turkish
 * when the system gives the C locale. The short date format is widened to two-digit day and month
 * and a four-digit year, so shown dates have a fixed width that dateInputMask turns into an edit
 * mask. readDate also accepts one-digit day and month and ISO dates. typedValue turns typed text
 * into the stored value and throws EConvertError on text it cannot read.
 */
#include "frame/regional.h"

#include <QDateTime>
#include <QTime>

#include "frame/errors.h"

namespace frame {

namespace {

// The format with every run of `letter` replaced by `run`.
QString withRuns(const QString &format, QChar letter, const QString &run) {
  // Each run is replaced whole, whatever its length: "d.M.yy" with letter 'd' and run "dd" becomes
  // "dd.M.yy", and "ddd" also becomes "dd".
  QString out;
  for (qsizetype i = 0; i < format.size();) {
    if (format.at(i) != letter) {
      out += format.at(i++);
      continue;
    }
    while (i < format.size() && format.at(i) == letter)
      ++i;
    out += run;
  }
  return out;
}

// The time part of a typed date and time: "14:05" or "14:05:30"; midnight when empty.
QTime readTime(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty())
    return QTime(0, 0);
  // With seconds first and then without; "H" accepts a one-digit hour. Text matching neither
  // format gives an invalid time, which typedValue rejects.
  QTime time = QTime::fromString(t, QStringLiteral("H:mm:ss"));
  if (!time.isValid())
    time = QTime::fromString(t, QStringLiteral("H:mm"));
  return time;
}

} // namespace

QLocale regionalLocale() {
  const QLocale system;
  // The C locale carries no regional conventions, so Turkish stands in for it.
  if (system.language() == QLocale::C)
    return QLocale(QLocale::Turkish, QLocale::Turkey);
  return system;
}

QString regionalDateFormat() {
  QString f = regionalLocale().dateFormat(QLocale::ShortFormat);
  f = withRuns(f, u'd', QStringLiteral("dd"));
  f = withRuns(f, u'M', QStringLiteral("MM"));
  f = withRuns(f, u'y', QStringLiteral("yyyy"));
  return f;
}

QString dateInputMask(const QString &format) {
  // Each date letter becomes a required digit. Letters and mask signs are escaped so they show
  // literally, so "dd.MM.yyyy" gives "99.99.9999" followed by ";" and the blank character.
  static const QString maskSigns = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
  QString mask;
  for (const QChar c : format) {
    if (c == u'd' || c == u'M' || c == u'y')
      mask += u'9';
    else {
      if (maskSigns.contains(c) || c.isLetter())
        mask += u'\\';
      mask += c;
    }
  }
  return mask + u';' + kEmptyDatePlace;
}

QDate patternDate(const QString &shown, const QString &format) {
  // A shown text that still holds the blank character is an unfinished date and reads as a null
  // date.
  if (shown.contains(kEmptyDatePlace))
    return {};
  return QDate::fromString(shown, format);
}

QDate readDate(const QString &text) {
  const QString t = text.trimmed();
  // Day and month runs are narrowed to single letters so one-digit values are read too; an ISO
  // date is the fallback.
  QString loose = withRuns(regionalDateFormat(), u'd', QStringLiteral("d"));
  loose = withRuns(loose, u'M', QStringLiteral("M"));
  const QDate regional = QDate::fromString(t, loose);
  if (regional.isValid())
    return regional;
  return QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
}

QString amountText(const Amount &a, int minDecimals) {
  return a.format(regionalLocale(), minDecimals, Amount::Decimals);
}

QString displayText(const QVariant &v, FieldKind kind) {
  if (v.isNull())
    return {};
  switch (kind) {
  case FieldKind::Amount: {
    // An amount may be stored as an Amount or as text; text that does not parse is shown as it
    // stands.
    if (v.metaType() == QMetaType::fromType<Amount>())
      return amountText(v.value<Amount>());
    const auto a = Amount::parse(v.toString());
    return a ? amountText(*a) : v.toString();
  }
  case FieldKind::Date:
    return v.toDate().toString(regionalDateFormat());
  case FieldKind::DateTime:
    return v.toDateTime().toString(regionalDateFormat() + QStringLiteral(" HH:mm:ss"));
  default:
    return v.toString();
  }
}

QVariant typedValue(const QString &text, FieldKind kind) {
  const QString t = text.trimmed();
  switch (kind) {
  case FieldKind::Amount: {
    if (t.isEmpty())
      return {};
    const auto a = Amount::parse(t, regionalLocale());
    if (!a)
      throw EConvertError(QStringLiteral("\"%1\" geçerli bir tutar değil").arg(t));
    // The amount is stored as text with Amount::Decimals decimals.
    return a->toString(Amount::Decimals);
  }
  case FieldKind::Date: {
    if (t.isEmpty())
      return {};
    const QDate d = readDate(t);
    if (!d.isValid())
      throw EConvertError(QStringLiteral("\"%1\" geçerli bir tarih değil").arg(t));
    return d;
  }
  case FieldKind::DateTime: {
    if (t.isEmpty())
      return {};
    // The text is split at its first space into a date and a time. With no space the time is
    // midnight, so a date alone is accepted.
    const qsizetype space = t.indexOf(u' ');
    const QDate d = readDate(space < 0 ? t : t.left(space));
    const QTime time = readTime(space < 0 ? QString() : t.mid(space + 1));
    if (!d.isValid() || !time.isValid())
      throw EConvertError(QStringLiteral("\"%1\" geçerli bir tarih değil").arg(t));
    // The result is stored as text in ISO order with seconds.
    return QDateTime(d, time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  }
  default:
    // Other kinds keep the text untrimmed.
    return text;
  }
}

} // namespace frame
