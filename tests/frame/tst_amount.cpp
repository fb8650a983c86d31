// The fixed-point amount: reading, writing, rounding half to even and overflow.
#include <QtTest>

#include <limits>
#include <optional>

#include "frame/amount.h"
#include "frame/errors.h"
#include "frame/regional.h"

using frame::Amount;
using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
}

// QtTest runs each private slot as a test, and each slot ending in _data fills the rows that the
// slot of the same name without the suffix reads through QFETCH.
class TestAmount : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void parse_data();
  void parse();
  void toString_data();
  void toString();
  void rounded_data();
  void rounded();
  void multiply_data();
  void multiply();
  void percent_data();
  void percent();
  void arithmetic();
  void overflowThrows_data();
  void overflowThrows();
  void variant();
  void regionalParse_data();
  void regionalParse();
  void regionalFormat_data();
  void regionalFormat();
  void regionalSettings_data();
  void regionalSettings();
};

void TestAmount::parse_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<qint64>("units");

  // What the server returns for DECIMAL columns.
  QTest::newRow("decimal column") << u"1234.5000"_s << true << qint64(12345000);
  // The smallest step of the scale: one unit is a ten-thousandth.
  QTest::newRow("smallest negative") << u"-0.0001"_s << true << qint64(-1);
  QTest::newRow("whole") << u"12"_s << true << qint64(120000);
  QTest::newRow("zero") << u"0.0000"_s << true << qint64(0);
  // A qint64 has no negative zero, so "-0" must come out as plain 0.
  QTest::newRow("minus zero") << u"-0"_s << true << qint64(0);
  // What an operator types.
  QTest::newRow("comma") << u"1234,5"_s << true << qint64(12345000);
  QTest::newRow("point") << u"1234.5"_s << true << qint64(12345000);
  // Blanks and tabs at either end are dropped, but the "blank inside" and "blank after sign" rows
  // below must still fail.
  QTest::newRow("blanks around") << u"  \t12,25 "_s << true << qint64(122500);
  QTest::newRow("plus sign") << u"+7"_s << true << qint64(70000);
  QTest::newRow("no whole digits") << u",5"_s << true << qint64(5000);
  QTest::newRow("no decimals after point") << u"5."_s << true << qint64(50000);
  // Twenty-four digits read as 1.5, so a long run of leading zeros must not count as overflow.
  QTest::newRow("leading zeros") << u"000000000000000000000001.5"_s << true << qint64(15000);
  // More than four decimals: half to even, with any later digit deciding a tie.
  QTest::newRow("fifth below half") << u"1.23454"_s << true << qint64(12345);
  QTest::newRow("fifth above half") << u"1.23456"_s << true << qint64(12346);
  // 0.0000|5 is an exact tie and the kept last digit 0 is even, so it stays 0; 0.0001|5 on the
  // next row has odd 1 and goes up to 2.
  QTest::newRow("tie to even down") << u"0.00005"_s << true << qint64(0);
  QTest::newRow("tie to even up") << u"0.00015"_s << true << qint64(2);
  QTest::newRow("tie stays even") << u"0.00025"_s << true << qint64(2);
  // Any nonzero digit after the 5 breaks the tie, so 0.0000|500001 rounds up to one unit.
  QTest::newRow("not a tie") << u"0.0000500001"_s << true << qint64(1);
  QTest::newRow("just below half") << u"0.00004999999"_s << true << qint64(0);
  QTest::newRow("negative tie up") << u"-0.00015"_s << true << qint64(-2);
  QTest::newRow("negative tie down") << u"-0.00005"_s << true << qint64(0);
  // 0.9999|5 is a tie with odd last digit 9, so rounding up carries through every decimal into the
  // whole part: 10000 units.
  QTest::newRow("carry into whole") << u"0.99995"_s << true << qint64(10000);
  // The range ends.
  QTest::newRow("largest") << u"922337203685477.5807"_s << true << kMax;
  QTest::newRow("smallest") << u"-922337203685477.5808"_s << true << kMin;
  // The range check comes after rounding: ...5807|4 rounds down and fits, while ...5807|5 on row
  // "rounded above largest" is a tie on odd 7, rounds up to ...5808 and fails.
  QTest::newRow("largest, rounded down") << u"922337203685477.58074"_s << true << kMax;
  QTest::newRow("above largest") << u"922337203685477.5808"_s << false << qint64(0);
  QTest::newRow("rounded above largest") << u"922337203685477.58075"_s << false << qint64(0);
  QTest::newRow("below smallest") << u"-922337203685477.5809"_s << false << qint64(0);
  QTest::newRow("far too large") << u"99999999999999999999999999"_s << false << qint64(0);
  // Not numbers.
  QTest::newRow("empty") << QString() << false << qint64(0);
  QTest::newRow("blanks") << u"   "_s << false << qint64(0);
  QTest::newRow("sign alone") << u"-"_s << false << qint64(0);
  QTest::newRow("separator alone") << u"."_s << false << qint64(0);
  QTest::newRow("two separators") << u"1.2.3"_s << false << qint64(0);
  // With no locale given, both ',' and '.' act as the decimal separator, so "1,234.5" has two
  // separators and fails rather than being read as grouping.
  QTest::newRow("thousands separator") << u"1,234.5"_s << false << qint64(0);
  QTest::newRow("thousands point") << u"1.234,5"_s << false << qint64(0);
  QTest::newRow("blank inside") << u"1 234"_s << false << qint64(0);
  QTest::newRow("blank after sign") << u"- 5"_s << false << qint64(0);
  QTest::newRow("letters") << u"12a"_s << false << qint64(0);
  QTest::newRow("exponent") << u"1e3"_s << false << qint64(0);
  QTest::newRow("two signs") << u"--1"_s << false << qint64(0);
  // Arabic-Indic digits are Unicode digits, yet the expected result is failure.
  QTest::newRow("arabic digits") << u"\u0661\u0662"_s << false << qint64(0);
}

