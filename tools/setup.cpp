// tarvolo-setup: prepares a MariaDB server for the program.
//
//   1. creates the business database where it is missing and brings it to the latest schema;
//   2. creates the first operator, with every right, when there is no user yet;
//   3. writes tarvolo.conf (mode 600) with the connection the program is to use.
//
// With --admin-user the first two steps run as that account through the server's socket
// (MYSQL_UNIX_PORT), logged in by socket authentication, so that the program's own user needs
// no more than SELECT, INSERT, UPDATE and DELETE; the tool then checks that the program's user
// can log in and read the database before it writes the file.
//
// The database password is read from the environment (TARVOLO_DB_PASSWORD) only, so that it
// never shows in a process list. The server's address is "host" or "host:port"; without a
// port the client library's default applies (MYSQL_TCP_PORT where it is set, else 3306), and
// the file gets the address as given. Errors go to stderr and end the tool with exit code 1.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <exception>
#include <optional>

#include "core/setupdb.h"
#include "frame/connection.h"
#include "frame/window.h"

namespace {

QString env(const char *name, const QString &def = QString()) {
  const QString v = qEnvironmentVariable(name);
  return v.isEmpty() ? def : v;
}

// What the command line and the environment ask for.
struct Options {
  core::setup::ServerSettings server; // the program's connection, written to tarvolo.conf
  QString confPath;
  std::optional<QString> adminUser;   // --admin-user: the account that makes the database
};

// Reads the options; --help and a malformed command line end the tool here. Nothing where an
// argument is left over (said on `err`).
std::optional<Options> readOptions(const QCoreApplication &app, QTextStream &err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Creates the Tarvolo database and its schema, the first operator and tarvolo.conf.\n"
      "Environment: TARVOLO_DB_PASSWORD (the database user's password), TARVOLO_ADMIN_USER\n"
      "(first operator, default admin), TARVOLO_ADMIN_PASSWORD (its password; a random one is\n"
      "made and printed once when it is not set), MYSQL_TCP_PORT (the server's port where --host\n"
      "names none)."));
  parser.addHelpOption();
  const QCommandLineOption host({QStringLiteral("host")}, QStringLiteral("Server address, host or host:port ([v6address]:port); written to "
                                                               "tarvolo.conf as given (TARVOLO_DB_HOST, 127.0.0.1)."),
                                QStringLiteral("host"));
  const QCommandLineOption user({QStringLiteral("user")}, QStringLiteral("Database user (TARVOLO_DB_USER, tarvolo)."),
                                QStringLiteral("user"));
  const QCommandLineOption database({QStringLiteral("database")},
                                    QStringLiteral("Database name (TARVOLO_DB_NAME, tarvolo)."),
                                    QStringLiteral("name"));
  const QCommandLineOption conf({QStringLiteral("conf")},
                                QStringLiteral("Where to write tarvolo.conf (default: beside this tool)."),
                                QStringLiteral("path"));
  const QCommandLineOption adminUser(
      {QStringLiteral("admin-user")},
      QStringLiteral("Make the database, its schema and the first operator as this account through the "
                     "server's socket (MYSQL_UNIX_PORT, socket authentication, no password); the program's "
                     "user then only reads and writes rows."),
      QStringLiteral("name"));
  parser.addOptions({host, user, database, conf, adminUser});
  parser.process(app);
  if (!parser.positionalArguments().isEmpty()) {
    err << "tarvolo-setup: unexpected argument " << parser.positionalArguments().first()
        << " (the password is read from TARVOLO_DB_PASSWORD)\n";
    return std::nullopt;
  }

  Options o;
  o.server.host = parser.isSet(host) ? parser.value(host) : env("TARVOLO_DB_HOST", QStringLiteral("127.0.0.1"));
  o.server.user = parser.isSet(user) ? parser.value(user) : env("TARVOLO_DB_USER", QStringLiteral("tarvolo"));
  o.server.database =
      parser.isSet(database) ? parser.value(database) : env("TARVOLO_DB_NAME", QStringLiteral("tarvolo"));
  o.server.password = qEnvironmentVariable("TARVOLO_DB_PASSWORD");
  o.confPath = parser.isSet(conf)
                   ? parser.value(conf)
                   : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarvolo.conf"));
  if (parser.isSet(adminUser))
    o.adminUser = parser.value(adminUser);
  return o;
}

// The database with its schema, the first operator and the tax rates' row: as the program's
// user, or as the administrator through the socket. Says on `out` what it created.
void prepareServer(const Options &o, QTextStream &out) {
  core::setup::ServerSettings owner = o.server;
  if (o.adminUser) {
    owner.host = QStringLiteral("localhost");   // the client library's socket
    owner.user = *o.adminUser;
    owner.password.clear();
  }
  frame::Connection c(nullptr, QStringLiteral("SetupConnection"));
  core::setup::prepareDatabase(c, owner);

  const QString admin = env("TARVOLO_ADMIN_USER", QStringLiteral("admin"));
  QString password = qEnvironmentVariable("TARVOLO_ADMIN_PASSWORD");
  const bool generated = password.isEmpty();
  if (generated)
    password = core::setup::randomPassword(16);
  if (core::setup::createFirstOperator(c, admin, password, admin)) {
    if (generated)
      out << "First operator created: user name " << admin << ", password " << password
          << "\n(shown only this once)\n";
    else
      out << "First operator created: user name " << admin << "\n";
  }
  if (core::setup::createTaxRatesRow(c))
    out << "Tax rates set to 0: enter them under \"Ayarlar\" > \"Vergi Oranları\"\n";
  c.disconnect();
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("tarvolo-setup"));
  QTextStream out(stdout), err(stderr);

  const std::optional<Options> options = readOptions(app, err);
  if (!options)
    return 1;
  try {
    prepareServer(*options, out);
    if (options->adminUser)
      core::setup::checkProgramConnection(options->server);
    core::setup::writeConfiguration(options->confPath, options->server);
  } catch (...) {
    err << "tarvolo-setup: " << frame::currentErrorText(std::current_exception()) << "\n";
    return 1;
  }
  return 0;
}
