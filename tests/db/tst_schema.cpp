// The business database's schema: the migration runner, the tables the windows rely on,
// and the test database support itself.
#include <QtTest>

#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <stdexcept>

#include "db/schema.h"
#include "testdb.h"

using testsupport::Schema;
using testsupport::TestDatabase;

// Creates a test database inside a test function; a failure becomes a QFAIL there.
#define MAKE_DB(var, ...)                                                                    \
  std::unique_ptr<TestDatabase> var;                                                         \
  try {                                                                                      \
    var = std::make_unique<TestDatabase>(__VA_ARGS__);                                       \
  } catch (const std::exception &e) {                                                        \
    QFAIL(e.what());                                                                         \
  }

// Each test function builds its own TestDatabase through MAKE_DB. Schema::None gives a database at
// version 0 with no migrations; without it the database is already migrated to the latest version.
class TestSchema : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void migrateRecordsLatestVersion();
  void secondMigrateDoesNothing();
  void failedMigrationThrowsWithServerText();
  void tables_data();
  void tables();
  void invoiceNumbersMigrationKeepsOlderInvoices();
  void movementInvoiceNumbersMigrationKeepsTheirValues();
  void uniqueLoginAndAccountNames_data();
  void uniqueLoginAndAccountNames();
  void newUserHasEveryRightDenied();
  void decimalsAreExact_data();
  void decimalsAreExact();
  void stockCardIdTypedOrGenerated();
  void turkishCollation_data();
  void turkishCollation();
  void sessionRefusesZeroDate();
  void radiusDatabase();
};

// From version 0, one migrate reaches the latest version. tarvschemaversion then has as many
// applied rows as the latest version number.
void TestSchema::migrateRecordsLatestVersion()
{
  MAKE_DB(t, Schema::None);
  QSqlDatabase db = t->db();
  QVERIFY(db::latestSchemaVersion() >= 1);
  QCOMPARE(db::schemaVersion(db), 0);

  QVERIFY_THROWS_NO_EXCEPTION(db::migrate(db));
  QCOMPARE(db::schemaVersion(db), db::latestSchemaVersion());
  QCOMPARE(t->scalar("SELECT COUNT(*) FROM tarvschemaversion WHERE applied IS NOT NULL").toInt(),
           db::latestSchemaVersion());
}

// On a database already at the latest version, migrate adds no version rows and no tables.
void TestSchema::secondMigrateDoesNothing()
{
  MAKE_DB(t);
  QSqlDatabase db = t->db();
  QCOMPARE(db::schemaVersion(db), db::latestSchemaVersion());
  const QString countTables = QStringLiteral(
      "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()");
  const int tables = t->scalar(countTables).toInt();
  const int versions = t->scalar("SELECT COUNT(*) FROM tarvschemaversion").toInt();

  QVERIFY_THROWS_NO_EXCEPTION(db::migrate(db));
  QCOMPARE(t->scalar("SELECT COUNT(*) FROM tarvschemaversion").toInt(), versions);
  QCOMPARE(t->scalar(countTables).toInt(), tables);
  QCOMPARE(db::schemaVersion(db), db::latestSchemaVersion());
}

// A table that already exists under tarvtarife makes the first migration fail. The runtime_error
// carries the server's text, and the version stays 0, so a failed migration records nothing.
void TestSchema::failedMigrationThrowsWithServerText()
{
  MAKE_DB(t, Schema::None);
  t->exec("CREATE TABLE tarvtarife (x INT)");
  QSqlDatabase db = t->db();
  QString message;
  // Only runtime_error is caught; any other exception leaves the test.
  try {
    db::migrate(db);
  } catch (const std::runtime_error &e) {
    message = QString::fromUtf8(e.what());
  }
  QVERIFY2(message.contains("already exists"), qPrintable(message));
  QCOMPARE(db::schemaVersion(db), 0);
}

