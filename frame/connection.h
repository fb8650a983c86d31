#pragma once
// A window's own connection to a MySQL/MariaDB database. Each instance has a connection name
// of its own, so two windows (or two openings of one window) never share a session.
// Autocommit is on: every statement is committed as it runs, unless a Transaction holds the
// connection: then its statements commit together or not at all.
//
// Every session runs in strict mode (a value that does not fit its column is refused, never
// cut), refuses zero dates, and counts the rows an UPDATE matched rather than the rows it
// changed. Connect, read and write have time limits, so that a server that stops answering
// gives an error instead of a hung window. A connection that was lost (the server restarted,
// a time limit ran out) is closed at once and opened again, with its session settings, before
// the next statement; a statement is never sent a second time.
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

class QSqlError;

namespace frame {

// Time limits in seconds for the connections opened from then on.
struct ConnectionTimeouts {
  int connect = 10;
  // Long enough for the longest statement a window runs (a page, a report, a count).
  int read = 60;
  int write = 60;
};

// How much a text column holds: characters (code points) and, where the column's limit is in
// bytes (TEXT), bytes of UTF-8; 0 where there is no such limit.
struct TextColumnLimit {
  int characters = 0;
  int bytes = 0;
};

class Connection : public QObject {
  Q_OBJECT
public:
  static ConnectionTimeouts timeouts();
  static void setTimeouts(const ConnectionTimeouts &t);

  explicit Connection(QObject *parent, const QString &objectName = QStringLiteral("connection"));
  ~Connection() override;

  QString hostName() const { return hostName_; }
  void setHostName(const QString &v) { hostName_ = v; }
  // The server's TCP port; 0: the client library's default (MYSQL_TCP_PORT where it is set,
  // else 3306).
  int port() const { return port_; }
  // "host:port" of the server (an IPv6 address in brackets), the client library's default
  // port where none is set.
  QString serverAddress() const;
  void setPort(int v) { port_ = v; }
  // Host and port from a server's address as a `mysqlserver` setting holds it ("host",
  // "host:port", "[v6address]:port"); an address without a port gives `defaultPort`. Throws
  // EConvertError for an address that is not of these forms.
  void setServerAddress(const QString &address, int defaultPort = 0);
  QString databaseName() const { return database_; }
  void setDatabaseName(const QString &v) { database_ = v; }
  QString user() const { return user_; }
  void setUser(const QString &v) { user_ = v; }
  QString password() const { return password_; }
  void setPassword(const QString &v) { password_ = v; }

  // Connects with the settings held; does nothing when already connected. Throws ESqlError on
  // failure.
  void connect();
  void disconnect();
  bool connected() const;

  // Runs one statement, connecting first when needed. Values are bound as parameters
  // (positional "?" or named ":name" placeholders, in order). Throws ESqlError with the
  // server's text on failure. Decimals come back as exact text.
  QSqlQuery exec(const QString &sql, const QVariantList &binds = {});
  // Runs a statement that returns no rows; gives the number of rows it affected.
  int execute(const QString &sql, const QVariantList &binds = {});
  // The first column of the first row, or a null value when there is no row.
  QVariant scalar(const QString &sql, const QVariantList &binds = {});

  // The limits of the text columns of `table` in the connected database, by column name in
  // lower case: read from the server's catalogue once per table and kept.
  QHash<QString, TextColumnLimit> textColumnLimits(const QString &table);

  QSqlDatabase database() const;
  QString connectionName() const { return connectionName_; }

  // Whether a transaction is open on this connection (see Transaction).
  bool inTransaction() const { return inTransaction_; }

private:
  friend class Transaction;
  void beginTransaction();
  void commitTransaction();
  void rollbackTransaction() noexcept;
  // Turns autocommit on again after a transaction; a session that cannot is closed, since a new
  // one starts with it on.
  void endTransactionMode() noexcept;

  // A connection that could not be opened, for the operator: a Turkish sentence naming the
  // server's address (host:port) and what to check, then the client library's text.
  QString connectErrorText(const QSqlError &e) const;
  // Closes a connection whose server has closed it meanwhile (restarted, or ended the
  // session), so that the next statement goes over a new one.
  void dropIfClosedByServer();
  // Throws the error of a statement; `mayHaveRun`: the statement may have reached the server.
  [[noreturn]] void fail(const QSqlError &e, bool mayHaveRun);
  QString connectionName_;
  QString hostName_, database_, user_, password_;
  int port_ = 0;
  QHash<QString, QHash<QString, TextColumnLimit>> textLimits_; // by database and table
  bool inTransaction_ = false;
  // The session of the open transaction was lost: its statements are gone with it, and no
  // statement may run on a new session until the transaction is ended.
  bool transactionLost_ = false;
  // The server rolled back the open transaction on a write conflict (the error's text): no
  // statement may run in it until it is ended.
  QString transactionConflict_;
};

// One transaction on a connection, from its construction to commit(). Unless committed, it is
// rolled back when it goes out of scope (an exception, an early return), so an operation of
// several statements leaves all of its rows or none. While it is open, a lost session is not
// reopened under it: the statements after the loss fail, and the transaction ends rolled back
// (the server discards what a lost session had not committed). Nor is a transaction that the
// server ended without telling the session committed in part: its statements run with
// autocommit off, and the commit finds the savepoint set at its start gone and refuses it as a
// write conflict. Transactions do not nest.
class Transaction {
public:
  explicit Transaction(Connection &c);
  ~Transaction();
  Transaction(const Transaction &) = delete;
  Transaction &operator=(const Transaction &) = delete;
  // Commits; throws ESqlError when the server refuses it (the transaction is then rolled back,
  // or was lost with its session before the commit), EWriteConflict when the server rolled it
  // back on another session's write of the same rows (at the commit or before it: a statement
  // of a transaction that met a conflict is not sent), ECommitUncertain when the session was
  // lost after the commit was sent.
  void commit();

private:
  Connection &connection_;
  bool open_ = true;
};

// A server's address split into host and port (0 where none is given). "host", "host:port",
// "[v6address]" and "[v6address]:port"; a text with more than one colon and no brackets is an
// IPv6 address alone. Blanks around the parts are ignored. Throws EConvertError (in Turkish)
// for a port that is not a whole number from 1 to 65535 or an unclosed bracket.
struct ServerAddress {
  QString host;
  int port = 0;
};
ServerAddress parseServerAddress(const QString &address);

// Turns a driver error into the text the operator sees: the server's message where there is one,
// after a Turkish sentence for the errors typing can meet (a duplicate value, a missing or a
// referring row, a text too long, a value the column cannot read), for a write conflict
// (another operator wrote the same rows at the same moment) and for a server, or a cluster's
// node, that is not ready for statements (naming `serverAddress`, "host:port", where given);
// a value out of its column's range in Turkish alone.
QString sqlErrorText(const QSqlError &e, const QString &serverAddress = QString());
// Whether the error is a write conflict (error 1213: a deadlock, or a cluster's failed
// certification), which rolls back the session's whole transaction.
bool isWriteConflict(const QSqlError &e);
// Whether the error says that the connection to the server is gone (or timed out).
bool isConnectionLost(const QSqlError &e);

// An identifier between backquotes, for table and column names of the program's own.
QString quotedIdentifier(const QString &identifier);

} // namespace frame
