// The shared text functions: SQL date text, amounts in Turkish words, the report folder, and
// the start values of the shared state.
#include <QtTest>

#include <QCoreApplication>
#include <QLocale>

#include "core/tarvglobals.h"
#include "frame/amount.h"
#include "frame/errors.h"

using namespace Qt::StringLiterals;
using frame::Amount;

namespace {
// Parses a test amount and stops the whole run with qFatal if the text does not parse, so a
// mistyped data row fails loudly instead of being compared as some other value.
Amount amountOf(const QString &text) {
  const std::optional<Amount> a = Amount::parse(text);
  if (!a)
    qFatal("bad amount in test data: %s", qPrintable(text));
  return *a;
}

// Builds the expected AmountInWords text: lira words, " TürkLirası ", kuruş words, " Kuruş". The
// fixed texts stay even when a part is empty, so inWords("", "") gives " TürkLirası  Kuruş" with
// two blanks in the middle.
QString inWords(const QString &lira, const QString &kurus) {
  return lira + u" TürkLirası "_s + kurus + u" Kuruş"_s;
}
} // namespace

// QtTest runs the private slots in the order they are declared, and calls cleanup() after each
// test function.
class TestTextFunctions : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void startValuesAndReset();
  void amountInWords_data();
  void amountInWords();
  void emptyPartsKeepFixedTexts();
  void negativeAmounts_data();
  void negativeAmounts();
  void liraPartOutOfRange();
  void groupInWords_data();
  void groupInWords();
  void groupInWordsOfNegativeThrows_data();
  void groupInWordsOfNegativeThrows();
  void sqlDateText_data();
  void sqlDateText();
  void sqlDateTextOfInvalidDate();
  void reportBaseDir();
  void cleanup();
};

// Has to stay the first slot, because the start-value checks only hold before any other test
// changes tarvglobals. After them, every field is set and reset() must bring each one back.
void TestTextFunctions::startValuesAndReset() {
  // Runs first: the state as the program starts.
  QVERIFY(tarvglobals::dbhost.isEmpty());
  QVERIFY(tarvglobals::dbuser.isEmpty());
  QVERIFY(tarvglobals::dbpassword.isEmpty());
  QVERIFY(tarvglobals::dbname.isEmpty());
  QVERIFY(!tarvglobals::loginok);
  QVERIFY(tarvglobals::currentuser.isEmpty());
  QCOMPARE(tarvglobals::kdvrate, 0);
  QCOMPARE(tarvglobals::oivrate, 0);

  // Each field gets a value that differs from its start value, so a field that reset() skipped
  // would fail its check below.
  tarvglobals::dbhost = u"h"_s;
  tarvglobals::dbuser = u"u"_s;
  tarvglobals::dbpassword = u"p"_s;
  tarvglobals::dbname = u"d"_s;
  tarvglobals::loginok = true;
  tarvglobals::currentuser = u"ayşe"_s;
  tarvglobals::kdvrate = 18;
  tarvglobals::oivrate = 15;
  tarvglobals::reset();
  QVERIFY(tarvglobals::dbhost.isEmpty());
  QVERIFY(tarvglobals::dbuser.isEmpty());
  QVERIFY(tarvglobals::dbpassword.isEmpty());
  QVERIFY(tarvglobals::dbname.isEmpty());
  QVERIFY(!tarvglobals::loginok);
  QVERIFY(tarvglobals::currentuser.isEmpty());
  QCOMPARE(tarvglobals::kdvrate, 0);
  QCOMPARE(tarvglobals::oivrate, 0);
}

