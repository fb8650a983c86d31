#include "radiusserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include "testdb.h"

namespace testsupport {

namespace {

const QString kSystemConfig = QStringLiteral("/etc/freeradius/3.0");

// A file that cannot be read gives empty text. For the sql module, that text then fails the layout
// check below.
QString readText(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(f.readAll());
}

bool writeText(const QString &path, const QString &text) {
  // cp -a copies links as links. Removing the path first makes the write create a plain file
  // instead of writing through such a link.
  QFile::remove(path);
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// Removes the block that starts at `start` (at its opening word) up to its closing brace.
QString removeBlock(const QString &s, qsizetype start) {
  // Depth counts braces from the first "{" at or after start, and the loop stops at the brace that
  // brings it back to zero. For example, "tls { a { } } rest" cut at 0 leaves " rest". With no
  // closing brace, everything from start to the end is dropped.
  qsizetype k = s.indexOf(QLatin1Char('{'), start);
  int depth = 0;
  for (; k < s.size(); ++k) {
    if (s[k] == QLatin1Char('{'))
      ++depth;
    else if (s[k] == QLatin1Char('}') && --depth == 0)
      break;
  }
  return s.left(start) + s.mid(k + 1);
}

QString quotedValue(const QString &v) {
  QString s = v;
  s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

RadiusServer::RadiusServer(const QString &database) : RadiusServer(database, serverParams()) {}

RadiusServer::RadiusServer(const QString &database, const ServerParams &server)
    : database_(database), server_(server) {}

RadiusServer::~RadiusServer() {
  if (process_ && process_->state() != QProcess::NotRunning) {
    process_->terminate();
    if (!process_->waitForFinished(5000))
      process_->kill();
    process_->waitForFinished(2000);
  }
}

bool RadiusServer::writeConfiguration(QString *error) {
  const QString conf = dir_.path() + QStringLiteral("/raddb");
  // start() may call this up to five times, so each call begins from a fresh copy.
  QDir(conf).removeRecursively();
  // The server drops its privileges to its own user after start: it must be able to read here.
  QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), kSystemConfig, conf}) != 0) {
    *error = QStringLiteral("cannot copy %1").arg(kSystemConfig);
    return false;
  }
  // The sql module, on the RADIUS database.
  QString sql = readText(conf + QStringLiteral("/mods-available/sql"));
  const ServerParams &p = server_;
  // These two replacements switch the module from its sqlite default to the mysql dialect, with
  // the driver chosen through ${dialect}.
  sql.replace(QStringLiteral("dialect = \"sqlite\""), QStringLiteral("dialect = \"mysql\""));
  sql.replace(QStringLiteral("driver = \"rlm_sql_null\""), QStringLiteral("driver = \"rlm_sql_${dialect}\""));
  // The tls block is looked for only after "mysql {". When either is missing, the layout is one
  // this code does not edit, and nothing is written.
  const qsizetype mysql = sql.indexOf(QStringLiteral("mysql {"));
  const qsizetype tls = mysql < 0 ? -1 : sql.indexOf(QStringLiteral("tls {"), mysql);
  if (tls < 0) {
    *error = QStringLiteral("unexpected sql module layout");
    return false;
  }
  sql = removeBlock(sql, tls);
  const QString port = QString::number(p.port);
  sql.replace(QRegularExpression(QStringLiteral("#\\s*server = \"localhost\"")),
              QStringLiteral("server = %1").arg(quotedValue(p.host)));
  sql.replace(QRegularExpression(QStringLiteral("#\\s*port = 3306")), QStringLiteral("port = %1").arg(port));
  sql.replace(QRegularExpression(QStringLiteral("#\\s*login = \"radius\"")),
              QStringLiteral("login = %1").arg(quotedValue(p.user)));
  sql.replace(QRegularExpression(QStringLiteral("#\\s*password = \"radpass\"")),
              QStringLiteral("password = %1").arg(quotedValue(p.password)));
  // This line is replaced as plain text with no "#" before it, and the name is quoted like the
  // other values.
  sql.replace(QStringLiteral("radius_db = \"radius\""), QStringLiteral("radius_db = %1").arg(quotedValue(database_)));
  if (!writeText(conf + QStringLiteral("/mods-enabled/sql"), sql)) {
    *error = QStringLiteral("cannot write the sql module");
    return false;
  }
  // The default site, listening on loopback only and on ports of its own.
  QString site = readText(conf + QStringLiteral("/sites-available/default"));
  // Every listen block that starts a line is removed. The match runs again on the shortened text
  // each time, because the earlier offsets no longer hold.
  const QRegularExpression listen(QStringLiteral("^listen \\{"), QRegularExpression::MultilineOption);
  for (auto m = listen.match(site); m.hasMatch(); m = listen.match(site))
    site = removeBlock(site, m.capturedStart());
  // Two listen blocks are put at the top of the default server. For example, with authPort_ 31812,
  // auth listens on 31812 and acct on 31813.
  site.replace(QStringLiteral("server default {"),
               QStringLiteral("server default {\nlisten {\n\ttype = auth\n\tipaddr = 127.0.0.1\n\tport = %1\n}\n"
                              "listen {\n\ttype = acct\n\tipaddr = 127.0.0.1\n\tport = %2\n}\n")
                   .arg(authPort_)
                   .arg(authPort_ + 1));
  if (!writeText(conf + QStringLiteral("/sites-enabled/default"), site)) {
    *error = QStringLiteral("cannot write the default site");
    return false;
  }
  // Only the copy loses the inner-tunnel site from its enabled sites; the system configuration
  // stays as it is.
  QFile::remove(conf + QStringLiteral("/sites-enabled/inner-tunnel"));
  return true;
}

