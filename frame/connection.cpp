#include "frame/connection.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringDecoder>
#include <QSqlRecord>
#include <atomic>

#include <mysql.h>
#include <poll.h>

#include "frame/errors.h"

namespace frame {

namespace {
std::atomic<int> connectionCounter{0};
ConnectionTimeouts currentTimeouts;

// Client and server error numbers of a lost or timed-out connection.
constexpr int kServerShutdown = 1053;    // ER_SERVER_SHUTDOWN
constexpr int kConnectionKilled = 1927;  // ER_CONNECTION_KILLED
constexpr int kServerGoneAway = 2006;    // CR_SERVER_GONE_ERROR
constexpr int kServerLost = 2013;        // CR_SERVER_LOST (also a read or write time-out)
constexpr int kServerLostExtended = 2055; // CR_SERVER_LOST_EXTENDED
constexpr int kOutOfRange = 1264;        // ER_WARN_DATA_OUT_OF_RANGE
}

namespace {

// The driver turns the client library's error texts into QString byte by byte, while the
// server sends them in UTF-8: a Turkish value in a message ("Duplicate entry 'ayşe'") would
// read "ayÅŸe". Such a text is decoded again as the UTF-8 it is.
QString fromDriverText(const QString &t) {
  bool high = false;
  for (QChar c : t) {
    if (c.unicode() > 0xFF)
      return t;
    high = high || c.unicode() > 0x7F;
  }
  if (!high)
    return t;
  const QByteArray bytes = t.toLatin1();
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8.decode(bytes);
  return utf8.hasError() ? t : decoded;
}

} // namespace

bool isConnectionLost(const QSqlError &e) {
  switch (e.nativeErrorCode().toInt()) {
  case kServerShutdown:
  case kConnectionKilled:
  case kServerGoneAway:
  case kServerLost:
  case kServerLostExtended:
    return true;
  default:
    return false;
  }
}

QString sqlErrorText(const QSqlError &e) {
  QString t = e.databaseText().trimmed();
  if (t.isEmpty())
    t = e.driverText().trimmed();
  if (t.isEmpty())
    t = e.text().trimmed();
  t = fromDriverText(t);
  if (e.nativeErrorCode().toInt() == kOutOfRange) {
    // "Out of range value for column 'adet' at row 1"
    static const QRegularExpression column(QStringLiteral("column [`']?(?:[^`' ]*[`']?\\.[`']?)*([^`' ]+)"));
    const QRegularExpressionMatch m = column.match(t);
    return outOfRangeMessage(m.hasMatch() ? m.captured(1) : QString());
  }
  return t;
}

ConnectionTimeouts Connection::timeouts() { return currentTimeouts; }
void Connection::setTimeouts(const ConnectionTimeouts &t) { currentTimeouts = t; }

Connection::Connection(QObject *parent, const QString &objectName) : QObject(parent) {
  setObjectName(objectName);
  connectionName_ = QStringLiteral("%1#%2").arg(objectName).arg(++connectionCounter);
  QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName_);
}

Connection::~Connection() {
  {
    QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
    if (db.isOpen())
      db.close();
  }
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(connectionName_, false); }

bool Connection::connected() const { return database().isOpen(); }

void Connection::connect() {
  QSqlDatabase db = database();
  if (db.isOpen())
    return;
  db.setHostName(hostName_);
  db.setDatabaseName(database_);
  db.setUserName(user_);
  db.setPassword(password_);
  // An UPDATE counts the rows it matched, so that a row written with the values it already
  // had is told apart from a row that is gone.
  const ConnectionTimeouts t = currentTimeouts;
  db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                      "MYSQL_OPT_WRITE_TIMEOUT=%3;CLIENT_FOUND_ROWS")
                           .arg(t.connect)
                           .arg(t.read)
                           .arg(t.write));
  if (!db.open())
    throw ESqlError(sqlErrorText(db.lastError()));
  QSqlQuery q(db);
  // Strict mode whatever the server's default: a value that does not fit its column is an
  // error, never cut or wrapped. A zero date is refused instead of being read back as an
  // invalid date.
  if (!q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), "
                             "'STRICT_ALL_TABLES', 'NO_ZERO_DATE', 'NO_ZERO_IN_DATE')")) ||
      !q.exec(QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci"))) {
    const QString text = sqlErrorText(q.lastError());
    db.close();
    throw ESqlError(text);
  }
}

void Connection::disconnect() {
  QSqlDatabase db = database();
  if (db.isOpen())
    db.close();
}