// An empty QString in the lira or kuruş column means that part of the text is left empty, as the
// "0.00" row shows.
void TestTextFunctions::amountInWords_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<QString>("lira");
  QTest::addColumn<QString>("kurus");

  // The worked examples.
  QTest::newRow("0.00") << u"0.00"_s << QString() << QString();
  QTest::newRow("0.50") << u"0.50"_s << QString() << u"Elli"_s;
  QTest::newRow("1.00") << u"1.00"_s << u"Bir"_s << QString();
  // Words are joined with no blanks, and each word starts with a capital. Twelve is On followed by
  // İki.
  QTest::newRow("12.00") << u"12.00"_s << u"Onİki"_s << QString();
  QTest::newRow("80.00") << u"80.00"_s << u"Seksen"_s << QString();
  // A single thousand is "Bin", not "BirBin". The "1234.50" row relies on the same rule: Bin, then
  // İkiYüzOtuzDört, then Elli kuruş.
  QTest::newRow("1000.00") << u"1000.00"_s << u"Bin"_s << QString();
  QTest::newRow("2000.00") << u"2000.00"_s << u"İkiBin"_s << QString();
  QTest::newRow("11000.00") << u"11000.00"_s << u"OnBirBin"_s << QString();
  // The thousands group is spelled as a number of its own and then followed by Bin: 101 gives
  // YüzBir, so the text is YüzBirBin. A thousands group of exactly 1 would give Bin alone.
  QTest::newRow("101000.00") << u"101000.00"_s << u"YüzBirBin"_s << QString();
  QTest::newRow("1234.50") << u"1234.50"_s << u"BinİkiYüzOtuzDört"_s << u"Elli"_s;
  QTest::newRow("805050.00") << u"805050.00"_s << u"SekizYüzBeşBinElli"_s << QString();
  QTest::newRow("1000000.00") << u"1000000.00"_s << u"BirMilyon"_s << QString();
  QTest::newRow("1001000.00") << u"1001000.00"_s << u"BirMilyonBin"_s << QString();
  QTest::newRow("1000000000.00") << u"1000000000.00"_s << u"BirMilyar"_s << QString();
  // The largest lira value accepted. One more, 2147483648, is refused in liraPartOutOfRange.
  QTest::newRow("2147483647.00")
      << u"2147483647.00"_s << u"İkiMilyarYüzKırkYediMilyonDörtYüzSeksenÜçBinAltıYüzKırkYedi"_s
      << QString();
  // Three decimals: the kuruş follow the extended-precision value, not the decimal one.
  QTest::newRow("12.005") << u"12.005"_s << u"Onİki"_s << u"Bir"_s;
  QTest::newRow("12.025") << u"12.025"_s << u"Onİki"_s << u"İki"_s;
  QTest::newRow("12.345") << u"12.345"_s << u"Onİki"_s << u"OtuzBeş"_s;
  QTest::newRow("12.355") << u"12.355"_s << u"Onİki"_s << u"OtuzBeş"_s;
  // The kuruş round up to 100 and are written "Yüz". Nothing is carried into the lira part, which
  // stays Onİki.
  QTest::newRow("12.996") << u"12.996"_s << u"Onİki"_s << u"Yüz"_s;
  QTest::newRow("0.9999") << u"0.9999"_s << QString() << u"Yüz"_s;

  // Further lira words.
  QTest::newRow("1001.00") << u"1001.00"_s << u"BinBir"_s << QString();
  QTest::newRow("1100.00") << u"1100.00"_s << u"BinYüz"_s << QString();
  QTest::newRow("21000.00") << u"21000.00"_s << u"YirmiBirBin"_s << QString();
  QTest::newRow("100.00") << u"100.00"_s << u"Yüz"_s << QString();
  QTest::newRow("101.00") << u"101.00"_s << u"YüzBir"_s << QString();
  QTest::newRow("10.00") << u"10.00"_s << u"On"_s << QString();
  QTest::newRow("11.00") << u"11.00"_s << u"OnBir"_s << QString();
  QTest::newRow("201000.00") << u"201000.00"_s << u"İkiYüzBirBin"_s << QString();
  QTest::newRow("1000001.00") << u"1000001.00"_s << u"BirMilyonBir"_s << QString();
  QTest::newRow("every digit word")
      << u"987654321.99"_s << u"DokuzYüzSeksenYediMilyonAltıYüzElliDörtBinÜçYüzYirmiBir"_s
      << u"DoksanDokuz"_s;
  QTest::newRow("two to nine")
      << u"23456789.01"_s << u"YirmiÜçMilyonDörtYüzElliAltıBinYediYüzSeksenDokuz"_s << u"Bir"_s;
  QTest::newRow("tens") << u"70.60"_s << u"Yetmiş"_s << u"Altmış"_s;
  QTest::newRow("forty, thirty") << u"40.30"_s << u"Kırk"_s << u"Otuz"_s;

  // More values where the 80-bit step decides: rounding the exact decimal value half to even
  // would give 0, 2 and 46 kuruş, and the double format gives 0, 1 and 45.
  QTest::newRow("2.005") << u"2.005"_s << u"İki"_s << u"Bir"_s;
  QTest::newRow("1.015") << u"1.015"_s << u"Bir"_s << u"Bir"_s;
  QTest::newRow("123.455") << u"123.455"_s << u"YüzYirmiÜç"_s << u"KırkAltı"_s;
  // Four decimals.
  QTest::newRow("0.0049") << u"0.0049"_s << QString() << QString();
  QTest::newRow("0.0051") << u"0.0051"_s << QString() << u"Bir"_s;
}

void TestTextFunctions::amountInWords() {
  QFETCH(QString, amount);
  QFETCH(QString, lira);
  QFETCH(QString, kurus);
  // Compares the whole sentence, so the fixed texts and their blanks are checked in every row too.
  QCOMPARE(tarvglobals::AmountInWords(amountOf(amount)), inWords(lira, kurus));
}

