#pragma once
// A MariaDB server of one test program's own, for faults that must not reach the shared test
// server: killed and started again, frozen and thawed. Like some installations it runs without
// strict mode (sql_mode empty). start() points the environment the tests and the client library
// read (MYSQL_TCP_PORT, TARVOLO_TEST_HOST / _USER / _PASSWORD) at it; call it before the
// program's first database connection, since the client library reads the port only once.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testsupport {

class PrivateServer {
public:
  PrivateServer();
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

private:
  bool launch(QString *error);
  bool admin(const QString &sql, QString *error) const;
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
  bool frozen_ = false;
};

} // namespace testsupport
