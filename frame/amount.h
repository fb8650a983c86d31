#pragma once
// Money as a fixed-point decimal: a signed 64-bit count of ten-thousandths, so that 1234.5 is
// held as 12345000. Every result with more than four decimals is rounded to the nearest
// ten-thousandth, a half going to the even neighbour. Amounts never pass through a binary
// floating-point type.
#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace frame {

class Amount {
public:
  // Ten-thousandths in one unit of currency.
  static constexpr qint64 Scale = 10000;
  static constexpr int Decimals = 4;

  constexpr Amount() = default;

  // The amount of `units` ten-thousandths.
  static constexpr Amount fromUnits(qint64 units) { return Amount(units); }
  // A whole amount; throws EConvertError when it does not fit.
  static Amount fromInt(qint64 whole);

  // Reads a decimal number: the text of a DECIMAL column as the server returns it
  // ("1234.5000", "-0.0001", "12") or what an operator types ("1234,5", "1234.5"), with
  // leading and trailing blanks allowed and an optional sign. "." and "," both separate the
  // decimals; thousands separators are not accepted. More than four decimals are rounded
  // half to even. Anything else, or a value out of range, gives nullopt.
  static std::optional<Amount> parse(const QString &text);
  // Reads what an operator types in the form `locale` writes amounts (Turkish: "1.234,56",
  // "1234,56", "-0,5"): the whole part grouped in threes by the locale's separator or not at
  // all, then the locale's decimal separator; the locale's own digits and minus sign are read
  // too. Text not in that form is read as parse() reads it ("1234.56", "12,5"), so that the
  // server's form and a plain decimal point are still understood. Gives nullopt otherwise.
  static std::optional<Amount> parse(const QString &text, const QLocale &locale);

  constexpr qint64 units() const { return units_; }
  constexpr bool isZero() const { return units_ == 0; }

  // The amount rounded half to even to `decimals` places (0..4), written with "." and exactly
  // that many decimals ("1234.50" for two, "1235" for none); no sign for a result of zero.
  QString toString(int decimals = Decimals) const;
  // The amount as `locale` writes it, with its separators, digits and minus sign (Turkish:
  // "1.234,56"): rounded half to even to `maxDecimals` places (0..4), then trailing zeros
  // dropped down to `minDecimals` places; no sign for a result of zero.
  QString format(const QLocale &locale, int minDecimals, int maxDecimals) const;
  // The same with exactly `decimals` places.
  QString format(const QLocale &locale, int decimals) const { return format(locale, decimals, decimals); }

  // The amount rounded half to even to `decimals` places (0..4).
  Amount rounded(int decimals) const;
  // How a half is rounded: to the even neighbour, or away from zero (1.845 to two places
  // gives 1.84 the first way and 1.85 the second).
  enum class Rounding { HalfEven, HalfAwayFromZero };
  // The amount rounded to `decimals` places (0..4) the given way.
  Amount rounded(int decimals, Rounding mode) const;

  Amount operator+(Amount other) const;
  Amount operator-(Amount other) const;
  Amount operator-() const;
  Amount &operator+=(Amount other);
  Amount &operator-=(Amount other);

  // The product, rounded half to even to four decimals.
  Amount operator*(Amount other) const;
  // The amount times a whole number.
  Amount mulInt(qint64 factor) const;
  // The amount times rate / 100 (a rate in whole percent), rounded half to even.
  Amount percent(qint32 rate) const;

  constexpr auto operator<=>(const Amount &) const = default;
  constexpr bool operator==(const Amount &) const = default;

private:
  constexpr explicit Amount(qint64 units) : units_(units) {}
  qint64 units_ = 0;
};

} // namespace frame

Q_DECLARE_METATYPE(frame::Amount)
