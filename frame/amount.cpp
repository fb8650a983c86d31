/*
 * Implements Amount's parsing, formatting, rounding and checked arithmetic on its count of
 * ten-thousandths. Intermediate results are held in a 128-bit integer, so products and the
 * rounding of extreme counts cannot wrap; narrow() brings them back and throws EConvertError when
 * they leave the 64-bit range. The locale-aware parse rewrites the text into the plain form (ASCII
 * digits, "-", ungrouped whole part, ".") and hands it to the plain parse; text it cannot rewrite
 * is read as it stands. Formatting and rounding divide by a power of ten from kPow10, picked by
 * the decimals asked for after clamping them to 0..4.
 */
#include "frame/amount.h"

#include "frame/errors.h"

#include <algorithm>
#include <limits>

namespace frame {

namespace {

using Wide = __int128;

// Powers 10^0..10^4. They are indexed by decimals, or by Decimals minus decimals, only after
// checkedDecimals, so an index is always 0..4.
constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000};

constexpr Wide kMin = std::numeric_limits<qint64>::min();
constexpr Wide kMax = std::numeric_limits<qint64>::max();

[[noreturn]] void throwOverflow(const char *operation) {
  throw EConvertError(QStringLiteral("Amount overflow in %1").arg(QLatin1StringView(operation)));
}

// Each operation whose result can leave the qint64 range ends here, naming itself in the error
// text.
qint64 narrow(Wide value, const char *operation) {
  if (value < kMin || value > kMax)
    throwOverflow(operation);
  return static_cast<qint64>(value);
}

// num / den rounded to the nearest whole number, a half to the even one; den > 0.
Wide divideHalfEven(Wide num, Wide den) {
  Wide q = num / den;  // truncated toward zero
  Wide r = num % den;  // same sign as num
  if (r == 0)
    return q;
  const Wide twice = (r < 0 ? -r : r) * 2;
  const Wide step = num < 0 ? -1 : 1;
  // Worked example with den 10: num 25 gives q 2, r 5, twice 10 == den, and q is even, so it stays
  // 2. Num 35 gives q 3, which is odd, so it becomes 4. Num -35 gives q -3 and q % 2 == -1, so the
  // step -1 makes it -4.
  if (twice > den || (twice == den && (q % 2) != 0))
    q += step;
  return q;
}

// num / den rounded to the nearest whole number, a half away from zero; den > 0.
Wide divideHalfAway(Wide num, Wide den) {
  Wide q = num / den;
  const Wide r = num % den;
  // Example: num -15, den 10 gives q -1 and r -5; 10 >= 10, so the result is -2.
  if ((r < 0 ? -r : r) * 2 >= den)
    q += num < 0 ? -1 : 1;
  return q;
}

// Clamps out-of-range decimals instead of refusing them, so kPow10 is never indexed outside 0..4.
int checkedDecimals(int decimals) {
  if (decimals < 0)
    return 0;
  if (decimals > Amount::Decimals)
    return Amount::Decimals;
  return decimals;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

Amount Amount::fromInt(qint64 whole) {
  // Widened before scaling, so a whole number above kMax / Scale throws rather than wrapping.
  return Amount(narrow(Wide(whole) * Scale, "fromInt"));
}

std::optional<Amount> Amount::parse(const QString &text) {
  const QString s = text.trimmed();
  qsizetype i = 0;
  const qsizetype n = s.size();
  bool negative = false;
  if (i < n && (s[i] == u'-' || s[i] == u'+')) {
    negative = s[i] == u'-';
    ++i;
  }

  // The whole part; anything beyond the range of an amount is refused, so stop counting early.
  constexpr Wide kWholeLimit = kMax / Scale + 1;
  Wide whole = 0;
  // Counts whole and decimal digits together. ".5" is therefore accepted, while "", "-" and "."
  // are refused below.
  int digits = 0;
  for (; i < n && isAsciiDigit(s[i]); ++i, ++digits) {
    whole = whole * 10 + (s[i].unicode() - u'0');
    // The limit is one above the largest whole part, so the most negative amount still reaches the
    // final range check. Stopping here also keeps a long run of digits from overflowing the wide
    // value.
    if (whole > kWholeLimit)
      return std::nullopt;
  }

  // The decimals: the first four count, the fifth decides the rounding, and any non-zero
  // digit after it means "more than a half" when the fifth is 5.
  Wide fraction = 0;
  int fractionDigits = 0;
  int roundingDigit = 0;
  bool sticky = false;
  if (i < n && (s[i] == u'.' || s[i] == u',')) {
    ++i;
    for (; i < n && isAsciiDigit(s[i]); ++i, ++digits) {
      const int d = s[i].unicode() - u'0';
      if (fractionDigits < Decimals) {
        fraction = fraction * 10 + d;
        ++fractionDigits;
      } else if (fractionDigits == Decimals) {
        roundingDigit = d;
        ++fractionDigits;
      } else if (d != 0) {
        sticky = true;
      }
    }
  }
  // Trailing text such as "12a" or "1.2.3" stops the loop early and is refused.
  if (i != n || digits == 0)
    return std::nullopt;

  // Pads a short fraction to four places: "1.5" holds fraction 5 after one digit and becomes 5000.
  for (int k = std::min(fractionDigits, Decimals); k < Decimals; ++k)
    fraction *= 10;
  Wide magnitude = whole * Scale + fraction;
  // Rounds the magnitude, so negatives round symmetrically. Example: "-1.23455" gives magnitude
  // 12345 and rounding digit 5; 12345 is odd, so it becomes 12346 (-1.2346). "2.00005" stays at
  // 20000, but "2.000051" sets sticky and gives 20001.
  if (roundingDigit > 5 || (roundingDigit == 5 && (sticky || magnitude % 2 != 0)))
    ++magnitude;

  const Wide value = negative ? -magnitude : magnitude;
  // Checked after the sign is applied, because the most negative count has a magnitude one above
  // kMax.
  if (value < kMin || value > kMax)
    return std::nullopt;
  return Amount(static_cast<qint64>(value));
}

namespace {

// The digits of `text` in the locale's own digits mapped to ASCII ones.
QString asciiDigits(const QString &text, const QLocale &locale) {
  // Only a locale whose zero is a single UTF-16 unit other than "0" is remapped. Its ten digits
  // are taken as the consecutive code points from that zero.
  const QString zero = locale.zeroDigit();
  if (zero.size() != 1 || zero == QLatin1String("0"))
    return text;
  QString out = text;
  const char16_t z = zero.at(0).unicode();
  for (QChar &c : out)
    if (c.unicode() >= z && c.unicode() <= z + 9)
      c = QChar(u'0' + (c.unicode() - z));
  return out;
}

bool allDigits(QStringView s) {
  return std::all_of(s.begin(), s.end(), isAsciiDigit);
}

// All three spaces are treated alike, so a locale that groups with a no-break space still reads a
// plain typed space.
bool isSpaceSeparator(QChar c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

// The whole part in the locale's grouping ("1.234.567" for Turkish) as bare digits; empty
// when it is not in that form.
QString ungrouped(const QString &whole, const QString &group) {
  if (allDigits(whole))
    return whole;
  if (group.isEmpty())
    return {};
  QStringList parts;
  if (group.size() == 1 && isSpaceSeparator(group.at(0))) {
    QString current;
    for (QChar c : whole) {
      if (isSpaceSeparator(c)) {
        parts << current;
        current.clear();
      } else {
        current += c;
      }
    }
    parts << current;
  } else {
    parts = whole.split(group);
  }
  // Example with ".": "1.234.567" gives 1234567. "12.34" fails, because every later group must be
  // three digits. "1234.567" fails, because the first group has more than three.
  if (parts.size() < 2 || parts.first().isEmpty() || parts.first().size() > 3)
    return {};
  for (qsizetype i = 0; i < parts.size(); ++i)
    if (!allDigits(parts[i]) || (i > 0 && parts[i].size() != 3))
      return {};
  return parts.join(QString());
}

} // namespace

std::optional<Amount> Amount::parse(const QString &text, const QLocale &locale) {
  QString s = asciiDigits(text.trimmed(), locale);
  QString sign;
  // The locale's minus sign is tried first, then ASCII "-". The plus signs are skipped only when
  // no minus was found.
  for (const QString &minus : {locale.negativeSign(), QStringLiteral("-")})
    if (!minus.isEmpty() && s.startsWith(minus)) {
      sign = QStringLiteral("-");
      s = s.mid(minus.size());
      break;
    }
  if (sign.isEmpty())
    for (const QString &plus : {locale.positiveSign(), QStringLiteral("+")})
      if (!plus.isEmpty() && s.startsWith(plus)) {
        s = s.mid(plus.size());
        break;
      }
  const QString point = locale.decimalPoint();
  QString whole = s, fraction;
  bool hasPoint = false;
  if (!point.isEmpty()) {
    const qsizetype at = s.indexOf(point);
    // Only a decimal separator that occurs once splits the text. With two, the whole text stays in
    // `whole` and fails the grouping check below.
    if (at >= 0 && s.indexOf(point, at + point.size()) < 0) {
      whole = s.left(at);
      fraction = s.mid(at + point.size());
      hasPoint = true;
    }
  }
  const QString digits = ungrouped(whole, locale.groupSeparator());
  // A whole part that is empty only because the text starts with the separator is allowed: Turkish
  // ",5" becomes ".5", which reads as 0.5.
  if (!s.isEmpty() && (!digits.isEmpty() || (hasPoint && whole.isEmpty())) && allDigits(fraction) &&
      !(digits.isEmpty() && fraction.isEmpty()))
    return parse(sign + digits + (hasPoint ? QStringLiteral(".") + fraction : QString()));
  // Example: Turkish "1234.56" has no ",". Its "." groups are then ill-formed, so it falls back
  // here and reads as 1234.56.
  return parse(text);
}

QString Amount::format(const QLocale &locale, int minDecimals, int maxDecimals) const {
  maxDecimals = checkedDecimals(maxDecimals);
  minDecimals = std::clamp(minDecimals, 0, maxDecimals);
  // The count of 10^-maxDecimals, rounded. Example with max 2: 12345678 (1234.5678) divided by 100
  // gives 123457.
  const Wide count = divideHalfEven(units_, kPow10[Decimals - maxDecimals]);
  const bool negative = count < 0;
  const Wide magnitude = negative ? -count : count;
  const Wide unit = kPow10[maxDecimals];
  qint64 fraction = static_cast<qint64>(magnitude % unit);
  int decimals = maxDecimals;
  // Drops trailing zeros down to minDecimals. With min 0 and max 2, 1234.5 gives fraction 50, then
  // 5 with one decimal, so "1234,5" in Turkish.
  while (decimals > minDecimals && fraction % 10 == 0) {
    fraction /= 10;
    --decimals;
  }
  QString result;
  if (negative)
    result += locale.negativeSign();
  // The whole part goes through the locale, so it gets the locale's grouping and digits. A count
  // of zero never took the sign above.
  result += locale.toString(static_cast<qulonglong>(magnitude / unit));
  if (decimals > 0) {
    QLocale plain = locale;
    // Without this, a four-digit fraction such as 1234 would be grouped as "1.234".
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString digits = plain.toString(fraction);
    result += locale.decimalPoint();
    // The fraction is held as a number and loses its leading zeros: fraction 5 at two places is
    // padded to "05".
    for (qsizetype k = digits.size(); k < decimals; ++k)
      result += locale.zeroDigit();
    result += digits;
  }
  return result;
}

Amount Amount::rounded(int decimals) const {
  // Example: 1.845 (18450) to two places uses step 100. 184.5 rounds to the even 184, giving
  // 18400. Rounding up near kMax can overflow, hence narrow.
  const qint64 step = kPow10[Decimals - checkedDecimals(decimals)];
  if (step == 1)
    return *this;
  return Amount(narrow(divideHalfEven(units_, step) * step, "rounding"));
}

Amount Amount::rounded(int decimals, Rounding mode) const {
  if (mode == Rounding::HalfEven)
    return rounded(decimals);
  const qint64 step = kPow10[Decimals - checkedDecimals(decimals)];
  if (step == 1)
    return *this;
  // The same 18450 rounds away from zero to 185, giving 18500.
  return Amount(narrow(divideHalfAway(units_, step) * step, "rounding"));
}

QString Amount::toString(int decimals) const {
  decimals = checkedDecimals(decimals);
  const qint64 step = kPow10[Decimals - decimals];
  // Rounded count of 10^-decimals; kept wide so that rounding the extremes cannot overflow.
  const Wide count = divideHalfEven(units_, step);
  const bool negative = count < 0;
  const Wide magnitude = negative ? -count : count;
  const Wide unit = kPow10[decimals];

  // Unsigned, because at four decimals the magnitude of the most negative count is 2^63, which
  // does not fit in qint64.
  const auto wholePart = static_cast<quint64>(magnitude / unit);
  QString result;
  if (negative)
    result += u'-';
  result += QString::number(wholePart);
  if (decimals > 0) {
    const auto fractionPart = static_cast<qint64>(magnitude % unit);
    result += u'.';
    // Zero-padded to the full width, so fraction 5 at two places prints as "05".
    result += QStringLiteral("%1").arg(fractionPart, decimals, 10, QChar(u'0'));
  }
  return result;
}

Amount Amount::operator+(Amount other) const {
  qint64 r;
  if (__builtin_add_overflow(units_, other.units_, &r))
    throwOverflow("addition");
  return Amount(r);
}

Amount Amount::operator-(Amount other) const {
  qint64 r;
  if (__builtin_sub_overflow(units_, other.units_, &r))
    throwOverflow("subtraction");
  return Amount(r);
}

Amount Amount::operator-() const {
  // Widened because negating the most negative count does not fit; narrow throws for that one
  // value.
  return Amount(narrow(-Wide(units_), "negation"));
}

Amount &Amount::operator+=(Amount other) {
  *this = *this + other;
  return *this;
}

Amount &Amount::operator-=(Amount other) {
  *this = *this - other;
  return *this;
}

Amount Amount::operator*(Amount other) const {
  // Both factors are below 2^63, so the product of the counts fits in 127 bits.
  const Wide product = Wide(units_) * Wide(other.units_);
  // The product of two counts is in 10^-8 units. Dividing by Scale brings it back: 1.5 × 2.25
  // gives 15000 × 22500 = 337500000, then 33750 (3.375).
  return Amount(narrow(divideHalfEven(product, Scale), "multiplication"));
}

Amount Amount::mulInt(qint64 factor) const {
  qint64 r;
  if (__builtin_mul_overflow(units_, factor, &r))
    throwOverflow("multiplication");
  return Amount(r);
}

Amount Amount::percent(qint32 rate) const {
  // Example: 18 percent of 10.0001 gives 100001 × 18 = 1800018. Divided by 100 that is 18000.18,
  // which rounds to 18000 (1.8).
  return Amount(narrow(divideHalfEven(Wide(units_) * rate, 100), "percentage"));
}

} // namespace frame
