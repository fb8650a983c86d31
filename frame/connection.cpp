#include "frame/connection.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringDecoder>
#include <QSqlRecord>
#include <atomic>
#include <limits>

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
constexpr int kDuplicateKey = 1062;      // ER_DUP_ENTRY
constexpr int kRowIsReferenced = 1451;   // ER_ROW_IS_REFERENCED_2
constexpr int kNoReferencedRow = 1452;   // ER_NO_REFERENCED_ROW_2
constexpr int kDataTooLong = 1406;       // ER_DATA_TOO_LONG
constexpr int kWrongValueForField = 1366; // ER_TRUNCATED_WRONG_VALUE_FOR_FIELD
constexpr int kWrongValue = 1292;        // ER_TRUNCATED_WRONG_VALUE
// Another session wrote the same rows at the same moment: a deadlock, or on a Galera cluster a
// failed certification. The server has rolled back the whole transaction.
constexpr int kLockDeadlock = 1213;      // ER_LOCK_DEADLOCK
constexpr int kSavepointDoesNotExist = 1305; // ER_SP_DOES_NOT_EXIST
// The savepoint every transaction sets at its start (see beginTransaction).
constexpr const char *kTransactionStart = "tarvolo_transaction_start";
// A Galera node that is not part of the cluster's primary component (or not yet synced) takes
// no statements: "WSREP has not yet prepared node for application use".
constexpr int kUnknownCommand = 1047;    // ER_UNKNOWN_COM_ERROR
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

// What the operator is told of a transaction the server rolled back on a write conflict.
QString writeConflictText() {
  return QStringLiteral("Başka bir kullanıcı aynı kayıtlara aynı anda yazdı; sunucu bu işlemi geri aldı, işlemin "
                        "hiçbir satırı yazılmadı. İşlemi yeniden yapabilirsiniz.");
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

bool isWriteConflict(const QSqlError &e) { return e.nativeErrorCode().toInt() == kLockDeadlock; }

namespace {

// A node of a cluster that is not ready for statements, whatever number its error carries.
bool isNodeNotReady(const QSqlError &e, const QString &text) {
  return e.nativeErrorCode().toInt() == kUnknownCommand ||
         text.contains(QLatin1String("WSREP has not yet prepared node"), Qt::CaseInsensitive);
}

} // namespace

QString sqlErrorText(const QSqlError &e, const QString &serverAddress) {
  QString t = e.databaseText().trimmed();
  if (t.isEmpty())
    t = e.driverText().trimmed();
  if (t.isEmpty())
    t = e.text().trimmed();
  t = fromDriverText(t);
  // The column a message names: "... for column 'adet' at row 1", "... for column
  // `db`.`t`.`kacay` at row 1".
  static const QRegularExpression columnPattern(QStringLiteral("column [`']?(?:[^`' ]*[`']?\\.[`']?)*([^`' ]+)"));
  const QRegularExpressionMatch m = columnPattern.match(t);
  const QString column = m.hasMatch() ? m.captured(1) : QString();
  // The errors an operator's typing can still meet read in Turkish, the server's own text
  // after it for whoever looks into it.
  const auto turkish = [&t](const QString &sentence) { return QStringLiteral("%1 (%2)").arg(sentence, t); };
  // A cluster's refusals read in Turkish alone: the server's English sentence says nothing more.
  if (isNodeNotReady(e, t))
    return (serverAddress.isEmpty()
                       ? QStringLiteral("Veritabanı sunucusu şu anda hizmet vermiyor: sunucu (kümenin bu düğümü) istekleri "
                                        "almaya hazır değil. Biraz sonra yeniden deneyiniz; sürerse sistem yöneticinize "
                                        "başvurunuz.")
                       : QStringLiteral("%1 adresindeki veritabanı sunucusu şu anda hizmet vermiyor: sunucu (kümenin bu "
                                        "düğümü) istekleri almaya hazır değil. Biraz sonra yeniden deneyiniz; sürerse "
                                        "sistem yöneticinize başvurunuz.")
                             .arg(serverAddress));
  switch (e.nativeErrorCode().toInt()) {
  case kLockDeadlock:
    return writeConflictText();
  case kOutOfRange:
    return outOfRangeMessage(column);
  case kDuplicateKey:
    return turkish(QStringLiteral("Bu değer başka bir kayıtta zaten var; aynı değer ikinci kez yazılamaz."));
  case kRowIsReferenced:
    return turkish(QStringLiteral("Bu kayda başka kayıtlar bağlı; kayıt silinemez ya da anahtarı değiştirilemez."));
  case kNoReferencedRow:
    return turkish(QStringLiteral("Girilen değerin bağlı olduğu kayıt bulunamadı."));
  case kDataTooLong:
    return turkish(column.isEmpty() ? QStringLiteral("Girilen metin alanın alabileceğinden uzun.")
                                    : QStringLiteral("'%1' alanına girilen metin alanın alabileceğinden uzun.").arg(column));
  case kWrongValueForField:
  case kWrongValue:
    return turkish(column.isEmpty() ? QStringLiteral("Girilen değer geçersiz.")
                                    : QStringLiteral("'%1' alanına girilen değer geçersiz.").arg(column));
  default:
    return t;
  }
}

ServerAddress parseServerAddress(const QString &address) {
  const QString text = address.trimmed();
  ServerAddress a;
  QString portText;
  if (text.startsWith(QLatin1Char('['))) {
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    const QString rest = close < 0 ? QString() : text.mid(close + 1).trimmed();
    if (close < 0 || (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':'))))
      throw EConvertError(QStringLiteral("\"%1\" geçerli bir sunucu adresi değil: IPv6 adresini köşeli ayraç içinde "
                                         "yazınız, ör. [::1]:3306").arg(address));
    a.host = text.mid(1, close - 1).trimmed();
    if (!rest.isEmpty())
      portText = rest.mid(1).trimmed();
    else
      return a;
  } else if (text.count(QLatin1Char(':')) == 1) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    a.host = text.left(colon).trimmed();
    portText = text.mid(colon + 1).trimmed();
  } else {
    a.host = text;
    return a;
  }
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
  const int port = digits.match(portText).hasMatch() ? portText.toInt() : 0;
  if (port < 1 || port > 65535)
    throw EConvertError(QStringLiteral("\"%1\" geçerli bir sunucu adresi değil: port 1 ile 65535 arasında bir tam "
                                       "sayı olmalı (sunucu:port, ör. 192.168.1.10:3306)").arg(address));
  a.port = port;
  return a;
}