// Every table with exactly its columns; "name:type" also checks the column's type where the
// windows depend on it (text lengths they accept, amounts with four decimals).
void TestSchema::tables_data()
{
  QTest::addColumn<QString>("table");
  QTest::addColumn<QString>("columns");
  const QString money = QStringLiteral("decimal(19,4)");
  // The data tag is the table name, so a failure names the table.
  auto row = [](const char *table, const QString &columns) {
    QTest::newRow(table) << QString::fromLatin1(table) << columns;
  };
  row("tarvtarife", "id:bigint(20) tarifeadi:varchar(30) tarifeno:varchar(10) "
                    "uploadlimit:varchar(10) downloadlimit:varchar(10) fiyat:" + money +
                        " kotagigabyte:smallint(6) aciklama:varchar(200)");
  // A bare name such as id checks only that the column exists, not its type.
  row("tarvvergiler", "id kdvorani:int(11) oivorani:int(11)");
  row("tarvhizmetturleri", "id hizmetadi hizmetbedeli:" + money);
  row("tarvradiusservers", "id servername hostname mysqldbname mysqlserver mysqlusername "
                           "mysqlpassword radiusecretkey");
  row("tarvindirimturleri", "id indirimadi:varchar(40) aciklama:varchar(50) tutar:" + money +
                                " kacay:smallint(6) tarifeid:bigint(20)");
  row("tarvilaveturleri", "id ilaveadi:varchar(40) aciklama:varchar(50) tutar:" + money +
                              " kacay:smallint(6) tarifeid:bigint(20)");
  row("tarvusers", "id username password:varchar(255) fullname ayarlar cari kasa stok banka "
                   "fatura sorun erisim");
  row("tarvcustomers", "id:bigint(20) musteritipi adi:varchar(50) soyadi:varchar(50) "
                       "unvani:varchar(100) adres:varchar(250) tcno:varchar(50) "
                       "vergidairesi:varchar(50) verginumarasi:varchar(50) "
                       "telefon:varchar(30) eposta:varchar(100)");
  row("tarvmusteriyetkili", "id carihesapid yetkisi adi soyadi tcno telefon");
  row("tarvaboneler", "id carihesapid tarifeid baslangictarihi:date sonhesapbitis "
                      "baslatankullanici");
  row("tarvradiususers", "id musteriid username password tarifeid radiusserverid "
                         "tarih:datetime islemkullaniciadi islemkullaniciid");
  row("tarvfaturalar", "id tarih:date carihesapid faturano:bigint(20) hizmetid stokid adet "
                       "tutar:" + money + " aciklama turu");
  row("tarvfaturanolari", "id faturano:bigint(20)");
  row("tarvradiusclaims", "id radiusserverid:bigint(20) foldedname:binary(32) username:varchar(64) islem "
                          "localid:bigint(20) radcheckids:text radreplyids:text tarih:datetime "
                          "guncellemetarihi:datetime islemkullaniciadi");
  row("tarvbankalar", "id bankaadi subeadi hesapno aciklama sondurum:" + money);
  row("tarvcarihareket", "id tarih:date carihesapid:bigint(20) hareketturu:varchar(10) "
                         "aciklama:varchar(30) borcalacak:varchar(10) tutar:" + money +
                             " faturano:varchar(20) evrakno:varchar(20) bankaid faturanosayi:decimal(20,0)");
  row("tarvkasahareket", "id tarih:date hareketturu borcalacak evrakno:varchar(20) aciklama "
                         "tutar:" + money);
  row("tarvbankahareket", "id bankaid tarih:date hareketturu borcalacak evrakno:varchar(20) "
                          "aciklama tutar:" + money);
  row("tarvhataturleri", "id hataturuadi");
  row("tarvhatalistesi", "id carihesapid tarih hataturuid kimsorumlu aciklama:text "
                         "musterinotu:text durum");
  row("tarvstokkart", "id urunadi:varchar(30) aciklama:varchar(20) barkod:varchar(30) birim "
                      "sondurum:" + money);
  row("tarvstokhareket", "id urunid tarih gelengiden aciklama:text miktar:" + money +
                             " kimekimdenid");
}