void TestTextFunctions::emptyPartsKeepFixedTexts() {
  // A default-constructed Amount gives empty words on both sides, with the fixed texts still in
  // place.
  QCOMPARE(tarvglobals::AmountInWords(Amount()), u" TürkLirası  Kuruş"_s);
  QCOMPARE(tarvglobals::AmountInWords(amountOf(u"0.50"_s)), u" TürkLirası Elli Kuruş"_s);
  QCOMPARE(tarvglobals::AmountInWords(amountOf(u"1.00"_s)), u"Bir TürkLirası  Kuruş"_s);
  QCOMPARE(tarvglobals::AmountInWords(amountOf(u"1234.50"_s)),
           u"BinİkiYüzOtuzDört TürkLirası Elli Kuruş"_s);
}

void TestTextFunctions::negativeAmounts_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<bool>("fails");

  // Negative amounts down to -0.005 give the empty sentence. From -0.0051 on, the conversion
  // throws. The limit follows the kuruş rounding seen in the positive rows.
  QTest::newRow("-0.0001") << u"-0.0001"_s << false;
  QTest::newRow("-0.0049") << u"-0.0049"_s << false;
  QTest::newRow("-0.005") << u"-0.005"_s << false;
  QTest::newRow("-0.0051") << u"-0.0051"_s << true;
  QTest::newRow("-0.01") << u"-0.01"_s << true;
  QTest::newRow("-0.50") << u"-0.50"_s << true;
  QTest::newRow("-1.00") << u"-1.00"_s << true;
  QTest::newRow("-1000.00") << u"-1000.00"_s << true;
  QTest::newRow("-2147483647.00") << u"-2147483647.00"_s << true;
}

void TestTextFunctions::negativeAmounts() {
  QFETCH(QString, amount);
  QFETCH(bool, fails);
  const Amount a = amountOf(amount);
  // QVERIFY_THROWS_EXCEPTION fails the row if AmountInWords returns normally or throws some other
  // type.
  if (fails)
    QVERIFY_THROWS_EXCEPTION(frame::EConvertError, tarvglobals::AmountInWords(a));
  else
    QCOMPARE(tarvglobals::AmountInWords(a), inWords(QString(), QString()));
}

void TestTextFunctions::liraPartOutOfRange() {
  // Beyond the range of the lira part no words are made up; the conversion is refused.
  QVERIFY_THROWS_EXCEPTION(frame::EConvertError,
                           tarvglobals::AmountInWords(amountOf(u"2147483648.00"_s)));
  // Amounts far beyond the lira range at both ends, built directly from raw units, are refused
  // with the same exception.
  QVERIFY_THROWS_EXCEPTION(frame::EConvertError,
                           tarvglobals::AmountInWords(Amount::fromUnits(
                               std::numeric_limits<qint64>::max())));
  QVERIFY_THROWS_EXCEPTION(frame::EConvertError,
                           tarvglobals::AmountInWords(Amount::fromUnits(
                               std::numeric_limits<qint64>::min())));
}

// GroupInWords(group, value): group 0 spells the whole value, while a higher group spells only its
// own three digits and their scale word.
void TestTextFunctions::groupInWords_data() {
  QTest::addColumn<int>("group");
  QTest::addColumn<qint64>("value");
  QTest::addColumn<QString>("words");

  QTest::newRow("zero") << 0 << qint64(0) << QString();
  QTest::newRow("one") << 0 << qint64(1) << u"Bir"_s;
  QTest::newRow("thousand") << 0 << qint64(1000) << u"Bin"_s;
  // 5001 in group 1 keeps only the thousands digits, 5, and gives BeşBin. The trailing 1 belongs
  // to group 0 and is dropped.
  QTest::newRow("group 1 alone") << 1 << qint64(5001) << u"BeşBin"_s;
  QTest::newRow("group 1 of one thousand") << 1 << qint64(1999) << u"Bin"_s;
  // Groups that are all zero add nothing, not even their scale word: Trilyon is followed directly
  // by Bir.
  QTest::newRow("all-zero middle groups") << 0 << qint64(1000000000001) << u"BirTrilyonBir"_s;
  // The largest qint64, which reaches the Katrilyar scale, the highest one tested.
  QTest::newRow("largest")
      << 0 << std::numeric_limits<qint64>::max()
      << u"DokuzKatrilyarİkiYüzYirmiÜçKatrilyonÜçYüzYetmişİkiTrilyonOtuzAltıMilyar"
         u"SekizYüzElliDörtMilyonYediYüzYetmişBeşBinSekizYüzYedi"_s;
  QTest::newRow("one katrilyon") << 0 << qint64(1000000000000000) << u"BirKatrilyon"_s;
  // Group 2 of 1000 holds no digits, so the result is empty rather than a word for zero.
  QTest::newRow("group above the number") << 2 << qint64(1000) << QString();
}

