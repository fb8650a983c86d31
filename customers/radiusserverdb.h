#pragma once
// Reaching the database of one RADIUS server, as its row in tarvradiusservers describes it.
#include <QString>

namespace frame {
class Connection;
class Query;
}

struct RadiusServerSettings {
  QString mysqlserver, mysqlusername, mysqlpassword, mysqldbname;
};

// Reads the server's row with `q` (on the business database): "select * from tarvradiusservers
// where id=" and the id. Empty texts when there is no such row; throws when the statement fails.
RadiusServerSettings readRadiusServer(frame::Query &q, qint64 radiusserverid);

// Disconnects `c`, gives it the server's host, user, password and database, in this order, and
// connects. Throws when the connection fails.
void connectRadiusServer(frame::Connection &c, const RadiusServerSettings &s);
