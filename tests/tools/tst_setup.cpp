// Setting up a database for the program: schema, first operator and tarvolo.conf, through the
// functions of tarvolo-setup and through the tool itself.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/configuration.h"
#include "core/operatorpassword.h"
#include "core/setupdb.h"
#include "core/tarvglobals.h"
#include "db/schema.h"
#include "frame/connection.h"
#include "frame/errors.h"
#include "testdb.h"

using testsupport::Schema;
using testsupport::TestDatabase;
namespace setup = core::setup;

namespace {

const QStringList kRights = {"ayarlar", "cari", "kasa", "stok", "banka", "fatura", "sorun", "erisim"};

// Fills the settings in the order host, user, password, database, taking the first three from the
// test server and only the database name from the caller.
setup::ServerSettings settingsFor(const QString &database) {
  const testsupport::ServerParams p = testsupport::serverParams();
  return {p.host, p.user, p.password, database};
}

// Expected mode of the written file. The checks below mask out ReadUser and WriteUser first,
// because on Unix Qt reports them alongside the owner bits for the owner's own files, so the
// comparison is about owner, group and other only.
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

// Each test builds its own TestDatabase in `db`. The `cleanup` slot runs after every test function
// and destroys it, so no test sees another's tables or rows.
class TestSetup : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> db;

  // The test's database name, with the database itself dropped: set-up has to create it.
  // TestDatabase still drops it at the end.
  QString missingDatabase() {
    // Schema::None gives an empty database under a fresh name. Dropping it right away leaves a
    // name that prepareDatabase has to create itself.
    db = std::make_unique<TestDatabase>(Schema::None);
    db->exec(QString("DROP DATABASE `%1`").arg(db->name()));
    return db->name();
  }

  static int scalarInt(frame::Connection &c, const QString &sql, const QVariantList &binds = {}) {
    return c.scalar(sql, binds).toInt();
  }

private Q_SLOTS:
  // Called by QtTest after each test function, whether it passed or not. Resetting `db` drops that
  // test's database.
  void cleanup() { db.reset(); }

