#pragma once
// Reaching the database of one RADIUS server, as its row in tarvradiusservers describes it, and
// the statements every window that writes or deletes an account's rows there shares.
#include <QList>
#include <QString>
#include <QStringList>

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

// The character set and comparison of one text column of radcheck or radreply, as the RADIUS
// database defines it (FreeRADIUS's schema, loaded into a database a default server creates,
// is latin1). A value bound to a statement is converted to the column's character set, so that
// it is written as the column holds it and compared by the column's own collation (a utf8mb4
// value and a latin1 column would be "an illegal mix of collations").
struct RadiusColumn {
  QString charset, collation;
  // The bound value as the column holds it: "convert(? using CHARSET)".
  QString value() const;
  // The same, compared by the column's collation.
  QString compared() const;
};

// The text columns of the RADIUS tables that the program writes and compares.
struct RadiusColumns {
  RadiusColumn checkName, checkValue, replyName, replyValue;
};

// Reads the columns' character sets and collations from the database's information_schema.
// Throws when radcheck or radreply lacks its username or value column, or names a character
// set or collation that is not a plain identifier.
RadiusColumns readRadiusColumns(frame::Connection &radius);

// One value to be written into a column of the RADIUS database.
struct RadiusValue {
  QString text;
  const RadiusColumn *column;
};

// For each value, the characters (in order of appearance, each once) that its column cannot
// hold: the server converts every value to the column's character set and back in one
// statement, and what comes back different is what would be lost. Throws when the statement
// fails.
QList<QStringList> charactersNotHeld(frame::Connection &radius, const QList<RadiusValue> &values);

// Whether the RADIUS database on `radius` holds check or reply rows of `username` by
// its own comparison of names: FreeRADIUS's schema compares without regard to case, accents
// or trailing blanks by default, so "ALI", "alı" and "ali " are held where "ali" is, and
// "ayse" where "ayşe" is. FreeRADIUS finds an account's rows by the same comparison.
bool radiusHoldsName(frame::Connection &radius, const RadiusColumns &columns, const QString &username);

// The condition that picks the rows of exactly `username` in radcheck or radreply whose
// username column is `name` (two "?", both the user name): the first uses the username index,
// the second compares the bytes of the text as the column holds it, so that neither case,
// accents nor trailing blanks ("ali" and "ali ") are taken for one, whatever the column's
// collation.
QString exactRadiusUser(const RadiusColumn &name);

// Deletes every row of exactly `username` from `table` (radcheck or radreply, whose username
// column is `name`) on `radius`; gives the number of rows deleted. Throws when the statement
// fails.
int deleteExactRadiusRows(frame::Connection &radius, const char *table, const RadiusColumn &name,
                          const QString &username);

// The server's own named lock for one RADIUS database, the same for every program that writes
// accounts into that database ("tarvolo.radius." and the database's name): taken before a name
// is checked there and held until the rows written after the check are committed, so that two
// creations of names the database takes for one run one after the other, and the second sees
// the first one's rows. Released when the object goes (a lost session releases it on the
// server by itself).
class RadiusNameLock {
public:
  explicit RadiusNameLock(frame::Connection &radius) : radius_(radius) {}
  ~RadiusNameLock();
  RadiusNameLock(const RadiusNameLock &) = delete;
  RadiusNameLock &operator=(const RadiusNameLock &) = delete;

  // Waits at most `seconds` for the lock; false when another session held it all that time.
  // Throws when the statement fails.
  bool acquire(int seconds);

  // How long a creation waits for the lock; the same for every window, settable for tests.
  static int waitSeconds();
  static void setWaitSeconds(int seconds);

private:
  frame::Connection &radius_;
  bool held_ = false;
};

// The port of a RADIUS server's database whose `mysqlserver` names none: MySQL's standard port,
// whatever port the program's own database uses.
constexpr int kDefaultRadiusPort = 3306;

// Disconnects `c`, gives it the server's host (and port: `mysqlserver` is "host" or "host:port"),
// user, password and database, in this order, connects, and reads the RADIUS tables' columns
// (readRadiusColumns) for this connection. Throws when the address is not of those forms, the
// connection fails or the columns are not as the program needs them.
RadiusColumns connectRadiusServer(frame::Connection &c, const RadiusServerSettings &s);