void TestAmount::parse() {
  QFETCH(QString, text);
  QFETCH(bool, ok);
  QFETCH(qint64, units);
  // parse reports failure through an empty optional rather than a zero amount, so units is
  // compared only for rows marked ok.
  const std::optional<Amount> a = Amount::parse(text);
  QCOMPARE(a.has_value(), ok);
  if (ok)
    QCOMPARE(a->units(), units);
}

void TestAmount::toString_data() {
  QTest::addColumn<qint64>("units");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("text");

  QTest::newRow("four") << qint64(12345000) << 4 << u"1234.5000"_s;
  // A decimals value of -1 makes the test call toString() with no argument, which is expected to
  // print four decimals.
  QTest::newRow("default is four") << qint64(-1) << -1 << u"-0.0001"_s;
  QTest::newRow("two") << qint64(12345000) << 2 << u"1234.50"_s;
  // 1234.5 with no decimals is a tie and 1234 is even, so it stays 1234, while 1235.5 on the next
  // row goes up to 1236.
  QTest::newRow("none") << qint64(12345000) << 0 << u"1234"_s;  // 1234.5 to even
  QTest::newRow("none, up") << qint64(12355000) << 0 << u"1236"_s;
  QTest::newRow("two, tie down") << qint64(250) << 2 << u"0.02"_s;
  QTest::newRow("two, tie up") << qint64(150) << 2 << u"0.02"_s;
  QTest::newRow("two, above tie") << qint64(251) << 2 << u"0.03"_s;
  QTest::newRow("two, below tie") << qint64(149) << 2 << u"0.01"_s;
  // -0.0049 at two decimals rounds to zero and must print without a minus sign; -0.0050 on the
  // next row is a tie that rounds to the even 0.00, with the same result.
  QTest::newRow("negative to zero has no sign") << qint64(-49) << 2 << u"0.00"_s;
  QTest::newRow("negative tie to zero has no sign") << qint64(-50) << 2 << u"0.00"_s;
  QTest::newRow("negative tie") << qint64(-150) << 2 << u"-0.02"_s;
  QTest::newRow("one") << qint64(-12345) << 1 << u"-1.2"_s;
  QTest::newRow("zero") << qint64(0) << 4 << u"0.0000"_s;
  QTest::newRow("largest") << kMax << 4 << u"922337203685477.5807"_s;
  QTest::newRow("smallest") << kMin << 4 << u"-922337203685477.5808"_s;
  // As text, kMax rounds up to 922337203685478 without error, whereas rounded(0) on kMax must
  // throw (overflowThrows case 7), since that value does not fit in units.
  QTest::newRow("largest, none") << kMax << 0 << u"922337203685478"_s;
  // The dropped digits 08 are below half, so kMin keeps .58.
  QTest::newRow("smallest, two") << kMin << 2 << u"-922337203685477.58"_s;
}

