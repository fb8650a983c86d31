// Servers on their own host and port: the address forms a `mysqlserver` setting takes, the
// program's own connection with and without a port in tarvolo.conf, and a RADIUS server's
// database, which without a port is looked for on 3306 whatever port the program's own
// server uses.
//
// The process's default port (MYSQL_TCP_PORT, read by the client library once) is pointed at
// a port where nothing listens before the first connection, so that a connection reaches the
// test server only through the port it names itself.
#include <QtTest>
#include <memory>

#include "boxrecorder.h"
#include "core/configuration.h"
#include "core/tarvglobals.h"
#include "customers/radiusserverdb.h"
#include "frame/connection.h"
#include "frame/errors.h"
#include "frame/window.h"
#include "testdb.h"

using namespace frame;
using testsupport::TestDatabase;

class TestServerAddress : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> db;

private Q_SLOTS:
  void initTestCase() {
    // The test server's port stays known to the test support; the library's default goes to
    // the discard port, where nothing listens here.
    const QByteArray port = qgetenv("MYSQL_TCP_PORT");
    QVERIFY2(!port.isEmpty(), "run the tests with scripts/test.sh");
    if (qEnvironmentVariableIsEmpty("TARVOLO_TEST_PORT"))
      qputenv("TARVOLO_TEST_PORT", port);
    qputenv("MYSQL_TCP_PORT", "9");
    db = std::make_unique<TestDatabase>();
  }
  void cleanupTestCase() { db.reset(); }

  void addressForms_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("host alone") << "radius.example.net" << "radius.example.net" << 0;
    QTest::newRow("host and port") << "10.0.0.5:3306" << "10.0.0.5" << 3306;
    QTest::newRow("blanks around") << " db.local : 3310 " << "db.local" << 3310;
    QTest::newRow("v6 with port") << "[fd00::5]:3307" << "fd00::5" << 3307;
    QTest::newRow("v6 in brackets") << "[::1]" << "::1" << 0;
    QTest::newRow("v6 bare") << "fd00::5" << "fd00::5" << 0;
    QTest::newRow("empty") << "" << "" << 0;
  }
  void addressForms() {
    QFETCH(QString, address);
    const ServerAddress a = parseServerAddress(address);
    QTEST(a.host, "host");
    QTEST(a.port, "port");
  }

  void addressesRefused_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("port not a number") << "db.local:abc";
    QTest::newRow("port empty") << "db.local:";
    QTest::newRow("port zero") << "db.local:0";
    QTest::newRow("port too large") << "db.local:65536";
    QTest::newRow("bracket not closed") << "[fd00::5:3306";
    QTest::newRow("text after bracket") << "[fd00::5]3306";
  }
  void addressesRefused() {
    QFETCH(QString, address);
    Connection c(nullptr, QStringLiteral("refused"));
    try {
      c.setServerAddress(address);
      QFAIL("the address was taken");
    } catch (const EConvertError &e) {
      QVERIFY2(e.message().contains(QStringLiteral("geçerli bir sunucu adresi değil")), qPrintable(e.message()));
    }
  }

  // tarvolo.conf's mysqlserver with a port reaches the server there; without one the client
  // library's default applies, as it did before ports could be given.
  void theProgramsConnectionTakesThePortOfItsFile_data() {
    QTest::addColumn<bool>("withPort");
    QTest::addColumn<bool>("reached");
    QTest::newRow("host:port") << true << true;
    QTest::newRow("host alone, default port") << false << false;
  }
  void theProgramsConnectionTakesThePortOfItsFile() {
    QFETCH(bool, withPort);
    QFETCH(bool, reached);
    const auto p = testsupport::serverParams();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tarvolo.conf"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[General]\nmysqlserver=%1\nmysqlusername=%2\nmysqlpassword=%3\nmysqldbname=%4\n")
                .arg(withPort ? p.address() : p.host, p.user, p.password, db->name())
                .toUtf8());
    f.close();
    tarvglobals::reset();
    core::readConfiguration(path);
    QCOMPARE(tarvglobals::dbhost, withPort ? p.address() : p.host);
    Connection c(nullptr, QStringLiteral("program"));
    bool connected = false;
    try {
      ApplyConnectionSettings(c);
      connected = c.scalar(QStringLiteral("SELECT DATABASE()")).toString() == db->name();
    } catch (const ESqlError &) {
    }
    QCOMPARE(connected, reached);
  }

  // A RADIUS server row with a port is reached there; without one the connection goes to 3306,
  // not to the default port of the process.
  void aRadiusServerRowNamesItsPort() {
    const auto p = testsupport::serverParams();
    const QString radius = db->createRadiusDatabase();
    RadiusServerSettings s;
    s.found = true;
    s.mysqlusername = p.user;
    s.mysqlpassword = p.password;
    s.mysqldbname = radius;
    Connection c(nullptr, QStringLiteral("radius"));

    s.mysqlserver = p.address();
    QVERIFY_THROWS_NO_EXCEPTION(connectRadiusServer(c, s));
    QCOMPARE(c.port(), p.port);
    QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM radcheck")).toInt(), 0);

    s.mysqlserver = p.host;
    QVERIFY_THROWS_EXCEPTION(ESqlError, connectRadiusServer(c, s));
    QCOMPARE(c.port(), kDefaultRadiusPort);
  }
};

QTEST_MAIN(TestServerAddress)
#include "tst_serveraddress.moc"
