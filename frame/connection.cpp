#include "frame/connection.h"

#include <QSqlError>
#include <QStringDecoder>
#include <QSqlRecord>
#include <atomic>

#include "frame/errors.h"

namespace frame {

namespace {
std::atomic<int> connectionCounter{0};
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

QString sqlErrorText(const QSqlError &e) {
  QString t = e.databaseText().trimmed();
  if (t.isEmpty())
    t = e.driverText().trimmed();
  if (t.isEmpty())
    t = e.text().trimmed();
  return fromDriverText(t);
}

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
  if (!db.open())
    throw ESqlError(sqlErrorText(db.lastError()));
  QSqlQuery q(db);
  // A zero date is refused instead of being read back as an invalid date.
  if (!q.exec(QStringLiteral(
          "SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_ZERO_DATE', 'NO_ZERO_IN_DATE')")) ||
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

QSqlQuery Connection::exec(const QString &sql, const QVariantList &binds) {
  connect();
  QSqlQuery q(database());
  q.setForwardOnly(true);
  q.setNumericalPrecisionPolicy(QSql::HighPrecision);
  bool ok;
  if (binds.isEmpty()) {
    ok = q.exec(sql);
  } else {
    ok = q.prepare(sql);
    if (ok) {
      for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
      ok = q.exec();
    }
  }
  if (!ok)
    throw ESqlError(sqlErrorText(q.lastError()));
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

} // namespace frame