void TestAmount::toString() {
  QFETCH(qint64, units);
  QFETCH(int, decimals);
  QFETCH(QString, text);
  // fromUnits takes the raw ten-thousandths, so each row states its value in units.
  const Amount a = Amount::fromUnits(units);
  QCOMPARE(decimals < 0 ? a.toString() : a.toString(decimals), text);
  // What is written reads back as the same amount, rounded.
  if (decimals < 0 || decimals == 4)
    QCOMPARE(Amount::parse(text)->units(), units);
}

// rounded keeps the scale and returns units that are a multiple of 10^(4 - decimals), rounded half
// to even.
void TestAmount::rounded_data() {
  QTest::addColumn<qint64>("units");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<qint64>("expected");

  QTest::newRow("four keeps") << qint64(12345) << 4 << qint64(12345);
  // 1.2345 at three decimals is a tie; the kept 1.234 ends in even 4, so the result is 12340,
  // while 1.2355 goes up to 1.2360.
  QTest::newRow("three, tie to even down") << qint64(12345) << 3 << qint64(12340);
  QTest::newRow("three, tie to even up") << qint64(12355) << 3 << qint64(12360);
  QTest::newRow("two, tie to even down") << qint64(250) << 2 << qint64(200);
  QTest::newRow("two, tie to even up") << qint64(350) << 2 << qint64(400);
  QTest::newRow("two, above half") << qint64(251) << 2 << qint64(300);
  QTest::newRow("two, below half") << qint64(349) << 2 << qint64(300);
  QTest::newRow("two, negative tie") << qint64(-350) << 2 << qint64(-400);
  QTest::newRow("two, negative tie down") << qint64(-250) << 2 << qint64(-200);
  // At no decimals 0.5 ties down to 0, 1.5 ties up to 2 (20000 units), and -2.5 ties to -2.
  QTest::newRow("none, half") << qint64(5000) << 0 << qint64(0);
  QTest::newRow("none, one and a half") << qint64(15000) << 0 << qint64(20000);
  QTest::newRow("none, negative") << qint64(-25000) << 0 << qint64(-20000);
}

void TestAmount::rounded() {
  QFETCH(qint64, units);
  QFETCH(int, decimals);
  QFETCH(qint64, expected);
  QCOMPARE(Amount::fromUnits(units).rounded(decimals).units(), expected);
}

// The product of two amounts is a*b/10000 in units, rounded half to even, as in the existing
// comments.
void TestAmount::multiply_data() {
  QTest::addColumn<qint64>("a");
  QTest::addColumn<qint64>("b");
  QTest::addColumn<qint64>("expected");

  QTest::newRow("whole") << qint64(20000) << qint64(30000) << qint64(60000);
  // 12.345 * 3: 123450 * 30000 = 3703500000, divided by 10000 gives 370350 units, which is 37.035.
  QTest::newRow("price times quantity") << qint64(123450) << qint64(30000) << qint64(370350);
  // 0.0001 * 0.5 = 0.00005: a tie, to the even 0.
  QTest::newRow("tie down") << qint64(1) << qint64(5000) << qint64(0);
  // 0.0003 * 0.5 = 0.00015: a tie, to the even 0.0002.
  QTest::newRow("tie up") << qint64(3) << qint64(5000) << qint64(2);
  // 0.0003 * 0.5001 = 0.00015003: above the tie.
  QTest::newRow("above tie") << qint64(3) << qint64(5001) << qint64(2);
  // 0.0001 * 0.5001 = 0.00005001: above the tie.
  QTest::newRow("just above tie") << qint64(1) << qint64(5001) << qint64(1);
  // Negative ties round to even in magnitude: -0.00015 becomes -0.0002.
  QTest::newRow("negative tie") << qint64(-3) << qint64(5000) << qint64(-2);
  QTest::newRow("both negative") << qint64(-20000) << qint64(-15000) << qint64(30000);
  // 1e7 * 1e7 = 1e14 needs more than 64 bits before the scale is divided out.
  QTest::newRow("wide intermediate") << qint64(100000000000) << qint64(100000000000)
                                     << qint64(1000000000000000000);
  // kMax times one: the raw product kMax * 10000 is far beyond 64 bits, but the scaled result fits
  // and must be returned unchanged.
  QTest::newRow("largest times one") << kMax << qint64(10000) << kMax;
}

