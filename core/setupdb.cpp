/*
 * Prepares a MariaDB/MySQL database for the program and writes the tarvolo.conf that points to it.
 * prepareDatabase creates the database and migrates the schema, leaving the Connection open for
 * createFirstOperator and createTaxRatesRow. checkProgramConnection then reconnects with exactly
 * the settings that writeConfiguration will store. writeConfiguration quotes values so that
 * IniFile reads them back unchanged and replaces the file in one rename.
 */
#include "core/setupdb.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/operatorpassword.h"
#include "db/schema.h"
#include "frame/connection.h"
#include "frame/errors.h"

namespace core::setup {

namespace {

// Each of these columns receives "Y" for the first operator, one bound value each.
const char *const kRightColumns[] = {"ayarlar", "cari", "kasa", "stok", "banka", "fatura", "sorun", "erisim"};

bool isBlankOrControl(QChar c) {
  const char16_t u = c.unicode();
  return u <= 0x20 || (u >= 0x7F && u <= 0x9F);
}

// A value as the configuration reader gives it back: values that the reader would trim or
// unquote are written between double quotes, which it removes again.
QString iniValue(const QString &key, const QString &v) {
  if (v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r')))
    throw frame::Error(QStringLiteral("The value of %1 holds a line break, which tarvolo.conf cannot hold").arg(key));
  if (v.isEmpty())
    return v;
  const QChar first = v.front(), last = v.back();
  const bool trimmed = isBlankOrControl(first) || isBlankOrControl(last);
  // For example, "  pw" is written as "\"  pw\"" and "'x'" as "\"'x'\"". The reader strips the
  // outer quotes once, giving back the original text.
  const bool quoted = v.size() >= 2 && (first == u'"' || first == u'\'') && last == first;
  if (trimmed || quoted)
    return QLatin1Char('"') + v + QLatin1Char('"');
  return v;
}

// errno is read when the message is built, so any call made between the failure and this one must
// leave errno as it was.
[[noreturn]] void failErrno(const QString &what, const QString &path) {
  throw frame::Error(QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno))));
}

void writeAll(int fd, const QByteArray &bytes, const QString &path) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    // write may store fewer bytes than asked; the loop resumes from the offset it has reached.
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      failErrno(QStringLiteral("Writing"), path);
    }
    done += n;
  }
}

} // namespace

// The whole name must match: 1 to 64 characters from that set, so an empty name or any backquote
// fails.
bool validDatabaseName(const QString &name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
  return re.match(name).hasMatch();
}

void prepareDatabase(frame::Connection &c, const ServerSettings &s) {
  if (!validDatabaseName(s.database))
    throw frame::Error(QStringLiteral("Invalid database name \"%1\": use letters, digits and _ only").arg(s.database));
  c.disconnect();
  c.setServerAddress(s.host);
  c.setUser(s.user);
  c.setPassword(s.password);
  // No database is named for this connection, since the target may not exist yet.
  c.setDatabaseName(QString());
  c.connect();
  // The name was checked above, so it can stand in the statement between backquotes.
  c.execute(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_turkish_ci")
                .arg(s.database));
  c.disconnect();
  // A second connection is opened with the database selected, so that the migration runs inside
  // it.
  c.setDatabaseName(s.database);
  c.connect();
  QSqlDatabase db = c.database();
  db::migrate(db);
}

