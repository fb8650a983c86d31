#pragma once
// A MariaDB server of one test program's own, for faults that must not reach the shared test
// server: killed and started again, frozen and thawed. Like some installations it runs without
// strict mode (sql_mode empty). start() points the environment the tests and the client library
// read (MYSQL_TCP_PORT, TARVOLO_TEST_HOST / _USER / _PASSWORD) at it; call it before the
// program's first database connection, since the client library reads the port only once.
// It steps auto-increment ids as TARVOLO_TEST_AUTOINCREMENT says, like the shared test server.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "testdb.h"

namespace testsupport {

class PrivateServer {
public:
  // Program: the server the program's windows and the test's own connections use (start()
  // points the environment at it). Other: a further server, e.g. a RADIUS server's MariaDB on
  // another port; the environment is left as it is.
  enum class Role { Program, Other };
  explicit PrivateServer(Role role = Role::Program);
  ~PrivateServer();
  PrivateServer(const PrivateServer &) = delete;
  PrivateServer &operator=(const PrivateServer &) = delete;

  // Creates the data folder and starts the server; false (and `error`) when it could not.
  bool start(QString *error);
  // Kills the server at once (SIGKILL), as a crash or a power cut would.
  void kill();
  // Starts the killed server again on the same port and data.
  bool restart(QString *error);
  // Stops (SIGSTOP) and continues (SIGCONT) the server: it keeps its connections but answers nothing.
  void freeze();
  void thaw();

  int port() const { return port_; }
  // 127.0.0.1, the port, and the account for TCP connections that start() creates (every
  // right); params().address() is "127.0.0.1:PORT", as a server row's mysqlserver names it.
  ServerParams params() const;
  // Runs statements as the server's administrator (through its socket).
  bool admin(const QString &sql, QString *error) const;
  // Creates database `name` in `charset` (empty: the server's default, latin1 on this server)
  // and loads FreeRADIUS's own SQL schema into it.
  bool createRadiusDatabase(const QString &name, const QString &charset, QString *error) const;

private:
  // Starts the server on port_ and waits for its answer; a server that is running but does not
  // answer is killed, and `hung` (where given) says so.
  bool launch(QString *error, bool *hung = nullptr);
  bool client(const QStringList &args, const QByteArray &input, QString *error) const;
  Role role_;
  QString password_;
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
  bool frozen_ = false;
};

} // namespace testsupport