void TestAmount::multiply() {
  QFETCH(qint64, a);
  QFETCH(qint64, b);
  QFETCH(qint64, expected);
  // Each row is checked in both orders, so a result that depends on operand order fails here.
  QCOMPARE((Amount::fromUnits(a) * Amount::fromUnits(b)).units(), expected);
  QCOMPARE((Amount::fromUnits(b) * Amount::fromUnits(a)).units(), expected);
}

// percent(rate) takes an integer rate and gives units * rate / 100, rounded half to even.
void TestAmount::percent_data() {
  QTest::addColumn<qint64>("units");
  QTest::addColumn<int>("rate");
  QTest::addColumn<qint64>("expected");

  QTest::newRow("18 of 100") << qint64(1000000) << 18 << qint64(180000);
  // 29.9 at 5%: 299000 * 5 / 100 = 14950 units, which is 1.495, exact with no rounding.
  QTest::newRow("5 of 29.9") << qint64(299000) << 5 << qint64(14950);
  // 0.0010 * 50% = 0.0005 exactly; 0.0001 * 50% = 0.00005, a tie to the even 0.
  QTest::newRow("exact") << qint64(10) << 50 << qint64(5);
  // Here 1 * 50 / 100 = 0.5 unit, a tie down to 0; 3 * 50 / 100 = 1.5 ties up to 2; 1 * 51 / 100 =
  // 0.51 is above half and gives 1.
  QTest::newRow("tie down") << qint64(1) << 50 << qint64(0);
  QTest::newRow("tie up") << qint64(3) << 50 << qint64(2);
  QTest::newRow("above tie") << qint64(1) << 51 << qint64(1);
  QTest::newRow("negative tie") << qint64(-3) << 50 << qint64(-2);
  QTest::newRow("negative rate") << qint64(10000) << -18 << qint64(-1800);
  QTest::newRow("zero rate") << qint64(12345) << 0 << qint64(0);
  // At 100% kMax comes back unchanged even though kMax * 100 does not fit in a qint64.
  QTest::newRow("largest, 100") << kMax << 100 << kMax;
}

void TestAmount::percent() {
  QFETCH(qint64, units);
  QFETCH(int, rate);
  QFETCH(qint64, expected);
  QCOMPARE(Amount::fromUnits(units).percent(rate).units(), expected);
}

void TestAmount::arithmetic() {
  // Dereferencing the optional without a check is only valid because these literals are known to
  // parse.
  const Amount a = *Amount::parse(u"10.25"_s);
  const Amount b = *Amount::parse(u"0.75"_s);
  // 10.25 + 0.75 = 11, which is 110000 units; subtraction and negation follow the same scale.
  QCOMPARE((a + b).units(), qint64(110000));
  QCOMPARE((a - b).units(), qint64(95000));
  QCOMPARE((b - a).units(), qint64(-95000));
  QCOMPARE((-a).units(), qint64(-102500));
  Amount c = a;
  // The compound operators change c in place; c goes from 11 back through 10.25 to 9.5 after two
  // subtractions.
  c += b;
  QCOMPARE(c.units(), qint64(110000));
  c -= b;
  c -= b;
  QCOMPARE(c.units(), qint64(95000));
  // mulInt multiplies by a plain integer with no scale division: 10.25 * 3 = 30.75, or 307500
  // units.
  QCOMPARE(a.mulInt(3).units(), qint64(307500));
  QCOMPARE(a.mulInt(-2).units(), qint64(-205000));
  QCOMPARE(Amount::fromInt(-12).units(), qint64(-120000));
  QCOMPARE(Amount().units(), qint64(0));
  QVERIFY(Amount().isZero());
  QVERIFY(!b.isZero());
  QVERIFY(b < a);
  QVERIFY(a > b);
  QVERIFY(-a < b);
  QVERIFY(a <= a);
  QVERIFY(a == Amount::fromUnits(102500));
  QVERIFY(a != b);
}

// Each row names an operation by index; the switch in overflowThrows runs the matching case.
void TestAmount::overflowThrows_data() {
  QTest::addColumn<int>("operation");
  QTest::newRow("fromInt") << 0;
  QTest::newRow("addition") << 1;
  QTest::newRow("subtraction") << 2;
  QTest::newRow("negation") << 3;
  QTest::newRow("multiplication") << 4;
  QTest::newRow("mulInt") << 5;
  QTest::newRow("percent") << 6;
  QTest::newRow("rounded") << 7;
  QTest::newRow("+=") << 8;
  QTest::newRow("-=") << 9;
}