  void createsDatabaseSchemaAndFirstOperator() {
    const setup::ServerSettings s = settingsFor(missingDatabase());
    // The connection starts unconnected; prepareDatabase receives the settings and works through
    // it.
    frame::Connection c(nullptr, "SetupTest");
    try {
      setup::prepareDatabase(c, s);
      QSqlDatabase d = c.database();
      QCOMPARE(db::schemaVersion(d), db::latestSchemaVersion());
      // The created database must carry the utf8mb4_turkish_ci collation, read back from
      // information_schema.
      QCOMPARE(c.scalar("SELECT DEFAULT_COLLATION_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?",
                        {s.database})
                   .toString(),
               QStringLiteral("utf8mb4_turkish_ci"));

      QVERIFY(setup::createFirstOperator(c, "yönetici", " gizli şifre", "yönetici"));
      QCOMPARE(scalarInt(c, "SELECT COUNT(*) FROM tarvusers"), 1);
      QCOMPARE(core::password::verify(c.scalar("SELECT password FROM tarvusers WHERE username = ?",
                                              {QString("yönetici")}).toString(),
                                     " gizli şifre"),
               core::password::Check::Right);
      // Every rights column listed in kRights must hold "Y" for the first operator.
      for (const QString &r : kRights)
        QCOMPARE(c.scalar(QString("SELECT %1 FROM tarvusers").arg(r)).toString(), QStringLiteral("Y"));
      // The digest is kept so the second run below can be shown to leave it untouched.
      const QString digest = c.scalar("SELECT password FROM tarvusers").toString();
      QVERIFY(setup::createTaxRatesRow(c));
      // Only the first call creates the tax-rates row and returns true; the second returns false
      // and the count stays at 1.
      QVERIFY(!setup::createTaxRatesRow(c));   // the one row is kept as it is
      QCOMPARE(scalarInt(c, "SELECT COUNT(*) FROM tarvvergiler"), 1);

      // A second run migrates nothing and leaves the operator alone.
      setup::prepareDatabase(c, s);
      QVERIFY(!setup::createFirstOperator(c, "baska", "parola", "baska"));
      QCOMPARE(scalarInt(c, "SELECT COUNT(*) FROM tarvusers"), 1);
      QCOMPARE(c.scalar("SELECT password FROM tarvusers").toString(), digest);
      QCOMPARE(c.scalar("SELECT username FROM tarvusers").toString(), QStringLiteral("yönetici"));
      // The row count in tarvschemaversion still equals the latest version, so the second run
      // added no version rows.
      QCOMPARE(scalarInt(c, "SELECT COUNT(*) FROM tarvschemaversion"), db::latestSchemaVersion());
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
  }

  void noOperatorWhereUsersExist() {
    // The default schema, so tarvusers exists before set-up runs.
    db = std::make_unique<TestDatabase>();
    // Only the user name and password are set. The check at 105 expects "N" in the ayarlar column,
    // so that value is left as the table gives it.
    db->exec("INSERT INTO tarvusers (username, password) VALUES ('ali', md5('x'))");
    frame::Connection c(nullptr, "SetupTest");
    try {
      setup::prepareDatabase(c, settingsFor(db->name()));
      QVERIFY(!setup::createFirstOperator(c, "admin", "parola", "admin"));
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
    // Checked through `db` after the set-up connection's scope, showing that createFirstOperator
    // neither added a user nor changed the existing one.
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvusers").toInt(), 1);
    QCOMPARE(db->scalar("SELECT ayarlar FROM tarvusers").toString(), QStringLiteral("N"));
  }

  void databaseNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "tarvolo" << true;
    QTest::newRow("digits and _") << "tarvolo_2024" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("backquote") << "a`b" << false;
    QTest::newRow("statement") << "x; DROP DATABASE y" << false;
    QTest::newRow("dot") << "a.b" << false;
    // 65 characters, one over the 64-character limit MariaDB sets for database names.
    QTest::newRow("too long") << QString(65, 'a') << false;
  }

  void databaseNames() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(setup::validDatabaseName(name), valid);
    if (!valid) {
      frame::Connection c(nullptr, "SetupTest");
      QVERIFY_THROWS_EXCEPTION(frame::Error, setup::prepareDatabase(c, settingsFor(name)));
      QVERIFY(!c.connected());
    }
  }

  // Two 16-character passwords must differ, and the first must be letters and digits only.
  void randomPasswords() {
    const QString a = setup::randomPassword(16), b = setup::randomPassword(16);
    QCOMPARE(a.size(), 16);
    QVERIFY(a != b);
    static const QRegularExpression alnum("^[A-Za-z0-9]+$");
    QVERIFY(alnum.match(a).hasMatch());
  }

  void configurationFile_data() {
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << "s3cret";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks around") << "  in blanks ";
    QTest::newRow("quoted") << "\"quoted\"";
    QTest::newRow("single quoted") << "'x'";
    QTest::newRow("equals and semicolon") << "a=b;c";
    QTest::newRow("turkish") << "şifreĞİ";
  }

  void configurationFile() {
    QFETCH(QString, password);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("tarvolo.conf");
    // An earlier file readable by everyone is replaced by one for the owner only.
    {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("[General]\nmysqlserver=old\n");
      old.close();
      QVERIFY(old.setPermissions(old.permissions() | QFile::ReadOther | QFile::ReadGroup));
    }
    try {
      setup::writeConfiguration(path, {"127.0.0.1", "tarvolo", password, "tarvolo"});
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
    QCOMPARE(QFile(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser), kOwnerOnly);
    // Hidden is included, so a leftover temporary or backup file, even one named with a leading
    // dot, would also fail this check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tarvolo.conf"});

    // Globals are cleared before reading, so the values compared come from this file. They are
    // cleared again afterwards so later tests start clean.
    tarvglobals::reset();
    core::readConfiguration(path);
    QCOMPARE(tarvglobals::dbhost, QStringLiteral("127.0.0.1"));
    QCOMPARE(tarvglobals::dbuser, QStringLiteral("tarvolo"));
    QCOMPARE(tarvglobals::dbpassword, password);
    QCOMPARE(tarvglobals::dbname, QStringLiteral("tarvolo"));
    tarvglobals::reset();
  }

  void lineBreakIsRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath("tarvolo.conf");
    QVERIFY_THROWS_EXCEPTION(frame::Error, setup::writeConfiguration(path, {"h", "u", "a\nb", "d"}));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
  }