bool createFirstOperator(frame::Connection &c, const QString &username, const QString &password,
                         const QString &fullname) {
  QStringList rights, marks;
  // An empty text is bound as the empty text, not as NULL.
  const auto text = [](const QString &v) { return v.isNull() ? QStringLiteral("") : v; };
  // The bound values follow the column order: username, hash, fullname, then one "Y" per right
  // column.
  QVariantList binds{text(username), core::password::hash(password), text(fullname)};
  for (const char *col : kRightColumns) {
    rights << QString::fromLatin1(col);
    marks << QStringLiteral("?");
    binds << QStringLiteral("Y");
  }
  // One statement, so that the check for an empty table and the insert cannot be split by
  // another set-up running at the same time.
  const QString sql =
      QStringLiteral("INSERT INTO tarvusers (username, password, fullname, %1) "
                     "SELECT ?, ?, ?, %2 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM tarvusers)")
          .arg(rights.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
  // When the table already holds a row, the WHERE clause yields nothing, 0 rows are affected and
  // the result is false.
  return c.execute(sql, binds) > 0;
}

bool createTaxRatesRow(frame::Connection &c) {
  // Same guarded single statement as for the first operator: at most one row is added, and only to
  // an empty table.
  return c.execute(QStringLiteral("INSERT INTO tarvvergiler (kdvorani, oivorani) SELECT 0, 0 FROM DUAL "
                                  "WHERE NOT EXISTS (SELECT 1 FROM tarvvergiler)")) > 0;
}

void checkProgramConnection(const ServerSettings &s) {
  frame::Connection c(nullptr, QStringLiteral("SetupProgramCheck"));
  c.setServerAddress(s.host);
  c.setUser(s.user);
  c.setPassword(s.password);
  c.setDatabaseName(s.database);
  c.connect();
  // The subquery reads at most one row. The count is discarded; only whether the connection and
  // the SELECT right succeed matters here.
  c.scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT id FROM tarvusers LIMIT 1) AS anyone"));
  c.disconnect();
}

QString randomPassword(int length) {
  // 62 characters, so n is 62 and bounded(n) picks indices 0 to 61, each with equal chance.
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr quint32 n = sizeof(kAlphabet) - 1;
  QRandomGenerator *g = QRandomGenerator::system();
  QString p;
  p.reserve(length);
  for (int i = 0; i < length; ++i)
    p += QLatin1Char(kAlphabet[g->bounded(n)]);
  return p;
}

void writeConfiguration(const QString &path, const ServerSettings &s) {
  QString text = QStringLiteral("[General]\n");
  text += QStringLiteral("mysqlserver=") + iniValue(QStringLiteral("mysqlserver"), s.host) + QLatin1Char('\n');
  text += QStringLiteral("mysqlusername=") + iniValue(QStringLiteral("mysqlusername"), s.user) + QLatin1Char('\n');
  text += QStringLiteral("mysqlpassword=") + iniValue(QStringLiteral("mysqlpassword"), s.password) + QLatin1Char('\n');
  text += QStringLiteral("mysqldbname=") + iniValue(QStringLiteral("mysqldbname"), s.database) + QLatin1Char('\n');
  const QByteArray bytes = text.toUtf8();

  // A new file of mode 600 beside the target, renamed over it once complete: the password is
  // never readable by others, and a reader never sees half a file.
  const QFileInfo target(path);
  const QString dir = target.absolutePath();
  // The temporary file sits in the target's directory, so rename stays within one filesystem and
  // replaces the target in one step.
  QByteArray tmpl = QFile::encodeName(QDir(dir).filePath(QStringLiteral(".tarvolo.conf.XXXXXX")));
  const int fd = ::mkstemp(tmpl.data()); // creates the file with mode 600
  const QString tmpPath = QFile::decodeName(tmpl);
  if (fd < 0)
    failErrno(QStringLiteral("Creating a file in"), dir);
  // Tracks whether fd still needs closing, so the catch block never closes it twice.
  bool open = true;
  try {
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0)
      failErrno(QStringLiteral("Setting the mode of"), tmpPath);
    writeAll(fd, bytes, tmpPath);
    if (::fsync(fd) != 0)
      failErrno(QStringLiteral("Writing"), tmpPath);
    // Cleared before close is attempted, because the descriptor is not closed again even if close
    // reports an error.
    open = false;
    if (::close(fd) != 0)
      failErrno(QStringLiteral("Writing"), tmpPath);
  } catch (...) {
    if (open)
      ::close(fd);
    ::unlink(tmpl.constData());
    throw;
  }
  if (::rename(tmpl.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
    // errno is saved because unlink may overwrite it, while failErrno reports the rename's error.
    const int saved = errno;
    ::unlink(tmpl.constData());
    errno = saved;
    failErrno(QStringLiteral("Replacing"), target.absoluteFilePath());
  }
}

} // namespace core::setup
