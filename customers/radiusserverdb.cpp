#include "customers/radiusserverdb.h"

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/errors.h"
#include "frame/query.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {
// The lock's name; MySQL takes names of at most 64 characters.
const char *const kRadiusNameLock = "left(concat('tarvolo.radius.', database()), 64)";
int lockWaitSeconds = 10;
} // namespace

RadiusServerSettings readRadiusServer(frame::Query &q, qint64 radiusserverid) {
  RadiusServerSettings s;
  if (radiusserverid == 0)
    return s;
  q.close();
  q.setSql("select * from tarvradiusservers where id=" + QString::number(radiusserverid));
  q.open();
  if (!q.isEmpty()) {
    s.found = true;
    s.mysqlserver = q.fieldByName("mysqlserver").asString();
    s.mysqlusername = q.fieldByName("mysqlusername").asString();
    s.mysqlpassword = q.fieldByName("mysqlpassword").asString();
    s.mysqldbname = q.fieldByName("mysqldbname").asString();
  }
  return s;
}

RadiusColumns connectRadiusServer(frame::Connection &c, const RadiusServerSettings &s) {
  c.disconnect();
  c.setServerAddress(s.mysqlserver, kDefaultRadiusPort);
  c.setUser(s.mysqlusername);
  c.setPassword(s.mysqlpassword);
  c.setDatabaseName(s.mysqldbname);
  c.connect();
  return readRadiusColumns(c);
}

QString RadiusColumn::value() const { return QStringLiteral("convert(? using %1)").arg(charset); }

QString RadiusColumn::compared() const { return QStringLiteral("%1 collate %2").arg(value(), collation); }

RadiusColumns readRadiusColumns(frame::Connection &radius) {
  struct Wanted {
    const char *table, *column;
    RadiusColumn RadiusColumns::*member;
  };
  static const Wanted wanted[] = {
      {"radcheck", "username", &RadiusColumns::checkName},
      {"radcheck", "value", &RadiusColumns::checkValue},
      {"radreply", "username", &RadiusColumns::replyName},
      {"radreply", "value", &RadiusColumns::replyValue},
  };
  // The names go into the statements that follow: nothing but a plain identifier is taken.
  static const QRegularExpression identifier(QStringLiteral("^[a-z0-9_]+$"));
  QSqlQuery q = radius.exec("select table_name, column_name, character_set_name, collation_name "
                            "from information_schema.columns where table_schema = database() "
                            "and table_name in ('radcheck', 'radreply') and column_name in ('username', 'value')");
  RadiusColumns columns;
  while (q.next()) {
    for (const Wanted &w : wanted) {
      if (q.value(0).toString() != QLatin1String(w.table) || q.value(1).toString() != QLatin1String(w.column))
        continue;
      const QString charset = q.value(2).toString(), collation = q.value(3).toString();
      if (!identifier.match(charset).hasMatch() || !identifier.match(collation).hasMatch())
        throw frame::ESqlError(QStringLiteral("Radius sunucusunun veritabanındaki %1.%2 sütununun karakter kümesi "
                                              "tanınmadı (\"%3\", \"%4\").")
                                   .arg(QLatin1String(w.table), QLatin1String(w.column), charset, collation));
      columns.*w.member = RadiusColumn{charset, collation};
    }
  }
  for (const Wanted &w : wanted)
    if ((columns.*w.member).charset.isEmpty())
      throw frame::ESqlError(QStringLiteral("Radius sunucusunun veritabanında %1.%2 metin sütunu bulunamadı; "
                                            "veritabanına FreeRADIUS'un SQL şeması yüklenmiş olmalı.")
                                 .arg(QLatin1String(w.table), QLatin1String(w.column)));
  return columns;
}

QList<QStringList> charactersNotHeld(frame::Connection &radius, const QList<RadiusValue> &values) {
  if (values.isEmpty())
    return {};
  QStringList roundTrips;
  QVariantList binds;
  // The driver reads a prepared statement's text column into a buffer of the length the server
  // announces, which is none for an expression of a parameter alone: the cast gives it one, with
  // room for the value's characters whatever each becomes.
  for (const RadiusValue &v : values) {
    roundTrips << QStringLiteral("cast(convert(%1 using utf8mb4) as char(%2))")
                      .arg(v.column->value())
                      .arg(qMax<qsizetype>(1, v.text.size() * 2));
    binds << v.text;
  }
  QSqlQuery q = radius.exec("select " + roundTrips.join(", "), binds);
  if (!q.next())
    throw frame::ESqlError(QStringLiteral("Radius sunucusu karakter denetimine yanıt vermedi."));
  QList<QStringList> lost;
  for (qsizetype i = 0; i < values.size(); ++i) {
    const QList<uint> sent = values[i].text.toUcs4(), back = q.value(int(i)).toString().toUcs4();
    QStringList missing;
    const auto note = [&](uint code) {
      const char32_t c = code;
      const QString ch = QString::fromUcs4(&c, 1);
      if (!missing.contains(ch))
        missing << ch;
    };
    if (sent.size() == back.size()) {
      for (qsizetype k = 0; k < sent.size(); ++k)
        if (sent[k] != back[k])
          note(sent[k]);
    } else {
      // The character set replaced some characters by more or fewer than one each.
      for (uint code : sent)
        if (!back.contains(code))
          note(code);
      if (missing.isEmpty())
        missing << values[i].text;
    }
    lost << missing;
  }
  return lost;
}

bool radiusHoldsName(frame::Connection &radius, const RadiusColumns &columns, const QString &username) {
  return radius
             .scalar(QStringLiteral("select exists (select 1 from radcheck where username = %1) "
                                    "or exists (select 1 from radreply where username = %2)")
                         .arg(columns.checkName.compared(), columns.replyName.compared()),
                     {username, username})
             .toInt() != 0;
}

// A binary comparison is NO PAD ("ali" and "ali " differ) on MariaDB and MySQL alike, which
// the server's _bin collations are not. Both sides are the bytes of the text in the column's
// character set.
QString exactRadiusUser(const RadiusColumn &name) {
  return QStringLiteral("username = %1 and cast(username as binary) = cast(%2 as binary)").arg(name.compared(), name.value());
}

int deleteExactRadiusRows(frame::Connection &radius, const char *table, const RadiusColumn &name,
                          const QString &username) {
  return radius.execute(QStringLiteral("delete from %1 where %2").arg(QLatin1String(table), exactRadiusUser(name)),
                        {username, username});
}

int RadiusNameLock::waitSeconds() { return lockWaitSeconds; }
void RadiusNameLock::setWaitSeconds(int seconds) { lockWaitSeconds = seconds; }

bool RadiusNameLock::acquire(int seconds) {
  // 1 granted, 0 the time ran out; NULL (an error) counts as not granted.
  held_ = radius_.scalar(QStringLiteral("select get_lock(%1, ?)").arg(QLatin1String(kRadiusNameLock)), {seconds})
              .toInt() == 1;
  return held_;
}

RadiusNameLock::~RadiusNameLock() {
  if (!held_ || !radius_.connected())
    return;
  try {
    radius_.scalar(QStringLiteral("select release_lock(%1)").arg(QLatin1String(kRadiusNameLock)));
  } catch (...) {
    // The session is gone, and with it the lock.
  }
}
