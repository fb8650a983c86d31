// Access accounts on a RADIUS server's database of its own character set: FreeRADIUS's schema in
// a latin1 and in a utf8mb4 database, on a second MariaDB server on a port of its own (the way
// a provider's RADIUS server stands beside the program's database), reached through a
// "host:port" server row. Creation and removal go through their windows; the rows are read
// back from that server.
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "boxrecorder.h"
#include "core/tarvglobals.h"
#include "customers/tarverisimradiusayarlari.h"
#include "customers/tarverisimsonladirma.h"
#include "privateserver.h"
#include "radiusserver.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using testsupport::PrivateServer;

static const QString kDone = QStringLiteral("Kullanıcı başarıyla oluşturulmuştur!");
static const QString kRemoved = QStringLiteral("Kullanıcı bilgileri silinmiştir!");

static QString notHeld(const QString &charset, const QString &characters, const char *advice) {
  return QStringLiteral("Radius sunucusunun veritabanı (%1) şu karakterleri saklayamıyor: %2. ").arg(charset, characters) +
         QString::fromUtf8(advice);
}
static const char *const kTyped = "Kullanıcı adını ya da şifreyi bu karakterler olmadan yazınız.";
static const char *const kTariff = "Tarifenin upload ve download limitlerini bu karakterler olmadan yazınız.";

class TestRadiusCharset : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  PrivateServer radiusHost{PrivateServer::Role::Other};
  QSqlDatabase radiusSession;
  QString radiusDb;
  int server = 0, customer = 0;

  // Creates the RADIUS database in `charset` on the second server and the business rows: a
  // server row naming it by "127.0.0.1:PORT", a customer with one subscription whose tariff
  // has the download limit `download`.
  void prepare(const QString &charset, const QString &download) {
    static int serial = 0;
    radiusDb = QStringLiteral("radius_%1_%2").arg(charset).arg(++serial);
    QString error;
    QVERIFY2(radiusHost.createRadiusDatabase(radiusDb, charset, &error), qPrintable(error));
    QCOMPARE(radiusValue("SELECT character_set_name FROM information_schema.columns WHERE table_schema = ? "
                         "AND table_name = 'radcheck' AND column_name = 'username'",
                         {radiusDb})
                 .toString(),
             charset);
    db->exec("INSERT INTO tarvradiusservers (servername, hostname, mysqldbname, mysqlserver, mysqlusername, "
             "mysqlpassword, radiusecretkey) VALUES ('Merkez', 'nas', ?, ?, ?, ?, 'testing123')",
             {radiusDb, radiusHost.params().address(), radiusHost.params().user, radiusHost.params().password});
    server = db->scalar("SELECT MAX(id) FROM tarvradiusservers").toInt();
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ayşe', 'Yılmaz')");
    customer = db->scalar("SELECT MAX(id) FROM tarvcustomers").toInt();
    db->exec("INSERT INTO tarvtarife (tarifeadi, uploadlimit, downloadlimit) VALUES ('Ev', '512K', ?)", {download});
    const int tariff = db->scalar("SELECT MAX(id) FROM tarvtarife").toInt();
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid) VALUES (?, ?)", {customer, tariff});
  }

  // Runs a statement on the second server; a failure fails the test.
  QSqlQuery radiusQuery(const QString &sql, const QVariantList &binds = {}) {
    QSqlQuery q(radiusSession);
    q.prepare(sql);
    for (const QVariant &b : binds)
      q.addBindValue(b);
    if (!q.exec())
      QTest::qFail(qPrintable(sql + ": " + q.lastError().text()), __FILE__, __LINE__);
    return q;
  }
  QVariant radiusValue(const QString &sql, const QVariantList &binds = {}) {
    QSqlQuery q = radiusQuery(sql, binds);
    return q.next() ? q.value(0) : QVariant();
  }
  void radiusExec(const QString &sql, const QVariantList &binds = {}) { radiusQuery(sql, binds); }
  // The table's rows as the second server holds them, with the user name's bytes in hex.
  QList<QVariantList> radRows(const char *table) {
    QSqlQuery q(radiusSession);
    q.exec(QStringLiteral("SELECT username, attribute, op, value, HEX(username) FROM `%1`.%2 ORDER BY id")
               .arg(radiusDb, QLatin1String(table)));
    QList<QVariantList> rows;
    while (q.next())
      rows << QVariantList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString()};
    return rows;
  }
  int localRows() { return db->scalar("SELECT COUNT(*) FROM tarvradiususers").toInt(); }

  // The bytes of `text` in the RADIUS database's character set, as HEX() shows them.
  static QString bytesIn(const QString &charset, const QString &text) {
    return QString::fromLatin1((charset == "latin1" ? text.toLatin1() : text.toUtf8()).toHex().toUpper());
  }

  void create(const QString &user, const QString &password) {
    Terisimradiusayarlari w;
    w.show();
    w.customerSearch->customerGrid->clickRow(0);
    w.userNameBox->setText(user);
    w.passwordBox->setText(password);
    w.serverChoice->chooseIndex(0);
    w.simultaneousLogins->setValue(2);
    w.createButton->click();
  }
  void remove(const QString &user) {
    Terisimsonladirma w;
    w.show();
    QCOMPARE(w.accessAccounts->fieldByName("username").asString(), user);
    w.endButton->click();
  }

