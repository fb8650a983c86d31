#pragma once
// A database of a test's own on the test server that scripts/test.sh starts: created with a
// unique name, brought to the latest schema, and dropped again when the object goes out of
// scope. Failures throw std::runtime_error with the server's text; inside a test function
// wrap calls in QVERIFY_THROWS_NO_EXCEPTION or catch and QFAIL, since an exception that
// leaves a test function ends the whole test binary.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace testsupport {

// The server the tests use, from TARVOLO_TEST_HOST (default "127.0.0.1"), TARVOLO_TEST_USER
// and TARVOLO_TEST_PASSWORD; its port from TARVOLO_TEST_PORT, else MYSQL_TCP_PORT (which is
// also the client library's default port for connections that name none).
struct ServerParams {
  QString host, user, password;
  int port = 0;
  // "host:port" of the test server, as a RADIUS server row's or tarvolo.conf's mysqlserver
  // names it (a RADIUS row without a port means 3306).
  QString address() const;
};
ServerParams serverParams();

// A session of its own on `server` (the test server unless named), as `connectionName`, in
// `database` where one is named, with utf8mb4 as its character set: what a second operator,
// a RADIUS host or a lock holder does beside the window under test. Throws std::runtime_error
// with the server's text when it cannot connect; the caller removes it
// (QSqlDatabase::removeDatabase) when done.
QSqlDatabase openSession(const QString &connectionName, const QString &database = QString(),
                         const ServerParams &server = serverParams());

// What a second operator does while a window stays open: runs `statements` (binds as "?" in
// none of them) one by one on a session of its own in `database`, each committed as it runs,
// then closes the session. Throws std::runtime_error with the server's text.
void asOtherOperator(const QString &database, const QStringList &statements);

// FreeRADIUS's own SQL schema for MySQL (package freeradius-mysql).
extern const char *const kRadiusSchemaFile;

// Latest: the schema of db::migrate. None: an empty database.
enum class Schema { Latest, None };

class TestDatabase {
public:
  explicit TestDatabase(Schema schema = Schema::Latest);
  ~TestDatabase();
  TestDatabase(const TestDatabase &) = delete;
  TestDatabase &operator=(const TestDatabase &) = delete;

  // The database's name, e.g. "tarvt_1234_1".
  QString name() const { return name_; }
  // The test's own connection to the database: utf8mb4 with the Turkish collation, and a
  // sql_mode that refuses zero dates.
  QSqlDatabase db() const;

  // Runs one statement on db(); binds are positional ("?"). Throws on failure.
  void exec(const QString &sql, const QVariantList &binds = {});
  // The first column of the first row; a null value when there is no row.
  QVariant scalar(const QString &sql, const QVariantList &binds = {});
  // Every row; decimals come back as their exact text.
  QList<QVariantList> rows(const QString &sql, const QVariantList &binds = {});

  // The ids rows got, as the server gave them: tests never assume 1, 2, 3, since a server may
  // step auto-increment ids by more than 1 from another offset (a node of a Galera cluster
  // steps by the cluster's size). `table` and `column` are names the test writes.
  // The id of the one row of `table` whose `column` holds `value`; throws unless exactly one does.
  qint64 idOf(const QString &table, const QString &column, const QVariant &value);
  // The ids of every row of `table` in the order they were written (ascending), at most 1,000
  // (a fixture's rows); throws when there are more.
  QList<qint64> ids(const QString &table);
  // The id the last single-row insert of db() got (LAST_INSERT_ID()).
  qint64 lastInsertId();
  // The id the server generates for a table whose largest id is `largest`: the first one above
  // it in the server's steps (offset + k * increment), largest + 1 on a plain server.
  qint64 nextGeneratedId(qint64 largest);

  // The transactions the server's session `session` (its CONNECTION_ID()) has open: 0 or 1.
  int openTransactions(qint64 session);

  // Opens the test's own connections again, after the server was restarted.
  void reconnect();

  // Points tarvglobals::dbhost/dbuser/dbpassword/dbname at this database, so that the
  // program's windows connect to it.
  void setGlobals() const;

  // Creates a further database holding FreeRADIUS's own SQL schema (radcheck, radreply, ...)
  // and returns its name; it is dropped together with this database.
  QString createRadiusDatabase();

private:
  QString name_;
  QString adminConnection_;
  QString connection_;
  QStringList extraDatabases_;
};

} // namespace testsupport