// Checks the engine and the Turkish collation of the table and of each text column, that id is
// auto_increment, that every listed column exists with its type where one is given, that there are
// no others, and that the primary key is id alone.
void TestSchema::tables()
{
  QFETCH(QString, table);
  QFETCH(QString, columns);
  MAKE_DB(t);

  const QList<QVariantList> info = t->rows(
      "SELECT engine, table_collation FROM information_schema.tables "
      "WHERE table_schema = DATABASE() AND table_name = ?",
      {table});
  QCOMPARE(info.size(), 1);
  QCOMPARE(info[0][0].toString(), QStringLiteral("InnoDB"));
  QCOMPARE(info[0][1].toString(), QStringLiteral("utf8mb4_turkish_ci"));

  // Column name to column_type, as the server reports it, e.g. decimal(19,4).
  QMap<QString, QString> actual;
  const QList<QVariantList> cols = t->rows(
      "SELECT column_name, column_type, collation_name, extra FROM information_schema.columns "
      "WHERE table_schema = DATABASE() AND table_name = ?",
      {table});
  for (const QVariantList &c : cols) {
    actual.insert(c[0].toString(), c[1].toString());
    // Numeric and date columns have no collation and are skipped.
    if (!c[2].isNull())
      QCOMPARE(c[2].toString(), QStringLiteral("utf8mb4_turkish_ci"));
    if (c[0].toString() == QLatin1String("id"))
      QCOMPARE(c[3].toString(), QStringLiteral("auto_increment"));
  }

  QStringList expectedNames;
  for (const QString &spec : columns.split(' ', Qt::SkipEmptyParts)) {
    // For "fiyat:decimal(19,4)" the name is fiyat and the type decimal(19,4); for "id" the type is
    // empty.
    const QString name = spec.section(':', 0, 0);
    const QString type = spec.section(':', 1);
    expectedNames << name;
    QVERIFY2(actual.contains(name), qPrintable(table + "." + name + " is missing"));
    if (!type.isEmpty())
      QCOMPARE(actual.value(name), type);
  }
  // The map's keys come back sorted but the specs are in schema order, so both lists are sorted
  // before they are compared.
  QStringList actualNames = actual.keys();
  actualNames.sort();
  expectedNames.sort();
  QCOMPARE(actualNames, expectedNames);

  // With id alone in the primary key, GROUP_CONCAT returns just "id"; a key over two columns would
  // give "id,x".
  const QVariant key = t->scalar(
      "SELECT GROUP_CONCAT(column_name) FROM information_schema.key_column_usage "
      "WHERE table_schema = DATABASE() AND table_name = ? AND constraint_name = 'PRIMARY'",
      {table});
  QCOMPARE(key.toString(), QStringLiteral("id"));
}

// The table of the numbers that invoices hold is filled from the invoices already saved; a
// database where two of them share a number migrates, and both stay as they are.
void TestSchema::invoiceNumbersMigrationKeepsOlderInvoices()
{
  // The database is turned back to version 3 by dropping the tables of version 4 and later and
  // deleting their version rows, so migrate runs those steps over existing invoices.
  MAKE_DB(t);
  QSqlDatabase db = t->db();
  // The database as it was before the table of numbers (and the migrations after it).
  t->exec("DROP TABLE tarvfaturanolari");
  t->exec("DROP TABLE tarvradiusclaims");
  t->exec("DELETE FROM tarvschemaversion WHERE version >= 4");
  // Number 7 appears three times, across dates and kinds; 8 once; 9 only on a hizmet line; and one
  // row has no number.
  t->exec("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, tutar, turu) VALUES "
          "('2026-03-05', 1, 7, 10, 'hizmet'), ('2026-03-05', 1, 7, 11.8, 'fatura'), "
          "('2026-03-07', 2, 7, 5.9, 'fatura'), ('2026-03-06', 2, 8, 23.6, 'fatura'), "
          "('2026-03-06', 2, 9, 10, 'hizmet'), ('2026-03-06', 2, NULL, 1, 'fatura')");
  QVERIFY_THROWS_NO_EXCEPTION(db::migrate(db));
  QCOMPARE(db::schemaVersion(db), db::latestSchemaVersion());
  QStringList held;
  // Expected 7, 8, 9: duplicates collapse to one row and the NULL number is not held.
  for (const QVariantList &r : t->rows("SELECT faturano FROM tarvfaturanolari ORDER BY faturano"))
    held << r[0].toString();
  // 9 is held only by a line row whose save stopped before its header: held too.
  QCOMPARE(held, (QStringList{"7", "8", "9"}));
  // All six invoice rows survive the migration unchanged in count.
  QCOMPARE(t->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 6);
  QString message;
  try {
    // A second 7 is refused, so the filled table keeps its numbers unique.
    t->exec("INSERT INTO tarvfaturanolari (faturano) VALUES (7)");
  } catch (const std::runtime_error &e) {
    message = QString::fromUtf8(e.what());
  }
  QVERIFY2(message.contains("Duplicate entry"), qPrintable(message));
}