// Every case must throw frame::EConvertError rather than wrap around or saturate.
void TestAmount::overflowThrows() {
  QFETCH(int, operation);
  const Amount max = Amount::fromUnits(kMax);
  const Amount min = Amount::fromUnits(kMin);
  const Amount one = Amount::fromUnits(1);
  // A mutable copy is needed because the += and -= cases change their operand.
  Amount target = max;
  const auto run = [&] {
    switch (operation) {
    // kMax / 10000 + 1 = 922337203685478 whole units, which times 10000 no longer fits in a
    // qint64.
    case 0: Amount::fromInt(kMax / 10000 + 1); break;
    case 1: (void)(max + one); break;
    case 2: (void)(min - one); break;
    // kMin has no positive counterpart in two's complement, so negating it must throw.
    case 3: (void)(-min); break;
    case 4: (void)(max * Amount::fromInt(2)); break;
    case 5: (void)max.mulInt(2); break;
    case 6: (void)max.percent(101); break;
    // kMax ends in .5807, which at no decimals rounds up past the range.
    case 7: (void)max.rounded(0); break;
    case 8: target += one; break;
    // target is reset to min first, so this case subtracts below the lower end instead of working
    // from max.
    case 9: target = min; target -= one; break;
    }
  };
  QVERIFY_THROWS_EXCEPTION(frame::EConvertError, run());
  // The values just inside the range still work.
  QCOMPARE(Amount::fromInt(kMax / 10000).units(), kMax / 10000 * 10000);
  QCOMPARE((min + one).units(), kMin + 1);
  // Negating kMax gives kMin + 1, one above the end that case 3 rejects.
  QCOMPARE((-max).units(), -kMax);
}

void TestAmount::variant() {
  // Amount must be usable as a QVariant payload and come back with its units intact.
  const QVariant v = QVariant::fromValue(Amount::fromUnits(42));
  QVERIFY(v.canConvert<Amount>());
  QCOMPARE(v.value<Amount>().units(), qint64(42));
}

namespace {
// Turkish uses '.' to group thousands and ',' for decimals; American uses the reverse.
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);
} // namespace

void TestAmount::regionalParse_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<qint64>("units");
  // With a locale, '.' between three-digit groups is grouping: "1.234,56" is 1234.56, or 12345600
  // units.
  QTest::newRow("grouped, comma") << kTurkish << u"1.234,56"_s << true << qint64(12345600);
  QTest::newRow("two groups") << kTurkish << u"-1.234.567,8"_s << true << qint64(-12345678000);
  QTest::newRow("ungrouped comma") << kTurkish << u"1234,56"_s << true << qint64(12345600);
  // In Turkish "1.234" reads as 1234 because a three-digit group follows the point, while "10.25"
  // below is still read as a decimal point.
  QTest::newRow("a group, no decimals") << kTurkish << u"1.234"_s << true << qint64(12340000);
  QTest::newRow("comma and fraction only") << kTurkish << u",5"_s << true << qint64(5000);
  QTest::newRow("server text") << kTurkish << u"1234.5600"_s << true << qint64(12345600);
  QTest::newRow("a plain decimal point") << kTurkish << u"10.25"_s << true << qint64(102500);
  QTest::newRow("five decimals, half to even") << kTurkish << u"0,00005"_s << true << qint64(0);
  QTest::newRow("american grouping") << kTurkish << u"1,234.56"_s << false << qint64(0);
  // A group of two digits after a separator is not valid grouping, so the text fails.
  QTest::newRow("a short group") << kTurkish << u"1.23,4"_s << false << qint64(0);
  QTest::newRow("two commas") << kTurkish << u"1,2,3"_s << false << qint64(0);
  QTest::newRow("letters") << kTurkish << u"on iki"_s << false << qint64(0);
  QTest::newRow("a separator alone") << kTurkish << u"."_s << false << qint64(0);
  QTest::newRow("empty") << kTurkish << u""_s << false << qint64(0);
  QTest::newRow("american") << kAmerican << u"1,234.56"_s << true << qint64(12345600);
  // In the American locale a comma not followed by a three-digit group is read as the decimal
  // separator: 12.5.
  QTest::newRow("american comma decimals") << kAmerican << u"12,5"_s << true << qint64(125000);
}

void TestAmount::regionalParse() {
  QFETCH(QLocale, locale);
  QFETCH(QString, text);
  QFETCH(bool, ok);
  QFETCH(qint64, units);
  const std::optional<Amount> a = Amount::parse(text, locale);
  QCOMPARE(a.has_value(), ok);
  if (ok)
    QCOMPARE(a->units(), units);
}

