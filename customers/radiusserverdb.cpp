#include "customers/radiusserverdb.h"

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"

const char *const kExactRadiusUser = "username = ? and username = convert(? using utf8mb4) collate utf8mb4_bin";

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