private Q_SLOTS:
  void initTestCase() {
    QString error;
    QVERIFY2(radiusHost.start(&error), qPrintable(error));
    QVERIFY(radiusHost.port() != testsupport::serverParams().port);
    QVERIFY_THROWS_NO_EXCEPTION(radiusSession = testsupport::openSession("radiusHost", QString(), radiusHost.params()));
  }
  void init() {
    setUp();
    tarvglobals::currentuser = QStringLiteral("operatör");
  }
  void cleanup() {
    tearDown();
    if (!radiusDb.isEmpty())
      QSqlQuery(radiusSession).exec(QStringLiteral("DROP DATABASE `%1`").arg(radiusDb));
    radiusDb.clear();
  }

  // An account whose every value the database holds is stored exactly, character for character
  // and in the database's own bytes, a FreeRADIUS on that database accepts its login, and the
  // removal takes its rows and nothing else: a name the database's comparison takes for it
  // (its capitals) stays. A value with characters the database cannot hold is refused, naming
  // them, before anything is written on either database.
  void anAccountInTheDatabasesCharacterSet_data() {
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("download");   // the tariff's download limit
    QTest::addColumn<QString>("refusal");    // empty: created
    for (const char *charset : {"latin1", "utf8mb4"}) {
      const QString cs = QString::fromLatin1(charset);
      const bool latin1 = cs == "latin1";
      QTest::addRow("%s, ascii", charset) << cs << "ali" << "gizli" << "4M" << "";
      QTest::addRow("%s, ö and ü", charset) << cs << "öztürk" << "gülümsö" << "4M" << "";
      QTest::addRow("%s, ş ı ğ in the name", charset)
          << cs << "şıkdağ" << "gizli" << "4M" << (latin1 ? notHeld(cs, "ş, ı, ğ", kTyped) : QString());
      QTest::addRow("%s, ş in the password", charset)
          << cs << "ali" << "şifre" << "4M" << (latin1 ? notHeld(cs, "ş", kTyped) : QString());
      // The server's latin1 is the Windows code page: it holds the euro sign, and the program
      // takes the server's word for what it holds.
      QTest::addRow("%s, € in the password", charset) << cs << "ali" << "€ürö" << "4M" << "";
      QTest::addRow("%s, İ in the tariff's limit", charset)
          << cs << "ali" << "gizli" << "4Mİ" << (latin1 ? notHeld(cs, "İ", kTariff) : QString());
    }
  }
  void anAccountInTheDatabasesCharacterSet() {
    QFETCH(QString, charset);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, download);
    QFETCH(QString, refusal);
    prepare(charset, download);

    create(user, password);
    if (!refusal.isEmpty()) {
      QCOMPARE(boxes->texts(), QStringList{refusal});
      QCOMPARE(localRows(), 0);
      QVERIFY(radRows("radcheck").isEmpty());
      QVERIFY(radRows("radreply").isEmpty());
      return;
    }
    QCOMPARE(boxes->texts(), QStringList{kDone});
    QCOMPARE(db->scalar("SELECT username FROM tarvradiususers").toString(), user);
    const QString bytes = bytesIn(charset, user);
    QCOMPARE(radRows("radcheck"), (QList<QVariantList>{{user, "Cleartext-Password", ":=", password, bytes},
                                                        {user, "Simultaneous-Use", ":=", "2", bytes}}));
    QCOMPARE(radRows("radreply"), (QList<QVariantList>{{user, "Mikrotik-Rate-Limit", ":=", "512K/" + download, bytes}}));

    // The same name in capitals, written meanwhile by another program: the database takes it
    // for this one, the removal does not.
    const QString other = user.toUpper();
    radiusExec(QStringLiteral("INSERT INTO `%1`.radcheck (username, attribute, op, value) VALUES (?, "
                              "'Simultaneous-Use', ':=', '1')").arg(radiusDb),
               {other});
    radiusExec(QStringLiteral("INSERT INTO `%1`.radreply (username, attribute, op, value) VALUES (?, "
                              "'Mikrotik-Rate-Limit', ':=', '1M/1M')").arg(radiusDb),
               {other});
    boxes->clear();
    remove(user);
    QCOMPARE(boxes->texts().last(), kRemoved);
    QCOMPARE(localRows(), 0);
    const QString otherBytes = bytesIn(charset, other);
    QCOMPARE(radRows("radcheck"), (QList<QVariantList>{{other, "Simultaneous-Use", ":=", "1", otherBytes}}));
    QCOMPARE(radRows("radreply"), (QList<QVariantList>{{other, "Mikrotik-Rate-Limit", ":=", "1M/1M", otherBytes}}));
  }

  // A FreeRADIUS reading the second server's database accepts the accounts the program created
  // there, until they are removed.
  void aRealRadiusServerAcceptsTheLogin_data() {
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::newRow("latin1, ascii") << "latin1" << "ali" << "gizli";
    QTest::newRow("latin1, ö and ü") << "latin1" << "öztürk" << "gülümsö";
    QTest::newRow("utf8mb4, ascii") << "utf8mb4" << "ali" << "gizli";
    QTest::newRow("utf8mb4, ö and ü") << "utf8mb4" << "öztürk" << "gülümsö";
    QTest::newRow("utf8mb4, ş ı ğ") << "utf8mb4" << "şıkdağ" << "ışığım";
  }
  void aRealRadiusServerAcceptsTheLogin() {
    QFETCH(QString, charset);
    QFETCH(QString, user);
    QFETCH(QString, password);
    prepare(charset, "4M");
    testsupport::RadiusServer radius(radiusDb, radiusHost.params());
    QString error;
    QVERIFY2(radius.start(&error), qPrintable(error.right(500)));

    create(user, password);
    QCOMPARE(boxes->texts(), QStringList{kDone});
    const auto accepted = radius.authenticate(user, password);
    QVERIFY2(accepted.accepted, qPrintable(accepted.output));
    QVERIFY(accepted.output.contains("Mikrotik-Rate-Limit = \"512K/4M\""));
    QVERIFY(!radius.authenticate(user, password + "x").accepted);
    remove(user);
    QCOMPARE(boxes->texts().last(), kRemoved);
    QVERIFY(!radius.authenticate(user, password).accepted);
  }

  // A database without FreeRADIUS's tables has no columns to take the character set from: the
  // creation stops at the connection step with nothing written.
  void aDatabaseWithoutTheRadiusTablesWritesNothing() {
    prepare("latin1", "4M");
    radiusExec(QStringLiteral("DROP TABLE `%1`.radreply").arg(radiusDb));
    create("ali", "gizli");
    QCOMPARE(boxes->texts(),
             (QStringList{"ESqlError error raised, with message : Radius sunucusunun veritabanında radreply.username "
                          "metin sütunu bulunamadı; veritabanına FreeRADIUS'un SQL şeması yüklenmiş olmalı.",
                          "Radius MySQL hatası oluştu."}));
    QCOMPARE(localRows(), 0);
    QVERIFY(radRows("radcheck").isEmpty());
  }

  // An account whose name a latin1 database cannot hold has no rows there: converted, its name
  // would be another one ("??kda?"), whose rows the removal leaves alone.
  void removalOfANameTheDatabaseCannotHoldTakesNoOtherRows() {
    prepare("latin1", "4M");
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'şıkdağ', ?)",
             {customer, server});
    radiusExec(QStringLiteral("INSERT INTO `%1`.radcheck (username, attribute, op, value) VALUES ('??kda?', "
                              "'Simultaneous-Use', ':=', '1')").arg(radiusDb));
    radiusExec(QStringLiteral("INSERT INTO `%1`.radreply (username, attribute, op, value) VALUES ('??kda?', "
                              "'Mikrotik-Rate-Limit', ':=', '1M/1M')").arg(radiusDb));
    remove("şıkdağ");
    QCOMPARE(boxes->texts(), (QStringList{"Kullanıcının erişimini silmek istediğinize emin misiniz?", kRemoved}));
    QCOMPARE(localRows(), 0);
    QCOMPARE(radRows("radcheck").size(), 1);
    QCOMPARE(radRows("radreply").size(), 1);
  }
};

QTEST_MAIN(TestRadiusCharset)
#include "tst_radiuscharset.moc"