// Movements saved while the whole number of their invoice number was a computed column keep
// the value it gave them once the program writes that column; the column keeps its index and
// stays out of SELECT *.
void TestSchema::movementInvoiceNumbersMigrationKeepsTheirValues()
{
  // Turns the database back to version 4, with faturanosayi restored as the old virtual, invisible
  // column computed from the trimmed text, together with its index.
  MAKE_DB(t);
  QSqlDatabase db = t->db();
  // The table as it was before: the number computed from the text.
  t->exec("ALTER TABLE tarvcarihareket DROP KEY ix_tarvcarihareket_faturanosayi, DROP COLUMN faturanosayi");
  t->exec("ALTER TABLE tarvcarihareket ADD COLUMN faturanosayi DECIMAL(20,0) AS (CASE WHEN TRIM(faturano) "
          "REGEXP '^[-+]?[0-9]+$' THEN CAST(TRIM(faturano) AS DECIMAL(20,0)) END) VIRTUAL INVISIBLE, "
          "ADD KEY ix_tarvcarihareket_faturanosayi (faturanosayi)");
  t->exec("DROP TABLE tarvradiusclaims"); // the migration after it
  t->exec("DELETE FROM tarvschemaversion WHERE version >= 5");
  // Leading zeros, a sign, surrounding spaces, a negative, twenty digits, empty, blank, letters
  // and a decimal point.
  const QStringList texts{"7", "007", "+7", " 7 ", "-3", "99999999999999999999", "", " ", "7a", "7.5", "abc"};
  for (const QString &text : texts)
    t->exec("INSERT INTO tarvcarihareket (carihesapid, faturano) VALUES (1, ?)", {text});
  t->exec("INSERT INTO tarvcarihareket (carihesapid, faturano) VALUES (1, NULL)");
  QVERIFY_THROWS_NO_EXCEPTION(db::migrate(db));
  QCOMPARE(db::schemaVersion(db), db::latestSchemaVersion());

  QStringList values;
  for (const QVariantList &r : t->rows("SELECT IFNULL(faturano, 'NULL'), IFNULL(CAST(faturanosayi AS CHAR), 'NULL') "
                                       "FROM tarvcarihareket ORDER BY id"))
    values << r[0].toString() + "|" + r[1].toString();
  // Each text that is a whole number once trimmed keeps its value ("007", "+7" and " 7 " give 7;
  // twenty nines fit decimal(20,0)). Every other text, and NULL, gives NULL.
  QCOMPARE(values, (QStringList{"7|7", "007|7", "+7|7", " 7 |7", "-3|-3", "99999999999999999999|99999999999999999999",
                                "|NULL", " |NULL", "7a|NULL", "7.5|NULL", "abc|NULL", "NULL|NULL"}));
  const QList<QVariantList> column = t->rows(
      "SELECT is_generated, extra FROM information_schema.columns "
      "WHERE table_schema = DATABASE() AND table_name = 'tarvcarihareket' AND column_name = 'faturanosayi'");
  // NEVER: the column is now a plain stored column written by the program. INVISIBLE keeps it out
  // of SELECT *.
  QCOMPARE(column, (QList<QVariantList>{{"NEVER", "INVISIBLE"}}));
  // The index survives and still covers that column alone.
  QCOMPARE(t->scalar("SELECT GROUP_CONCAT(column_name) FROM information_schema.statistics WHERE table_schema = "
                     "DATABASE() AND table_name = 'tarvcarihareket' AND index_name = 'ix_tarvcarihareket_faturanosayi'")
               .toString(),
           QStringLiteral("faturanosayi"));
}

