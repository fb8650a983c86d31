#pragma once
// A private FreeRADIUS server for a test: a copy of the system's configuration with the sql
// module reading one RADIUS database on the test server, listening on 127.0.0.1 only.
// `radclient` then asks it whether a login is accepted.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "testdb.h"

namespace testsupport {

struct RadiusAnswer {
  bool accepted = false;
  QString output;   // radclient's whole output, reply attributes included
};

class RadiusServer {
public:
  // `database`: the RADIUS database (from TestDatabase::createRadiusDatabase) on the test server.
  explicit RadiusServer(const QString &database);
  // `database` on another MariaDB server (a PrivateServer of Role::Other, say).
  RadiusServer(const QString &database, const ServerParams &server);
  ~RadiusServer();
  RadiusServer(const RadiusServer &) = delete;
  RadiusServer &operator=(const RadiusServer &) = delete;

  // Starts the server and waits until it is ready; false (and `error`) when it could not.
  bool start(QString *error);
  int authPort() const { return authPort_; }
  // An Access-Request with this user name and password (secret testing123).
  RadiusAnswer authenticate(const QString &user, const QString &password) const;

private:
  bool writeConfiguration(QString *error);
  QString database_;
  ServerParams server_;
  QTemporaryDir dir_;
  std::unique_ptr<QProcess> process_;
  int authPort_ = 0;
};

} // namespace testsupport
