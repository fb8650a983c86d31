#include "privateserver.h"

#include "testdb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace testsupport {

namespace {

const QString kUser = QStringLiteral("tarvolo_faults");
// A server here answers within a second of its start; one that has not in this time is taken
// for hung. Three such tries stay within a test function's time limit (QTEST_FUNCTION_TIMEOUT).
constexpr int kAnswerWaitMs = 30000;
constexpr int kHungTries = 3;

QString osUser() {
  const passwd *pw = getpwuid(geteuid());
  return pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("root");
}

QString socketPath(const QTemporaryDir &dir) { return dir.path() + QStringLiteral("/mysqld.sock"); }

// The auto-increment step and offset of TARVOLO_TEST_AUTOINCREMENT ("3,2"), as
// scripts/with-test-server.sh gives the shared test server; none when it is unset. A value
// the script would refuse is not passed on half: the server then starts with neither.
QStringList autoIncrementOptions() {
  const QStringList parts = QString::fromLocal8Bit(qgetenv("TARVOLO_TEST_AUTOINCREMENT")).split(QLatin1Char(','));
  if (parts.size() != 2)
    return {};
  bool stepOk = false, offsetOk = false;
  const int step = parts[0].toInt(&stepOk);
  const int offset = parts[1].toInt(&offsetOk);
  if (!stepOk || !offsetOk || step < 1 || step > 65535 || offset < 1 || offset > step)
    return {};
  return {QStringLiteral("--auto-increment-increment=%1").arg(step), QStringLiteral("--auto-increment-offset=%1").arg(offset)};
}

} // namespace

PrivateServer::PrivateServer(Role role) : role_(role) {}


PrivateServer::~PrivateServer() {
  if (!process_ || process_->state() == QProcess::NotRunning)
    return;
  thaw();
  process_->terminate();
  if (!process_->waitForFinished(30000))
    process_->kill();
  process_->waitForFinished(5000);
}

bool PrivateServer::client(const QStringList &args, const QByteArray &input, QString *error) const {
  QProcess client;
  client.setProcessChannelMode(QProcess::MergedChannels);
  client.start(QStringLiteral("mariadb"),
               QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socketPath(dir_),
                           QStringLiteral("--user=") + osUser()} +
                   args);
  if (!input.isEmpty()) {
    client.write(input);
  }
  client.closeWriteChannel();
  if (!client.waitForFinished(60000) || client.exitCode() != 0) {
    *error = QStringLiteral("mariadb: %1").arg(QString::fromLocal8Bit(client.readAll()));
    return false;
  }
  return true;
}

bool PrivateServer::admin(const QString &sql, QString *error) const {
  return client({QStringLiteral("-e"), sql}, {}, error);
}

bool PrivateServer::createRadiusDatabase(const QString &name, const QString &charset, QString *error) const {
  QFile schema(QString::fromLatin1(kRadiusSchemaFile));
  if (!schema.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("FreeRADIUS schema %1 cannot be read (package freeradius-mysql)").arg(schema.fileName());
    return false;
  }
  const QString create = charset.isEmpty() ? QStringLiteral("CREATE DATABASE `%1`").arg(name)
                                           : QStringLiteral("CREATE DATABASE `%1` CHARACTER SET %2").arg(name, charset);
  return admin(create, error) && client({name}, schema.readAll(), error);
}

bool PrivateServer::launch(QString *error, bool *hung) {
  const QString data = dir_.path() + QStringLiteral("/data");
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->setStandardOutputFile(dir_.path() + QStringLiteral("/mysqld.out"), QIODevice::Append);
  process_->start(QStringLiteral("mariadbd"),
                  QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--user=") + osUser(), QStringLiteral("--datadir=") + data,
                   QStringLiteral("--tmpdir=") + dir_.path() + QStringLiteral("/tmp"),
                   QStringLiteral("--socket=") + socketPath(dir_), QStringLiteral("--port=%1").arg(port_),
                   QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--sql-mode="),
                   QStringLiteral("--log-error=") + dir_.path() + QStringLiteral("/mysqld.err")} +
                      autoIncrementOptions());
  if (!process_->waitForStarted(10000)) {
    *error = QStringLiteral("mariadbd did not start: %1").arg(process_->errorString());
    return false;
  }
  QElapsedTimer t;
  t.start();
  QString lastAnswer;
  while (t.elapsed() < kAnswerWaitMs && process_->state() == QProcess::Running) {
    QProcess ping;
    ping.setProcessChannelMode(QProcess::MergedChannels);
    ping.start(QStringLiteral("mariadb-admin"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socketPath(dir_),
                                                 QStringLiteral("--user=") + osUser(), QStringLiteral("--connect-timeout=5"),
                                                 QStringLiteral("ping")});
    const bool finished = ping.waitForFinished(10000);
    if (finished && ping.exitStatus() == QProcess::NormalExit && ping.exitCode() == 0)
      return true;
    lastAnswer = finished ? QString::fromLocal8Bit(ping.readAll()).trimmed()
                          : QStringLiteral("no end in 10 s (%1)").arg(ping.errorString());
    QThread::msleep(100);
  }
  const bool running = process_->state() == QProcess::Running;
  if (hung)
    *hung = running;
  // A server that never answers is killed, so that the caller may start another.
  if (running)
    kill();
  // The server's own last words tell why.
  QFile log(dir_.path() + QStringLiteral("/mysqld.err"));
  QStringList lastLines;
  if (log.open(QIODevice::ReadOnly))
    lastLines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  *error = QStringLiteral("mariadbd did not answer on port %1 in %2 ms (%3); the last ping said: %4; its log ends:\n%5")
               .arg(port_)
               .arg(t.elapsed())
               .arg(running ? QStringLiteral("still running, killed") : QStringLiteral("ended"), lastAnswer,
                    lastLines.mid(qMax(0, int(lastLines.size()) - 6)).join(QLatin1Char('\n')));
  return false;
}

