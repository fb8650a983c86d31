#include "customers/radiusserverdb.h"

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"

RadiusServerSettings readRadiusServer(frame::Query &q, qint64 radiusserverid) {
  RadiusServerSettings s;
  q.close();
  q.setSql("select * from tarvradiusservers where id=" + QString::number(radiusserverid));
  q.open();
  if (!q.isEmpty()) {
    s.mysqlserver = q.fieldByName("mysqlserver").asString();
    s.mysqlusername = q.fieldByName("mysqlusername").asString();
    s.mysqlpassword = q.fieldByName("mysqlpassword").asString();
    s.mysqldbname = q.fieldByName("mysqldbname").asString();
  }
  return s;
}

void connectRadiusServer(frame::Connection &c, const RadiusServerSettings &s) {
  c.disconnect();
  c.setHostName(s.mysqlserver);
  c.setUser(s.mysqlusername);
  c.setPassword(s.mysqlpassword);
  c.setDatabaseName(s.mysqldbname);
  c.connect();
}
