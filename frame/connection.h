#pragma once
// A window's own connection to a MySQL/MariaDB database. Each instance has a connection name
// of its own, so two windows (or two openings of one window) never share a session.
// Autocommit is on: every statement is committed as it runs.
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

class QSqlError;

namespace frame {

class Connection : public QObject {
  Q_OBJECT
public:
  explicit Connection(QObject *parent, const QString &objectName = QStringLiteral("ZConnection1"));
  ~Connection() override;

  QString hostName() const { return hostName_; }
  void setHostName(const QString &v) { hostName_ = v; }
  QString databaseName() const { return database_; }
  void setDatabaseName(const QString &v) { database_ = v; }
  QString user() const { return user_; }
  void setUser(const QString &v) { user_ = v; }
  QString password() const { return password_; }
  void setPassword(const QString &v) { password_ = v; }

  // Connects with the settings held; does nothing when already connected. The port is never
  // set: the client library's default applies. Throws ESqlError on failure.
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

  QSqlDatabase database() const;
  QString connectionName() const { return connectionName_; }

private:
  QString connectionName_;
  QString hostName_, database_, user_, password_;
};

// Turns a driver error into the text the operator sees: the server's message where there is one.
QString sqlErrorText(const QSqlError &e);

} // namespace frame