// Each row's statement runs with first and then with second, and the second must be refused.
void TestSchema::uniqueLoginAndAccountNames_data()
{
  QTest::addColumn<QString>("insert");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  const QString users = QStringLiteral(
      "INSERT INTO tarvusers (username, password, fullname) VALUES (?, md5('x'), 'Ali Veli')");
  const QString accounts = QStringLiteral(
      "INSERT INTO tarvradiususers (musteriid, username, password, tarifeid, radiusserverid, "
      "tarih, islemkullaniciadi, islemkullaniciid) VALUES (1, ?, '', 1, 1, now(), 'admin', 1)");
  QTest::newRow("login name") << users << "ali" << "ali";
  // Under utf8mb4_turkish_ci, İ is the capital of i, so "ALİ" is the same name as "ali".
  QTest::newRow("login name, other case") << users << "ali" << "ALİ";
  QTest::newRow("access account") << accounts << "abone1" << "abone1";
}

void TestSchema::uniqueLoginAndAccountNames()
{
  QFETCH(QString, insert);
  QFETCH(QString, first);
  QFETCH(QString, second);
  MAKE_DB(t);
  QVERIFY_THROWS_NO_EXCEPTION(t->exec(insert, {first}));
  QString message;
  try {
    t->exec(insert, {second});
  } catch (const std::runtime_error &e) {
    message = QString::fromUtf8(e.what());
  }
  QVERIFY2(message.contains("Duplicate entry"), qPrintable(message));
}

// A user inserted with only a name, password and full name gets N in all eight rights.
void TestSchema::newUserHasEveryRightDenied()
{
  MAKE_DB(t);
  t->exec("INSERT INTO tarvusers (username, password, fullname) VALUES (?, md5(?), ?)",
          {"ayse", "gizli", "Ayşe Yılmaz"});
  const QList<QVariantList> r = t->rows(
      "SELECT ayarlar, cari, kasa, stok, banka, fatura, sorun, erisim, password "
      "FROM tarvusers WHERE username = ?",
      {"ayse"});
  QCOMPARE(r.size(), 1);
  // The first eight selected columns are the rights; index 8 is the password.
  for (int i = 0; i < 8; ++i)
    QCOMPARE(r[0][i].toString(), QStringLiteral("N"));
  // The server's md5() and Qt's MD5 both give lowercase hex, so the stored hash equals the local
  // one.
  QCOMPARE(r[0][8].toString(),
           QString::fromLatin1(QCryptographicHash::hash("gizli", QCryptographicHash::Md5).toHex()));

  // A right holds more than one character, so that values such as " N" stay as stored.
  t->exec("UPDATE tarvusers SET cari = ' N', kasa = NULL WHERE username = ?", {"ayse"});
  QCOMPARE(t->scalar("SELECT cari FROM tarvusers WHERE username = 'ayse'").toString(),
           QStringLiteral(" N"));
  // A right may also be NULL.
  QVERIFY(t->scalar("SELECT kasa FROM tarvusers WHERE username = 'ayse'").isNull());
}

// Every amount column is decimal(19,4): four decimals and 15 digits before the point, so the bank
// balance uses all 15 digits and "2.5000" keeps its trailing zeros.
void TestSchema::decimalsAreExact_data()
{
  QTest::addColumn<QString>("table");
  QTest::addColumn<QString>("column");
  QTest::addColumn<QString>("value");
  QTest::newRow("movement amount") << "tarvcarihareket" << "tutar" << "1234.5678";
  QTest::newRow("tariff price") << "tarvtarife" << "fiyat" << "1234.5678";
  QTest::newRow("service amount") << "tarvhizmetturleri" << "hizmetbedeli" << "0.0001";
  QTest::newRow("invoice amount") << "tarvfaturalar" << "tutar" << "-98765.4321";
  QTest::newRow("bank balance") << "tarvbankalar" << "sondurum" << "922337203685477.5807";
  QTest::newRow("stock quantity") << "tarvstokhareket" << "miktar" << "2.5000";
}

void TestSchema::decimalsAreExact()
{
  QFETCH(QString, table);
  QFETCH(QString, column);
  QFETCH(QString, value);
  MAKE_DB(t);
  QVERIFY_THROWS_NO_EXCEPTION(
      t->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {value}));
  const QList<QVariantList> r = t->rows(QStringLiteral("SELECT %2 FROM %1").arg(table, column));
  QCOMPARE(r.size(), 1);
  // The value is compared as text, so any rounding or lost trailing zero would show.
  QCOMPARE(r[0][0].toString(), value);
}