void Connection::dropIfClosedByServer() {
  QSqlDatabase db = database();
  if (!db.isOpen())
    return;
  const QVariant handle = db.driver()->handle();
  // The driver's handle is a MYSQL*; Qt 6 names the type by the struct behind the typedef.
  if (!handle.isValid() || (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
    return;
  MYSQL *mysql = *static_cast<MYSQL *const *>(handle.constData());
  if (!mysql)
    return;
  // Between statements the server sends nothing: a socket with something to read (the end of
  // the stream, or a last error before the server closed it) belongs to a session that is over.
  pollfd p{};
  p.fd = mysql_get_socket(mysql);
  p.events = POLLIN;
  if (p.fd >= 0 && ::poll(&p, 1, 0) > 0)
    db.close();
}

void Connection::fail(const QSqlError &e, bool mayHaveRun) {
  if (!isConnectionLost(e))
    throw ESqlError(sqlErrorText(e));
  if (inTransaction_) {
    // The server rolls back what the lost session had not committed.
    transactionLost_ = true;
    disconnect();
    throw ESqlError(QStringLiteral("Veritabanı sunucusuyla bağlantı kesildi ya da sunucu zamanında yanıt vermedi "
                                   "(%1). İşlemin hiçbir satırı yazılmadı. Bir sonraki işlemde yeniden bağlanılır.")
                        .arg(sqlErrorText(e)));
  }
  // The connection is opened anew before the next statement; this one is not sent again,
  // since it may have reached the server. A statement that failed while being prepared has
  // not run.
  disconnect();
  throw ESqlError(QStringLiteral("Veritabanı sunucusuyla bağlantı kesildi ya da sunucu zamanında yanıt vermedi "
                                 "(%1). %2 Bir sonraki işlemde yeniden bağlanılır.")
                      .arg(sqlErrorText(e),
                           mayHaveRun ? QStringLiteral("İşlem sunucuda yapılmış olabilir; yinelemeden önce denetleyin.")
                                      : QStringLiteral("İşlem yapılmadı.")));
}

QSqlQuery Connection::exec(const QString &sql, const QVariantList &binds) {
  dropIfClosedByServer();
  if (inTransaction_ && (transactionLost_ || !connected())) {
    // A new session would run the rest of the operation without its first statements.
    transactionLost_ = true;
    throw ESqlError(QStringLiteral("Veritabanı sunucusuyla bağlantı işlemin ortasında kesildi. İşlemin hiçbir satırı "
                                   "yazılmadı. Bir sonraki işlemde yeniden bağlanılır."));
  }
  connect();
  QSqlQuery q(database());
  q.setForwardOnly(true);
  q.setNumericalPrecisionPolicy(QSql::HighPrecision);
  // The statement is released before a lost connection is closed.
  const auto failed = [&q, this](bool mayHaveRun) {
    const QSqlError e = q.lastError();
    q = QSqlQuery();
    fail(e, mayHaveRun);
  };
  if (binds.isEmpty()) {
    if (!q.exec(sql))
      failed(true);
    return q;
  }
  if (!q.prepare(sql))
    failed(false);
  for (int i = 0; i < binds.size(); ++i)
    q.bindValue(i, binds.at(i));
  if (!q.exec())
    failed(true);
  return q;
}

int Connection::execute(const QString &sql, const QVariantList &binds) {
  QSqlQuery q = exec(sql, binds);
  return q.numRowsAffected();
}

QVariant Connection::scalar(const QString &sql, const QVariantList &binds) {
  QSqlQuery q = exec(sql, binds);
  if (q.next())
    return q.value(0);
  return {};
}

void Connection::beginTransaction() {
  if (inTransaction_)
    throw EDataSetError(QStringLiteral("Bu bağlantıda zaten açık bir işlem var."));
  exec(QStringLiteral("START TRANSACTION"));
  inTransaction_ = true;
  transactionLost_ = false;
}

void Connection::commitTransaction() {
  // A session the server ended before the commit is sent has committed nothing.
  dropIfClosedByServer();
  const bool lostBefore = transactionLost_ || !connected();
  try {
    exec(QStringLiteral("COMMIT"));
  } catch (const ESqlError &e) {
    const bool lostInCommit = !lostBefore && transactionLost_;
    rollbackTransaction();
    if (lostInCommit)
      // The server may have committed before the session was lost.
      throw ESqlError(QStringLiteral("Veritabanı sunucusuyla bağlantı işlem onaylanırken kesildi: satırların yazılıp "
                                     "yazılmadığı bilinmiyor; yinelemeden önce denetleyin."));
    throw;
  } catch (...) {
    rollbackTransaction();
    throw;
  }
  inTransaction_ = false;
  transactionLost_ = false;
}

void Connection::rollbackTransaction() noexcept {
  if (!inTransaction_)
    return;
  const bool lost = transactionLost_;
  inTransaction_ = false;
  transactionLost_ = false;
  if (lost || !connected())
    return;
  QSqlQuery q(database());
  if (!q.exec(QStringLiteral("ROLLBACK")))
    disconnect(); // a session that did not roll back is ended, which rolls it back
}

Transaction::Transaction(Connection &c) : connection_(c) { connection_.beginTransaction(); }

Transaction::~Transaction() {
  if (open_)
    connection_.rollbackTransaction();
}

void Transaction::commit() {
  open_ = false;
  connection_.commitTransaction();
}

} // namespace frame