// format shows at least minDecimals and at most maxDecimals, dropping trailing zeros down to the
// minimum and grouping per the locale.
void TestAmount::regionalFormat_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<qint64>("units");
  QTest::addColumn<int>("minDecimals");
  QTest::addColumn<int>("maxDecimals");
  QTest::addColumn<QString>("text");
  QTest::newRow("two") << kTurkish << qint64(12345600) << 2 << 2 << u"1.234,56"_s;
  QTest::newRow("two to four, trailing zeros dropped") << kTurkish << qint64(12345600) << 2 << 4 << u"1.234,56"_s;
  QTest::newRow("two to four, all four") << kTurkish << qint64(123456) << 2 << 4 << u"12,3456"_s;
  QTest::newRow("two to four, whole") << kTurkish << qint64(10000000) << 2 << 4 << u"1.000,00"_s;
  QTest::newRow("negative millions") << kTurkish << qint64(-12345678900) << 2 << 2 << u"-1.234.567,89"_s;
  // 1.845 at two decimals is a tie on even 4, so it shows 1,84.
  QTest::newRow("rounded half to even") << kTurkish << qint64(18450) << 2 << 2 << u"1,84"_s;
  QTest::newRow("zero has no sign") << kTurkish << qint64(-49) << 2 << 2 << u"0,00"_s;
  // 1234.5 with no decimals ties to the even 1234; reading "1.234" back gives 1234, which equals
  // rounded(0).
  QTest::newRow("no decimals") << kTurkish << qint64(12345000) << 0 << 0 << u"1.234"_s;
  QTest::newRow("american") << kAmerican << qint64(12345600) << 2 << 4 << u"1,234.56"_s;
}

void TestAmount::regionalFormat() {
  QFETCH(QLocale, locale);
  QFETCH(qint64, units);
  QFETCH(int, minDecimals);
  QFETCH(int, maxDecimals);
  QFETCH(QString, text);
  const Amount a = Amount::fromUnits(units);
  QCOMPARE(a.format(locale, minDecimals, maxDecimals), text);
  // What is shown reads back as the amount shown.
  QCOMPARE(Amount::parse(text, locale), std::optional<Amount>(a.rounded(maxDecimals)));
}

// The program follows the system's regional settings, and is Turkish where the system has none.
void TestAmount::regionalSettings_data() {
  QTest::addColumn<QLocale>("system");
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("month");
  // The C/POSIX row expects the Turkish results, the fallback for a system without regional
  // settings.
  QTest::newRow("C/POSIX") << QLocale::c() << u"1.234,56"_s << u"05.03.2026"_s << u"Mart"_s;
  QTest::newRow("Turkish") << kTurkish << u"1.234,56"_s << u"05.03.2026"_s << u"Mart"_s;
  // German formats amounts and dates the same way as Turkish but the month name is German, so the
  // regional locale follows the system rather than always being Turkish.
  QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << u"1.234,56"_s << u"05.03.2026"_s
                          << u"März"_s;
  QTest::newRow("American") << kAmerican << u"1,234.56"_s << u"03/05/2026"_s << u"March"_s;
}

void TestAmount::regionalSettings() {
  QFETCH(QLocale, system);
  QFETCH(QString, amount);
  QFETCH(QString, date);
  QFETCH(QString, month);
  // A default-constructed QLocale holds the current default, which is restored afterwards.
  const QLocale before;
  // QLocale::setDefault stands for the system's settings; frame's helpers are expected to pick it
  // up.
  QLocale::setDefault(system);
  const QString shown = frame::amountText(Amount::fromUnits(12345600));
  const QString shownDate = QDate(2026, 3, 5).toString(frame::regionalDateFormat());
  // The expected date text is also read back under the same locale, so formatting and reading must
  // agree.
  const QDate read = frame::readDate(date);
  const QString monthName = frame::regionalLocale().standaloneMonthName(3);
  // The default is restored before any QCOMPARE, because a failing comparison returns early and
  // would otherwise leave the locale changed for later tests.
  QLocale::setDefault(before);
  QCOMPARE(shown, amount);
  QCOMPARE(shownDate, date);
  QCOMPARE(read, QDate(2026, 3, 5));
  QCOMPARE(monthName, month);
}

// Runs the tests without creating a GUI application; the generated moc file included below is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestAmount)
#include "tst_amount.moc"
