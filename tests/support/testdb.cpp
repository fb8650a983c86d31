/*
 * Gives each test a database of its own on the test server and helpers to query it, and turns
 * every failed statement into a std::runtime_error through fail(). A TestDatabase keeps two named
 * Qt connections: an admin session without a database, which creates and drops the test database
 * and any RADIUS databases, and the test's session on its database, which run() queries through.
 * The destructor closes the test session first, drops the databases over the admin session, and
 * then removes that session.
 */
#include "testdb.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <stdexcept>

#include "core/tarvglobals.h"
#include "db/schema.h"

namespace testsupport {

const char *const kRadiusSchemaFile = "/etc/freeradius/3.0/mods-config/sql/main/mysql/schema.sql";

namespace {

// Atomic, so every TestDatabase in the process gets its own number even when they are made on
// different threads.
std::atomic<int> counter{0};

[[noreturn]] void fail(const QString &what, const QSqlError &e)
{
  // The server's own text is preferred; the driver's text fills in when the server gave none, as
  // on a failed connection.
  QString text = e.databaseText();
  if (text.isEmpty())
    text = e.text();
  throw std::runtime_error(QStringLiteral("%1: %2").arg(what, text).toStdString());
}


QSqlQuery run(QSqlDatabase db, const QString &sql, const QVariantList &binds)
{
  QSqlQuery q(db);
  // Numbers come back as strings, so DECIMAL values keep every digit instead of passing through
  // double.
  q.setNumericalPrecisionPolicy(QSql::HighPrecision);
  bool ok;
  // Without binds the statement runs as it stands; with binds it is prepared and the "?"
  // placeholders are filled in list order.
  if (binds.isEmpty()) {
    ok = q.exec(sql);
  } else {
    ok = q.prepare(sql);
    if (ok) {
      for (const QVariant &v : binds)
        q.addBindValue(v);
      ok = q.exec();
    }
  }
  if (!ok)
    fail(QStringLiteral("Statement failed (%1)").arg(sql), q.lastError());
  return q;
}

// The test's own session on its database: utf8mb4 with the Turkish collation, zero dates refused.
QSqlDatabase openTestSession(const QString &connectionName, const QString &database)
{
  QSqlDatabase db = openSession(connectionName, database);
  run(db, QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci"), {});
  // NULLIF turns an empty mode into NULL, which CONCAT_WS skips. An empty mode therefore gives
  // "NO_ZERO_DATE,NO_ZERO_IN_DATE" with no leading comma, and "STRICT_TRANS_TABLES" gives
  // "STRICT_TRANS_TABLES,NO_ZERO_DATE,NO_ZERO_IN_DATE".
  run(db,
      QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), "
                     "'NO_ZERO_DATE', 'NO_ZERO_IN_DATE')"),
      {});
  return db;
}

void closeAndRemove(const QString &connectionName)
{
  // Empty or unknown names are ignored, so cleanup can run on an object that was only partly
  // built.
  if (connectionName.isEmpty() || !QSqlDatabase::contains(connectionName))
    return;
  {
    // The handle lives in its own scope so that it is gone before removeDatabase(), which warns
    // while a handle still uses the connection.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connectionName);
}

// Splits a script of the MySQL client's kind into statements: a statement ends with the ";"
// that ends a line; comment lines ("#", "--") and blank lines are left out.
QStringList splitScript(const QString &script)
{
  QStringList statements;
  QString current;
  for (QString line : script.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
        trimmed.startsWith(QLatin1String("--")))
      continue;
    // Only a line that ends in ";" closes a statement, so a ";" inside a line does not split it.
    // For example, "CREATE TABLE t (\n  a int\n);" gives "CREATE TABLE t (\n  a int\n)".
    if (trimmed.endsWith(QLatin1Char(';'))) {
      current += trimmed.chopped(1);
      statements << current.trimmed();
      current.clear();
    } else {
      current += line + QLatin1Char('\n');
    }
  }
  // A last statement with no closing ";" is still kept.
  if (!current.trimmed().isEmpty())
    statements << current.trimmed();
  return statements;
}

} // namespace

QSqlDatabase openSession(const QString &connectionName, const QString &database, const ServerParams &server)
{
  const ServerParams &p = server;
  // An empty user means the test environment was never set.
  if (p.user.isEmpty())
    throw std::runtime_error("TARVOLO_TEST_USER is not set: run the tests with scripts/test.sh");
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
  db.setHostName(p.host);
  db.setPort(p.port);
  db.setUserName(p.user);
  db.setPassword(p.password);
  if (!database.isEmpty())
    db.setDatabaseName(database);
  if (!db.open()) {
    const QSqlError e = db.lastError();
    // The handle is released before removeDatabase(), and only then is the saved error thrown.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    fail(QStringLiteral("Connecting to the test server as %1@%2").arg(p.user, p.host), e);
  }
  QSqlQuery names(db);
  if (!names.exec(QStringLiteral("SET NAMES utf8mb4")))
    fail(QStringLiteral("SET NAMES utf8mb4"), names.lastError());
  return db;
}

