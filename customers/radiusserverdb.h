#pragma once
// Reaching the database of one RADIUS server, as its row in tarvradiusservers describes it.
#include <QString>

namespace frame {
class Connection;
class Query;
}

struct RadiusServerSettings {
  bool found = false;   // the row exists
  QString mysqlserver, mysqlusername, mysqlpassword, mysqldbname;
};

// Reads the server's row with `q` (on the business database): "select * from tarvradiusservers
// where id=" and the id. Empty texts and `found` false when there is no such row (id 0 names
// none and is not looked up); throws when the statement fails.
RadiusServerSettings readRadiusServer(frame::Query &q, qint64 radiusserverid);

// Whether the RADIUS database on `radius` holds check or reply rows of `username` by
// its own comparison of names: FreeRADIUS's schema compares without regard to case or accents
// by default, so "ALI" and "ayse" are held where "ali" and "ayşe" are.
bool radiusHoldsName(frame::Connection &radius, const QString &username);

// The condition that picks the rows of exactly `username` in radcheck or radreply (two "?",
// both the user name): the first uses the username index, the second compares the text
// byte for byte, whatever the column's collation.
extern const char *const kExactRadiusUser;

// The port of a RADIUS server's database whose `mysqlserver` names none: MySQL's standard port,
// whatever port the program's own database uses.
constexpr int kDefaultRadiusPort = 3306;

// Disconnects `c`, gives it the server's host (and port: `mysqlserver` is "host" or "host:port"),
// user, password and database, in this order, and connects. Throws when the address is not of
// those forms or the connection fails.
void connectRadiusServer(frame::Connection &c, const RadiusServerSettings &s);