bool PrivateServer::start(QString *error) {
  if (!dir_.isValid()) {
    *error = QStringLiteral("no temporary folder");
    return false;
  }
  // Its temporary tables go to a folder of its own: servers started side by side never meet
  // over a name there.
  QDir(dir_.path()).mkpath(QStringLiteral("tmp"));
  QProcess install;
  install.setProcessChannelMode(QProcess::MergedChannels);
  install.start(QStringLiteral("mariadb-install-db"),
                {QStringLiteral("--no-defaults"), QStringLiteral("--user=") + osUser(),
                 QStringLiteral("--datadir=") + dir_.path() + QStringLiteral("/data"),
                 QStringLiteral("--tmpdir=") + dir_.path() + QStringLiteral("/tmp"),
                 QStringLiteral("--auth-root-authentication-method=socket"), QStringLiteral("--skip-test-db")});
  if (!install.waitForFinished(120000) || install.exitCode() != 0) {
    *error = QStringLiteral("mariadb-install-db failed: %1").arg(QString::fromLocal8Bit(install.readAll()));
    return false;
  }
  // A port another program holds makes the server end at once, and a server that does not
  // answer is killed: then another port is tried. Each failure is told.
  bool started = false;
  int hungTries = 0;
  for (int attempt = 0; attempt < 5 && hungTries < kHungTries && !started; ++attempt) {
    port_ = 20000 + int(QRandomGenerator::global()->bounded(40000));
    bool hung = false;
    started = launch(error, &hung);
    if (!started) {
      hungTries += hung ? 1 : 0;
      qWarning("private server, try %d: %s", attempt + 1, qPrintable(*error));
    }
  }
  if (!started)
    return false;
  const QString password = QString::number(QRandomGenerator::global()->generate64(), 16);
  if (!admin(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2';"
                            "GRANT ALL PRIVILEGES ON *.* TO '%1'@'127.0.0.1';")
                 .arg(kUser, password),
             error))
    return false;
  password_ = password;
  if (role_ == Role::Other)
    return true;
  qputenv("MYSQL_TCP_PORT", QByteArray::number(port_));
  qputenv("TARVOLO_TEST_PORT", QByteArray::number(port_));
  qputenv("TARVOLO_TEST_HOST", "127.0.0.1");
  qputenv("TARVOLO_TEST_USER", kUser.toUtf8());
  qputenv("TARVOLO_TEST_PASSWORD", password.toUtf8());
  return true;
}

ServerParams PrivateServer::params() const {
  ServerParams p;
  p.host = QStringLiteral("127.0.0.1");
  p.port = port_;
  p.user = kUser;
  p.password = password_;
  return p;
}

void PrivateServer::kill() {
  if (!process_)
    return;
  process_->kill();
  process_->waitForFinished(30000);
  frozen_ = false;
}

bool PrivateServer::restart(QString *error) {
  // On its own port: the tests' connections name it. A start that failed is tried once more.
  if (launch(error))
    return true;
  qWarning("private server, restart: %s", qPrintable(*error));
  return launch(error);
}

void PrivateServer::freeze() {
  if (process_ && process_->state() == QProcess::Running) {
    const pid_t pid = pid_t(process_->processId());
    ::kill(pid, SIGSTOP);
    frozen_ = true;
    // The signal stops the server's threads a moment later, not at once: until each of them
    // reads stopped ("T" after the name in /proc/PID/task/TID/stat) the server may still answer
    // a statement.
    const auto allStopped = [pid] {
      const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
      for (const QString &task : tasks) {
        QFile stat(QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(task));
        if (!stat.open(QIODevice::ReadOnly))
          continue; // the thread has ended
        const QByteArray line = stat.readAll();
        const qsizetype name = line.lastIndexOf(')');
        if (name < 0 || line.mid(name + 2, 1) != "T")
          return false;
      }
      return true;
    };
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && !allStopped())
      QThread::msleep(1);
  }
}

void PrivateServer::thaw() {
  if (process_ && frozen_) {
    ::kill(pid_t(process_->processId()), SIGCONT);
    frozen_ = false;
  }
}

} // namespace testsupport