  // With --admin-user the tool changes the schema as the administrator through the socket,
  // and the program's user needs to do no more than read and write rows.
  void toolMigratesAsTheAdministrator() {
    // The tool is expected one directory above the test binary.
    const QString tool = QCoreApplication::applicationDirPath() + "/../tarvolo-setup";
    const QString socket = qEnvironmentVariable("TARVOLO_TEST_ADMIN_SOCKET");
    const QString adminUser = qEnvironmentVariable("TARVOLO_TEST_ADMIN_USER");
    // Without the built tool or an administrator socket in the environment, the test is skipped
    // rather than failed.
    if (!QFile::exists(tool) || socket.isEmpty())
      QSKIP("needs tarvolo-setup beside the tests and the test server's socket");
    const QString database = missingDatabase();
    const QString rowsUser = database + "_rows", rowsPassword = setup::randomPassword(16);
    const auto admin = [&](const QString &sql) {
      QProcess p;
      // --no-defaults keeps local option files out, and the administrator logs in through the
      // socket with no password. The lambda reports success only when the client finishes within
      // 30 seconds with exit code 0.
      p.start("mariadb", {"--no-defaults", "--socket=" + socket, "--user=" + adminUser, "-e", sql});
      return p.waitForFinished(30000) && p.exitCode() == 0;
    };
    // The rows user is created before its database exists and gets only SELECT, INSERT, UPDATE and
    // DELETE on it.
    QVERIFY(admin(QString("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'; GRANT SELECT, INSERT, UPDATE, DELETE "
                          "ON `%3`.* TO '%1'@'127.0.0.1'")
                      .arg(rowsUser, rowsPassword, database)));
    // The destructor drops the rows user even when a failed QVERIFY or QCOMPARE returns early from
    // this test function.
    struct DropUser {
      std::function<bool(const QString &)> admin;
      QString user;
      ~DropUser() { admin(QString("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(user)); }
    } dropUser{admin, rowsUser};

    QTemporaryDir dir;
    const QString conf = dir.filePath("tarvolo.conf");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVOLO_DB_PASSWORD", rowsPassword);
    env.insert("TARVOLO_ADMIN_USER", "operator1");
    env.insert("TARVOLO_ADMIN_PASSWORD", "ilk şifre");
    // Lets the tool's client library find the same socket that the mariadb calls above use.
    env.insert("MYSQL_UNIX_PORT", socket);
    const QStringList args = {"--host", "127.0.0.1", "--user", rowsUser, "--database", database, "--conf", conf};
    // Extra options come before the common ones. A run that does not finish within 60 seconds
    // counts as -1; otherwise the tool's exit code is returned.
    const auto run = [&](const QStringList &extra, QString *out = nullptr) {
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(tool, extra + args);
      if (!p.waitForFinished(60000))
        return -1;
      if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
      return p.exitCode();
    };

    // Alone, the program's user cannot create the database.
    QCOMPARE(run({}), 1);
    // The failed run must not have written tarvolo.conf.
    QVERIFY(!QFile::exists(conf));
    QString out;
    // The first successful run creates the operator and prints its name. The second run, on an
    // existing database, must succeed without printing it again.
    QCOMPARE(run({"--admin-user", adminUser}, &out), 0);
    QVERIFY2(out.contains("First operator created: user name operator1"), qPrintable(out));
    QCOMPARE(run({"--admin-user", adminUser}, &out), 0);   // an existing database: migrated again, kept
    QVERIFY(!out.contains("First operator"));

    tarvglobals::reset();
    core::readConfiguration(conf);
    QCOMPARE(tarvglobals::dbuser, rowsUser);
    QCOMPARE(tarvglobals::dbpassword, rowsPassword);
    tarvglobals::reset();
    // Connects as the rows user with the password that the conf file recorded.
    frame::Connection c(nullptr, "SetupRowsUser");
    c.setHostName("127.0.0.1");
    c.setUser(rowsUser);
    c.setPassword(rowsPassword);
    c.setDatabaseName(database);
    try {
      QCOMPARE(scalarInt(c, "SELECT MAX(version) FROM tarvschemaversion"), db::latestSchemaVersion());
      QCOMPARE(core::password::verify(c.scalar("SELECT password FROM tarvusers WHERE username = 'operator1'").toString(),
                                     "ilk şifre"),
               core::password::Check::Right);
      // Writing rows is allowed for the rows user.
      c.execute("UPDATE tarvvergiler SET kdvorani = 18");
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }
    // Schema changes fail for the rows user, which shows that the tool ran them as the
    // administrator.
    QVERIFY_THROWS_EXCEPTION(frame::ESqlError, c.execute("CREATE TABLE tarvbaska (id INT)"));
    QVERIFY_THROWS_EXCEPTION(frame::ESqlError, c.execute("ALTER TABLE tarvusers ADD COLUMN baska INT"));
  }

  // The tool itself: the password from the environment only, the operator's password printed
  // once, the file beside where it was asked for.
  void toolRun() {
    const QString tool = QCoreApplication::applicationDirPath() + "/../tarvolo-setup";
    if (!QFile::exists(tool))
      QSKIP("tarvolo-setup is not built beside the tests");
    // Here the test server's own user creates the database, so it needs rights beyond rows.
    const setup::ServerSettings s = settingsFor(missingDatabase());
    QTemporaryDir dir;
    const QString conf = dir.filePath("tarvolo.conf");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVOLO_DB_PASSWORD", s.password);
    env.insert("TARVOLO_ADMIN_USER", "operator1");
    // With no operator password in the environment, the tool has to generate one and print it.
    env.remove("TARVOLO_ADMIN_PASSWORD");
    const QStringList args = {"--host", s.host, "--user", s.user, "--database", s.database, "--conf", conf};
    const auto run = [&](QString &out) {
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(tool, args);
      if (!p.waitForFinished(60000))
        return -1;
      out = QString::fromUtf8(p.readAllStandardOutput());
      if (p.exitCode() != 0)
        qWarning("%s", p.readAllStandardError().constData());
      return p.exitCode();
    };

    QString first, second;
    QCOMPARE(run(first), 0);
    // Captures the 16 non-blank characters printed after "password ".
    static const QRegularExpression printed("password (\\S{16})\\b");
    const QRegularExpressionMatch m = printed.match(first);
    QVERIFY2(m.hasMatch(), qPrintable(first));
    QCOMPARE(run(second), 0);
    // The second run must not print that password again.
    QVERIFY2(!second.contains(m.captured(1)), qPrintable(second));

    QCOMPARE(QFile(conf).permissions() & ~(QFile::ReadUser | QFile::WriteUser), kOwnerOnly);
    tarvglobals::reset();
    core::readConfiguration(conf);
    QCOMPARE(tarvglobals::dbname, s.database);
    QCOMPARE(tarvglobals::dbpassword, s.password);
    tarvglobals::reset();
    frame::Connection c(nullptr, "SetupTest");
    c.setHostName(s.host);
    c.setUser(s.user);
    c.setPassword(s.password);
    c.setDatabaseName(s.database);
    try {
      // The printed password must verify against the stored digest, and exactly one user may
      // exist.
      QCOMPARE(core::password::verify(c.scalar("SELECT password FROM tarvusers WHERE username = ?",
                                              {QString("operator1")}).toString(),
                                     m.captured(1)),
               core::password::Check::Right);
      QCOMPARE(scalarInt(c, "SELECT COUNT(*) FROM tarvusers"), 1);
    } catch (const std::exception &e) {
      QFAIL(e.what());
    }

    // A wrong password: an error on stderr and exit code 1, the file left as it was.
    const QByteArray before = [&] {
      QFile f(conf);
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    // Appending "x" makes the database password wrong for the third run.
    env.insert("TARVOLO_DB_PASSWORD", s.password + "x");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(tool, args);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    // Errors go to stderr prefixed with the tool's name, with exit code 1, and the existing file's
    // bytes must stay the same.
    QVERIFY(p.readAllStandardError().startsWith("tarvolo-setup: "));
    QFile f(conf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
  }
};

// Runs the tests under a QCoreApplication, which applicationDirPath needs to find the tool.
QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