void asOtherOperator(const QString &database, const QStringList &statements)
{
  // The fixed name allows one such session at a time. It is opened and removed within each call,
  // so every list runs in a fresh session apart from the test's own.
  const QString name = QStringLiteral("otherOperator");
  {
    QSqlDatabase db = openSession(name, database);
    for (const QString &sql : statements) {
      QSqlQuery q(db);
      if (!q.exec(sql)) {
        // The error is saved, then the query, handle and connection are released before the throw,
        // so the name is free for the next call.
        const QSqlError e = q.lastError();
        q = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        fail(sql, e);
      }
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

QString ServerParams::address() const
{
  return QStringLiteral("%1:%2").arg(host).arg(port);
}

ServerParams serverParams()
{
  ServerParams p;
  p.host = qEnvironmentVariable("TARVOLO_TEST_HOST", QStringLiteral("127.0.0.1"));
  p.user = qEnvironmentVariable("TARVOLO_TEST_USER");
  p.password = qEnvironmentVariable("TARVOLO_TEST_PASSWORD");
  // TARVOLO_TEST_PORT comes first, then MYSQL_TCP_PORT, then 3306. A value that is not a number
  // gives port 0.
  QString port = qEnvironmentVariable("TARVOLO_TEST_PORT");
  if (port.isEmpty())
    port = qEnvironmentVariable("MYSQL_TCP_PORT", QStringLiteral("3306"));
  p.port = port.toInt();
  return p;
}

TestDatabase::TestDatabase(Schema schema)
{
  const int n = ++counter;
  // For example, pid 4711 and the third database give tarvt_4711_3, with connections
  // tarvt_4711_3_admin and tarvt_4711_3_db.
  const QString base = QStringLiteral("tarvt_%1_%2").arg(QCoreApplication::applicationPid()).arg(n);
  name_ = base;
  adminConnection_ = base + QStringLiteral("_admin");
  connection_ = base + QStringLiteral("_db");

  // The admin session opens outside the try block; if it fails, nothing has been made yet that
  // would need undoing.
  QSqlDatabase admin = openSession(adminConnection_, QString());
  try {
    // A name left behind by an aborted run of an earlier process with the same pid.
    run(admin, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name_), {});
    run(admin,
        QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci")
            .arg(name_),
        {});
    QSqlDatabase db = openTestSession(connection_, name_);
    // Only Schema::Latest runs the migrations; any other value leaves the database empty.
    if (schema == Schema::Latest)
      db::migrate(db);
  } catch (...) {
    // This undoes a half-built database: the test session is closed, the database is dropped with
    // its error ignored, and the admin handle is released before its connection is removed. The
    // original exception is then thrown again.
    closeAndRemove(connection_);
    {
      QSqlDatabase a = QSqlDatabase::database(adminConnection_, false);
      QSqlQuery(a).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name_));
    }
    admin = QSqlDatabase();
    closeAndRemove(adminConnection_);
    throw;
  }
}

TestDatabase::~TestDatabase()
{
  closeAndRemove(connection_);
  {
    QSqlDatabase admin = QSqlDatabase::database(adminConnection_, false);
    // When the admin session is no longer open, the databases stay on the server. A failed drop is
    // only warned about, so the destructor never throws.
    if (admin.isOpen()) {
      QSqlQuery q(admin);
      for (const QString &extra : extraDatabases_)
        if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(extra)))
          qWarning("Dropping test database %s failed: %s", qPrintable(extra),
                   qPrintable(q.lastError().text()));
      if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name_)))
        qWarning("Dropping test database %s failed: %s", qPrintable(name_),
                 qPrintable(q.lastError().text()));
    }
  }
  closeAndRemove(adminConnection_);
}

void TestDatabase::reconnect()
{
  // Both connections are removed and opened again under the same names, so db() afterwards returns
  // the new session.
  closeAndRemove(connection_);
  closeAndRemove(adminConnection_);
  openSession(adminConnection_, QString());
  openTestSession(connection_, name_);
}

QSqlDatabase TestDatabase::db() const
{
  // false: no connection is opened here; the handle is the one the constructor or reconnect()
  // opened.
  return QSqlDatabase::database(connection_, false);
}

void TestDatabase::exec(const QString &sql, const QVariantList &binds)
{
  run(db(), sql, binds);
}