void TestSchema::stockCardIdTypedOrGenerated()
{
  MAKE_DB(t);
  t->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (?, ?)", {500, "Modem"});
  t->exec("INSERT INTO tarvstokkart (urunadi) VALUES (?)", {"Kablo"});
  // The generated id follows the typed 500 (501 on a plain server).
  QCOMPARE(t->scalar("SELECT id FROM tarvstokkart WHERE urunadi = 'Kablo'").toLongLong(), t->nextGeneratedId(500));
  // A typed id that is already taken is refused.
  QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                           t->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (500, 'x')"));
}

void TestSchema::turkishCollation_data()
{
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<bool>("matches");
  QTest::newRow("İ is the capital of i") << "İSTANBUL" << "%istanbul%" << true;
  QTest::newRow("i is the small of İ") << "istanbul" << "%İSTANBUL%" << true;
  QTest::newRow("I is the capital of ı") << "ISPARTA" << "%ısparta%" << true;
  QTest::newRow("I is not the capital of i") << "ISPARTA" << "%isparta%" << false;
  QTest::newRow("ı is not i") << "kırmızı" << "%kirmizi%" << false;
  QTest::newRow("Ç Ğ Ö Ş Ü") << "ÇAĞRI ÖZÜŞ" << "%çağrı özüş%" << true;
}

void TestSchema::turkishCollation()
{
  QFETCH(QString, stored);
  QFETCH(QString, pattern);
  QFETCH(bool, matches);
  MAKE_DB(t);
  t->exec("INSERT INTO tarvcustomers (adi) VALUES (?)", {stored});
  // The Turkish letters are read back exactly as stored.
  QCOMPARE(t->scalar("SELECT adi FROM tarvcustomers").toString(), stored);
  QCOMPARE(t->scalar("SELECT COUNT(*) FROM tarvcustomers WHERE adi LIKE ?", {pattern}).toInt(),
           matches ? 1 : 0);
}

// The session refuses a date of all zeros and a date with day zero. A bound QDate is stored and
// read back as the same date.
void TestSchema::sessionRefusesZeroDate()
{
  MAKE_DB(t);
  QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                           t->exec("INSERT INTO tarvkasahareket (tarih) VALUES ('0000-00-00')"));
  QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                           t->exec("INSERT INTO tarvkasahareket (tarih) VALUES ('2024-05-00')"));
  t->exec("INSERT INTO tarvkasahareket (tarih) VALUES (?)", {QDate(2024, 2, 29)});
  QCOMPARE(t->scalar("SELECT tarih FROM tarvkasahareket").toDate(), QDate(2024, 2, 29));
}

// Each call gives a new database name holding radcheck and radreply, which accept rows through the
// name in backquotes. When the inner TestDatabase goes, both databases go with it.
void TestSchema::radiusDatabase()
{
  // The outer database outlives the inner one, so it can look for the dropped databases
  // afterwards.
  MAKE_DB(outer);
  QString first, second;
  {
    MAKE_DB(t);
    try {
      first = t->createRadiusDatabase();
      second = t->createRadiusDatabase();
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
    QVERIFY(first != second);
    for (const QString &rad : {first, second}) {
      const int tables = t->scalar("SELECT COUNT(*) FROM information_schema.tables "
                                   "WHERE table_schema = ? AND table_name IN ('radcheck', 'radreply')",
                                   {rad})
                             .toInt();
      QCOMPARE(tables, 2);
    }
    t->exec(QStringLiteral("INSERT INTO `%1`.radcheck (username, attribute, op, value) "
                           "VALUES (?, 'Cleartext-Password', ':=', ?)")
                .arg(first),
            {"abone1", "secret"});
    QCOMPARE(t->scalar(QStringLiteral("SELECT value FROM `%1`.radcheck WHERE username = ?")
                           .arg(first),
                       {"abone1"})
                 .toString(),
             QStringLiteral("secret"));
  }
  // Dropped with the test database that created them.
  QCOMPARE(outer->scalar("SELECT COUNT(*) FROM information_schema.schemata "
                         "WHERE schema_name IN (?, ?)",
                         {first, second})
               .toInt(),
           0);
}

// Runs without a GUI application, since these tests open no window.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