bool RadiusServer::start(QString *error) {
  if (!dir_.isValid()) {
    *error = QStringLiteral("no temporary folder");
    return false;
  }
  for (int attempt = 0; attempt < 5; ++attempt) {
    // bounded(40000) gives 0 to 39999, so the auth port falls in 20000 to 59999 and the acct port
    // is at most 60000.
    authPort_ = 20000 + int(QRandomGenerator::global()->bounded(40000));
    // The configuration is written again on every try, because it holds the port.
    if (!writeConfiguration(error))
      return false;
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // -X keeps the server in the foreground and writes its debug output to the merged channel
    // scanned below; -d points it at the copied folder.
    process_->start(QStringLiteral("freeradius"),
                    {QStringLiteral("-X"), QStringLiteral("-d"), dir_.path() + QStringLiteral("/raddb")});
    if (!process_->waitForStarted(5000)) {
      *error = QStringLiteral("freeradius did not start: %1").arg(process_->errorString());
      return false;
    }
    QByteArray out;
    QElapsedTimer t;
    t.start();
    // Output builds up across reads of up to 200 ms each, so the ready line is found even when it
    // arrives in pieces. The wait ends after 20 s or as soon as the server exits.
    while (t.elapsed() < 20000 && process_->state() == QProcess::Running) {
      process_->waitForReadyRead(200);
      out += process_->readAll();
      if (out.contains("Ready to process requests"))
        return true;
    }
    out += process_->readAll();
    *error = QString::fromUtf8(out.right(3000));
    process_->kill();
    process_->waitForFinished(2000);
    // Only a port that is already taken leads to another try on a new port. Any other failure
    // returns at once, and five taken ports end with the last error.
    if (!out.contains("Address already in use"))
      return false;
  }
  return false;
}

RadiusAnswer RadiusServer::authenticate(const QString &user, const QString &password) const {
  QProcess rc;
  rc.setProcessChannelMode(QProcess::MergedChannels);
  rc.start(QStringLiteral("radclient"), {QStringLiteral("-x"), QStringLiteral("-r"), QStringLiteral("1"),
                                         QStringLiteral("127.0.0.1:%1").arg(authPort_), QStringLiteral("auth"),
                                         QStringLiteral("testing123")});
  rc.waitForStarted(5000);
  // Both values go through quotedValue, so quotes or backslashes in a name or password stay part
  // of the value.
  rc.write(QStringLiteral("User-Name = %1, User-Password = %2\n").arg(quotedValue(user), quotedValue(password)).toUtf8());
  rc.closeWriteChannel();
  rc.waitForFinished(15000);
  RadiusAnswer a;
  a.output = QString::fromUtf8(rc.readAll());
  // Only a reported Access-Accept counts as accepted. A reject, a timeout or a radclient that
  // never started all give false, and output shows which.
  a.accepted = a.output.contains(QStringLiteral("Received Access-Accept"));
  return a;
}

} // namespace testsupport