QVariant TestDatabase::scalar(const QString &sql, const QVariantList &binds)
{
  QSqlQuery q = run(db(), sql, binds);
  // Only the first column of the first row is returned; with no row the result is an invalid
  // QVariant.
  return q.next() ? q.value(0) : QVariant();
}

QList<QVariantList> TestDatabase::rows(const QString &sql, const QVariantList &binds)
{
  QSqlQuery q = run(db(), sql, binds);
  QList<QVariantList> result;
  while (q.next()) {
    QVariantList row;
    const int columns = q.record().count();
    row.reserve(columns);
    for (int i = 0; i < columns; ++i)
      row << q.value(i);
    result << row;
  }
  return result;
}

qint64 TestDatabase::idOf(const QString &table, const QString &column, const QVariant &value)
{
  // LIMIT 2 is enough to tell one row from several.
  const QList<QVariantList> found =
      rows(QStringLiteral("SELECT id FROM `%1` WHERE `%2` = ? LIMIT 2").arg(table, column), {value});
  if (found.size() != 1)
    throw std::runtime_error(QStringLiteral("%1 rows of %2 have %3 = '%4', not one")
                                 .arg(found.size() == 0 ? QStringLiteral("No") : QStringLiteral("Several"), table, column,
                                      value.toString())
                                 .toStdString());
  return found.first().first().toLongLong();
}

QList<qint64> TestDatabase::ids(const QString &table)
{
  constexpr int most = 1000;
  // One row more than the limit is read, so that a table holding more than 1000 rows can be
  // detected.
  const QList<QVariantList> found = rows(QStringLiteral("SELECT id FROM `%1` ORDER BY id LIMIT %2").arg(table).arg(most + 1));
  if (found.size() > most)
    throw std::runtime_error(QStringLiteral("%1 holds more than %2 rows").arg(table).arg(most).toStdString());
  QList<qint64> result;
  for (const QVariantList &row : found)
    result << row.first().toLongLong();
  return result;
}

qint64 TestDatabase::lastInsertId()
{
  return scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toLongLong();
}

qint64 TestDatabase::nextGeneratedId(qint64 largest)
{
  const qint64 step = scalar(QStringLiteral("SELECT @@SESSION.auto_increment_increment")).toLongLong();
  const qint64 offset = scalar(QStringLiteral("SELECT @@SESSION.auto_increment_offset")).toLongLong();
  if (largest < offset)
    return offset;
  // This rounds up to the next value of the server's id sequence. For example, step 3, offset 2
  // and largest 7 give 2 + ((7 - 2) / 3 + 1) * 3 = 8, and largest 1 gives 2.
  return offset + ((largest - offset) / step + 1) * step;
}

int TestDatabase::openTransactions(qint64 session)
{
  // The count is 0 when the session has no open InnoDB transaction.
  return scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_mysql_thread_id = ?"),
                {session})
      .toInt();
}

void TestDatabase::setGlobals() const
{
  // Host, user and password come from the environment, not from this object's sessions; only the
  // database name is this test's own.
  const ServerParams p = serverParams();
  tarvglobals::dbhost = p.host;
  tarvglobals::dbuser = p.user;
  tarvglobals::dbpassword = p.password;
  tarvglobals::dbname = name_;
}

QString TestDatabase::createRadiusDatabase()
{
  QFile file(QString::fromLatin1(kRadiusSchemaFile));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw std::runtime_error(
        QStringLiteral("FreeRADIUS schema %1 cannot be read (package freeradius-mysql)")
            .arg(file.fileName())
            .toStdString());
  const QStringList statements = splitScript(QString::fromUtf8(file.readAll()));

  // For example, the first RADIUS database of tarvt_4711_3 is tarvt_4711_3_rad1; any leftover with
  // that name is dropped first.
  const QString radius = QStringLiteral("%1_rad%2").arg(name_).arg(extraDatabases_.size() + 1);
  QSqlDatabase admin = QSqlDatabase::database(adminConnection_, false);
  run(admin, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(radius), {});
  run(admin, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(radius), {});
  // The name is recorded before the schema loads, so the destructor drops the database even when
  // loading throws.
  extraDatabases_ << radius;

  // Loading uses a connection of its own, which is removed whether the load succeeds or fails.
  const QString connectionName = radius + QStringLiteral("_load");
  try {
    QSqlDatabase rdb = openSession(connectionName, radius);
    for (const QString &statement : statements)
      run(rdb, statement, {});
  } catch (...) {
    closeAndRemove(connectionName);
    throw;
  }
  closeAndRemove(connectionName);
  return radius;
}

} // namespace testsupport
