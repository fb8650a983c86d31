#include "core/tarvglobals.h"

#include "frame/connection.h"
#include "frame/errors.h"

#include <QCoreApplication>
#include <QStringView>

#include <cmath>
#include <limits>

namespace tarvglobals {

QString dbhost;
QString dbuser;
QString dbpassword;
QString dbname;
bool loginok = false;
QString currentuser;
qint32 kdvrate = 0;
qint32 oivrate = 0;

void reset() {
  dbhost.clear();
  dbuser.clear();
  dbpassword.clear();
  dbname.clear();
  loginok = false;
  currentuser.clear();
  kdvrate = 0;
  oivrate = 0;
}

QString SqlDateText(const QDate &value) {
  if (!value.isValid())
    return QString();
  // Built digit by digit so that no regional setting can change separators or digits.
  return QStringLiteral("%1-%2-%3")
      .arg(value.year(), 4, 10, QChar(u'0'))
      .arg(value.month(), 2, 10, QChar(u'0'))
      .arg(value.day(), 2, 10, QChar(u'0'));
}

QString SqlDateText(const QDateTime &value) {
  return SqlDateText(value.date());
}

namespace {

// The word tables; index 0 is the empty text in each.
constexpr const char16_t *kBirler[10] = {
    u"", u"Bir", u"İki", u"Üç", u"Dört", u"Beş", u"Altı", u"Yedi", u"Sekiz", u"Dokuz"};
constexpr const char16_t *kOnlar[10] = {
    u"", u"On", u"Yirmi", u"Otuz", u"Kırk", u"Elli", u"Altmış", u"Yetmiş", u"Seksen", u"Doksan"};
constexpr const char16_t *kYuzler[10] = {
    u"", u"Yüz", u"İkiYüz", u"ÜçYüz", u"DörtYüz", u"BeşYüz", u"AltıYüz", u"YediYüz", u"SekizYüz",
    u"DokuzYüz"};
constexpr const char16_t *kBasamaklar[7] = {
    u"", u"Bin", u"Milyon", u"Milyar", u"Trilyon", u"Katrilyon", u"Katrilyar"};

// One character of the written number as a digit; anything else (the minus sign of a negative
// number) is a conversion error.
int digitAt(const QString &digits, qsizetype index) {
  const QChar c = digits.at(index);
  if (c < u'0' || c > u'9')
    throw frame::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
  return c.unicode() - u'0';
}

} // namespace

QString GroupInWords(int group, qint64 value) {
  QString digits = QString::number(value);
  if (const qsizetype rest = digits.size() % 3)
    digits.prepend(QString(3 - rest, QChar(u'0')));
  const qsizetype groups = digits.size() / 3;
  if (group < 0 || group >= groups)
    return QString();

  const qsizetype first = digits.size() - 3 * (group + 1);
  const int h = digitAt(digits, first);
  const int t = digitAt(digits, first + 1);
  const int o = digitAt(digits, first + 2);

  QString words = QString::fromUtf16(kYuzler[h]);
  words += QStringView(kOnlar[t]);
  words += QStringView(kBirler[o]);
  const QString name = words.isEmpty() ? QString() : QString::fromUtf16(kBasamaklar[group]);
  // One thousand reads "Bin", not "BirBin".
  if (group == 1 && words == u"Bir")
    words.clear();
  if (group + 1 < groups)
    words.prepend(GroupInWords(group + 1, value));
  return words + name;
}

QString AmountInWords(const frame::Amount &amount) {
  // The lira and kuruş parts come from the amount as an x87 80-bit extended number (64-bit
  // significand), rounded to nearest, ties to even, at each step. Amounts with three or more
  // decimals depend on this: 12.345 is held slightly above its decimal value and gives 35
  // kuruş, 12.355 slightly below and also gives 35.
  static_assert(std::numeric_limits<long double>::digits == 64,
                "long double must be the x87 80-bit extended format");
  const long double value = static_cast<long double>(amount.units()) / 10000.0L;
  const long double whole = std::trunc(value);
  if (whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
    throw frame::EConvertError(
        QStringLiteral("%1 is too large to be written in words").arg(amount.toString(2)));
  const auto lira = static_cast<qint32>(whole);

  const long double hundredths = (value - whole) * 100.0L;  // the difference is exact
  // The rounding mode is the default one (to nearest, ties to even) throughout the program.
  const auto kurus = static_cast<qint32>(std::nearbyint(hundredths));

  return GroupInWords(0, lira) + QStringLiteral(" TürkLirası ") + GroupInWords(0, kurus) +
         QStringLiteral(" Kuruş");
}

QString ReportBaseDir() {
  return QCoreApplication::applicationDirPath();
}

} // namespace tarvglobals

void ApplyConnectionSettings(frame::Connection &c) {
  c.setServerAddress(tarvglobals::dbhost);
  c.setDatabaseName(tarvglobals::dbname);
  c.setUser(tarvglobals::dbuser);
  c.setPassword(tarvglobals::dbpassword);
  // A refusal here is the window's connection that cannot be made, with the message it has.
  try {
    c.connect();
  } catch (const frame::ESqlError &e) {
    throw frame::EConnectError(e.message());
  }
}
