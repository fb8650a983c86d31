#include "customers/radiusserverdb.h"

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"

// A binary comparison is NO PAD ("ali" and "ali " differ) on MariaDB and MySQL alike, which
// the server's _bin collations are not. Both sides are the bytes of utf8mb4 text here.
const char *const kExactRadiusUser = "username = ? and cast(username as binary) = cast(? as binary)";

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

void connectRadiusServer(frame::Connection &c, const RadiusServerSettings &s) {
  c.disconnect();
  c.setServerAddress(s.mysqlserver, kDefaultRadiusPort);
  c.setUser(s.mysqlusername);
  c.setPassword(s.mysqlpassword);
  c.setDatabaseName(s.mysqldbname);
  c.connect();
}

bool radiusHoldsName(frame::Connection &radius, const QString &username) {
  return radius
             .scalar("select exists (select 1 from radcheck where username = ?) "
                     "or exists (select 1 from radreply where username = ?)",
                     {username, username})
             .toInt() != 0;
}

int deleteExactRadiusRows(frame::Connection &radius, const char *table, const QString &username) {
  return radius.execute(QStringLiteral("delete from %1 where %2").arg(QLatin1String(table), QLatin1String(kExactRadiusUser)),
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