void TestTextFunctions::groupInWords() {
  QFETCH(int, group);
  QFETCH(qint64, value);
  QFETCH(QString, words);
  QCOMPARE(tarvglobals::GroupInWords(group, value), words);
}

// Each negative value must throw whatever its magnitude, including the smallest qint64, whose
// magnitude has no positive counterpart in qint64.
void TestTextFunctions::groupInWordsOfNegativeThrows_data() {
  QTest::addColumn<qint64>("value");
  // The minus sign falls into group 0, into a higher group, or is the highest digit place.
  QTest::newRow("-1") << qint64(-1);
  QTest::newRow("-12") << qint64(-12);
  QTest::newRow("-100") << qint64(-100);
  QTest::newRow("-1000") << qint64(-1000);
  QTest::newRow("-123456") << qint64(-123456);
  QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

void TestTextFunctions::groupInWordsOfNegativeThrows() {
  QFETCH(qint64, value);
  QVERIFY_THROWS_EXCEPTION(frame::EConvertError, tarvglobals::GroupInWords(0, value));
}

// The expected text is always yyyy-MM-dd with Latin digits, whatever the default locale, and the
// time of day is dropped.
void TestTextFunctions::sqlDateText_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QDateTime>("value");
  QTest::addColumn<QString>("text");

  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);  // writes its own digits
  const QLocale german(QLocale::German, QLocale::Germany);
  const QDateTime march5(QDate(2012, 3, 5), QTime(0, 0));
  const QDateTime newYearsEve(QDate(1999, 12, 31), QTime(23, 59));
  const QDateTime early(QDate(987, 1, 2), QTime(12, 0));

  QTest::newRow("5 March 2012, Turkish") << turkish << march5 << u"2012-03-05"_s;
  QTest::newRow("31 Dec 1999 23:59, Turkish") << turkish << newYearsEve << u"1999-12-31"_s;
  QTest::newRow("5 March 2012, Arabic") << arabic << march5 << u"2012-03-05"_s;
  QTest::newRow("31 Dec 1999 23:59, German") << german << newYearsEve << u"1999-12-31"_s;
  // Year 987 is padded to four digits, so the text is 0987-01-02.
  QTest::newRow("three-digit year") << turkish << early << u"0987-01-02"_s;
  // The UTC value at 23:59:59 must keep its own date. Converting it to a zone ahead of UTC would
  // move the result to the 6th.
  QTest::newRow("UTC date-time") << turkish
                                 << QDateTime(QDate(2012, 3, 5), QTime(23, 59, 59), Qt::UTC)
                                 << u"2012-03-05"_s;
}

void TestTextFunctions::sqlDateText() {
  QFETCH(QLocale, locale);
  QFETCH(QDateTime, value);
  QFETCH(QString, text);
  // setDefault changes the locale for the whole process. cleanup() puts back the C locale so later
  // rows and tests do not inherit it.
  QLocale::setDefault(locale);
  QCOMPARE(tarvglobals::SqlDateText(value), text);
  // The QDate overload must agree with the QDateTime one for the same day.
  QCOMPARE(tarvglobals::SqlDateText(value.date()), text);
  // A length of 10 rules out locale digits and extra characters such as a time part.
  QCOMPARE(tarvglobals::SqlDateText(value).size(), 10);
}

// Invalid dates give an empty string rather than text.
void TestTextFunctions::sqlDateTextOfInvalidDate() {
  QVERIFY(tarvglobals::SqlDateText(QDate()).isEmpty());
  QVERIFY(tarvglobals::SqlDateText(QDateTime()).isEmpty());
}

// The report folder is the absolute folder of the running executable, without a trailing slash.
void TestTextFunctions::reportBaseDir() {
  const QString dir = tarvglobals::ReportBaseDir();
  QCOMPARE(dir, QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
  QVERIFY(!dir.endsWith(u'/'));
  // Appending '/' and the executable's file name to the folder must give an executable file, which
  // shows the folder is usable as a base for joined paths.
  QVERIFY(QFileInfo(dir + u'/' + QFileInfo(QCoreApplication::applicationFilePath()).fileName())
              .isExecutable());
}

// Runs after every test function, so a locale set by sqlDateText cannot change how later tests
// format numbers or dates.
void TestTextFunctions::cleanup() {
  QLocale::setDefault(QLocale::c());
}

// Creates a QCoreApplication without a GUI, which QCoreApplication::applicationFilePath in
// reportBaseDir needs.
QTEST_GUILESS_MAIN(TestTextFunctions)
#include "tst_textfunctions.moc"