void Connection::setServerAddress(const QString &address, int defaultPort) {
  const ServerAddress a = parseServerAddress(address);
  hostName_ = a.host;
  port_ = a.port > 0 ? a.port : defaultPort;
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
  db.setPort(port_ > 0 ? port_ : -1);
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
    throw ESqlError(connectErrorText(db.lastError()));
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

QString Connection::connectErrorText(const QSqlError &e) const {
  const QString address = serverAddress();
  QString check;
  switch (e.nativeErrorCode().toInt()) {
  case 1045: // ER_ACCESS_DENIED_ERROR
    check = QStringLiteral("kullanıcı adını ve şifreyi denetleyiniz");
    break;
  case 1049: // ER_BAD_DB_ERROR
    check = QStringLiteral("veritabanı adını denetleyiniz");
    break;
  case 2005: // CR_UNKNOWN_HOST
    check = QStringLiteral("sunucunun adını denetleyiniz");
    break;
  case 2002: // CR_CONNECTION_ERROR
  case 2003: // CR_CONN_HOST_ERROR
    check = QStringLiteral("sunucunun çalıştığını, adresini ve portunu denetleyiniz");
    break;
  default:
    check = QStringLiteral("sunucunun adresini ve portunu, kullanıcı adını, şifreyi ve veritabanı adını denetleyiniz");
  }
  return QStringLiteral("%1 adresindeki veritabanı sunucusuna bağlanılamadı; %2.\n%3")
      .arg(address, check, sqlErrorText(e));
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

QString Connection::serverAddress() const {
  // The port the client library takes where none is set.
  int port = port_;
  if (port <= 0)
    port = qEnvironmentVariableIntValue("MYSQL_TCP_PORT") > 0 ? qEnvironmentVariableIntValue("MYSQL_TCP_PORT") : 3306;
  const QString host = hostName_.isEmpty() ? QStringLiteral("localhost") : hostName_;
  return host.contains(u':') ? QStringLiteral("[%1]:%2").arg(host).arg(port) : QStringLiteral("%1:%2").arg(host).arg(port);
}

void Connection::fail(const QSqlError &e, bool mayHaveRun) {
  if (isWriteConflict(e)) {
    const QString text = sqlErrorText(e, serverAddress());
    // The server rolled the whole transaction back: a statement sent after it would run on its
    // own, outside the transaction, so none is sent until the transaction is ended.
    if (inTransaction_)
      transactionConflict_ = text;
    throw EWriteConflict(text, e.nativeErrorCode().toInt());
  }
  if (!isConnectionLost(e))
    throw ESqlError(sqlErrorText(e, serverAddress()), e.nativeErrorCode().toInt());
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
  if (inTransaction_ && !transactionConflict_.isEmpty())
    throw EWriteConflict(transactionConflict_, kLockDeadlock);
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

QHash<QString, TextColumnLimit> Connection::textColumnLimits(const QString &table) {
  const QString cacheKey = database_ + QLatin1Char('.') + table;
  if (const auto known = textLimits_.constFind(cacheKey); known != textLimits_.cend())
    return *known;
  QSqlQuery q = exec(QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, "
                                    "CHARACTER_SET_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
                                    "DATABASE() AND TABLE_NAME = ? AND CHARACTER_SET_NAME IS NOT NULL"),
                     {table});
  QHash<QString, TextColumnLimit> limits;
  while (q.next()) {
    TextColumnLimit l;
    const qint64 characters = q.value(1).toLongLong(), octets = q.value(2).toLongLong();
    l.characters = int(qMin<qint64>(characters, std::numeric_limits<int>::max()));
    // A VARCHAR(n) holds n characters whatever their bytes; a TEXT holds bytes, which a
    // Turkish letter takes two of and an emoji four.
    if (q.value(3).toString().startsWith(QLatin1String("utf8mb4")) && octets < 4 * characters)
      l.bytes = int(qMin<qint64>(octets, std::numeric_limits<int>::max()));
    limits.insert(q.value(0).toString().toLower(), l);
  }
  textLimits_.insert(cacheKey, limits);
  return limits;
}

void Connection::beginTransaction() {
  if (inTransaction_)
    throw EDataSetError(QStringLiteral("Bu bağlantıda zaten açık bir işlem var."));
  // The transaction runs with autocommit off and a savepoint at its start. A server may end a
  // transaction without the session ever being told (a cluster node that aborts it for a
  // replicated write, in a moment when no answer is due): with autocommit on, the statements
  // after that would each commit on their own. With it off they go into a transaction that is
  // never committed, and the commit finds the savepoint gone and rolls back instead.
  exec(QStringLiteral("SET autocommit = 0"));
  try {
    exec(QStringLiteral("SAVEPOINT %1").arg(QLatin1String(kTransactionStart)));
  } catch (...) {
    endTransactionMode();
    throw;
  }
  inTransaction_ = true;
  transactionLost_ = false;
  transactionConflict_.clear();
}

void Connection::endTransactionMode() noexcept {
  if (!connected())
    return;
  QSqlQuery q(database());
  if (!q.exec(QStringLiteral("SET autocommit = 1")))
    disconnect(); // a new session starts with autocommit on
}

void Connection::commitTransaction() {
  // The savepoint set at the start is still there only where the transaction the statements ran
  // in is the one begun here. Where the server rolled that back, what ran since is a
  // transaction of its own, and it is rolled back, not committed.
  try {
    exec(QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(kTransactionStart)));
  } catch (const ESqlError &e) {
    rollbackTransaction();
    if (e.serverError() == kSavepointDoesNotExist)
      throw EWriteConflict(writeConflictText(), kLockDeadlock);
    throw;
  } catch (...) {
    rollbackTransaction();
    throw;
  }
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
      throw ECommitUncertain(QStringLiteral("Veritabanı sunucusuyla bağlantı işlem onaylanırken kesildi: satırların yazılıp "
                                     "yazılmadığı bilinmiyor; yinelemeden önce denetleyin."));
    throw;
  } catch (...) {
    rollbackTransaction();
    throw;
  }
  inTransaction_ = false;
  transactionLost_ = false;
  transactionConflict_.clear();
  endTransactionMode();
}

void Connection::rollbackTransaction() noexcept {
  if (!inTransaction_)
    return;
  const bool lost = transactionLost_;
  inTransaction_ = false;
  transactionLost_ = false;
  // After a write conflict the server has rolled back already; the ROLLBACK is sent all the
  // same, for an error 1213 that a statement raised itself (a trigger's SIGNAL) ends nothing.
  transactionConflict_.clear();
  if (lost || !connected())
    return;
  QSqlQuery q(database());
  if (!q.exec(QStringLiteral("ROLLBACK")))
    disconnect(); // a session that did not roll back is ended, which rolls it back
  else
    endTransactionMode();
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

QString quotedIdentifier(const QString &identifier) {
  QString s = identifier;
  s.replace(QLatin1Char('`'), QLatin1String("``"));
  return QLatin1Char('`') + s + QLatin1Char('`');
}

} // namespace frame
