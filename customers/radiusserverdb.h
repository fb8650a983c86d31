#pragma once
// Reaching the database of one RADIUS server, as its row in tarvradiusservers describes it, and
// the statements every window that writes or deletes an account's rows there shares.
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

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
  // Throws when the statement fails. Taken again on a new session after the one that held it
  // was lost.
  bool acquire(int seconds);
  // Where the connection's session no longer holds the lock (the session that held it was
  // lost), takes it again on the session the connection has now, waiting waitSeconds();
  // throws (ESqlError) where it is not granted or a statement fails.
  void holdAgain();
  // Throws (ESqlError) unless the connection's session holds the lock: run first in each
  // transaction that writes under it, so that a session lost and opened again meanwhile
  // (without the lock) writes nothing.
  void verify();

  // How long a creation waits for the lock; the same for every window, settable for tests.
  static int waitSeconds();
  static void setWaitSeconds(int seconds);

private:
  // Whether the connection's session holds the lock now.
  bool sessionHoldsLock();
  frame::Connection &radius_;
  bool held_ = false;
};

// The port of a RADIUS server's database whose `mysqlserver` names none: MySQL's standard port,
// whatever port the program's own database uses.
constexpr int kDefaultRadiusPort = 3306;

// Disconnects `c`, gives it the server's host (and port: `mysqlserver` is "host" or "host:port"),
// user, password and database, in this order, connects, and reads the RADIUS tables' columns
// (readRadiusColumns) for this connection. Throws when the address is not of those forms, the
// connection fails (the error, in Turkish, names the server's host:port, its database and
// user, before the client library's own text) or the columns are not as the program needs
// them.
RadiusColumns connectRadiusServer(frame::Connection &c, const RadiusServerSettings &s);

// The refusal, in Turkish, of a user name that FreeRADIUS's stock `filter_username` policy
// rejects at every login (a blank, more than one "@", "..", an "@" without a part with a dot
// after it, a trailing dot, a dot right after the "@"), naming the rule it breaks; also of a
// name that holds a blank of any kind or a control character. Empty where none applies.
QString radiusNameRefusal(const QString &username);

// The ids of rows of one account in radcheck and radreply.
struct RadiusRowIds {
  QList<qint64> check, reply;
  bool isEmpty() const { return check.isEmpty() && reply.isEmpty(); }
  qsizetype size() const { return check.size() + reply.size(); }
};

// The name as the RADIUS database's username column compares it: the SHA-256, in hex, of its
// WEIGHT_STRING in the column's collation ("ayse" and "ayşe" give one where the collation
// holds them for one; trailing blanks, which that comparison ignores, are left out). Throws
// when the statement fails.
QString foldedRadiusName(frame::Connection &radius, const RadiusColumns &columns, const QString &username);

// Takes `lock` (waiting RadiusNameLock::waitSeconds()) and gives the name as the database
// compares it (foldedRadiusName); empty where the lock was not granted in time. Throws when a
// statement fails.
QString lockName(RadiusNameLock &lock, frame::Connection &radius, const RadiusColumns &columns,
                 const QString &username);

// An operation on an account's name that is not settled, as tarvradiusclaims holds it: a
// creation, which has recorded, before it committed them, the id of its local row and the ids
// of the RADIUS rows it wrote; or a removal, with the account's local row and the ids of the
// RADIUS rows it deletes.
struct RadiusClaim {
  enum class Kind { Creation, Removal };
  qint64 id = 0;
  Kind kind = Kind::Creation;
  qint64 radiusserverid = 0;
  QString username;
  qint64 localid = 0;
  bool rowsRecorded = false;  // the ids are recorded (a creation records them before its commits)
  RadiusRowIds rows;
  // Touched (written by its operation) within radiusClaimSettleSeconds(): its operation may
  // still be running, on this program or on another one whose sessions reach another server
  // of a replicated database, where the RADIUS server's name lock does not hold it off.
  bool underWay = false;
};

// How long a claim stays untouched at most while its operation runs: twice the longest stretch
// between two writes of it (each statement of the stretch within the connections' time limits,
// frame::Connection::timeouts(), and the name lock's wait). An older claim was left by an
// operation that is over. The same for every window, settable for tests (0: the derived time).
int radiusClaimSettleSeconds();
void setRadiusClaimSettleSeconds(int seconds);

// The claim of the name on that server, if one stands. Throws when the statement fails.
std::optional<RadiusClaim> findRadiusClaim(frame::Connection &business, qint64 radiusserverid,
                                           const QString &folded);
// Writes a claim of the name (a removal's with its local row and the ids it deletes) and gives
// its id; nothing where the claim is refused (isRadiusClaimRefusal). Throws when the statement
// fails otherwise.
std::optional<qint64> insertRadiusClaim(frame::Connection &business, RadiusClaim::Kind kind, qint64 radiusserverid,
                         const QString &folded, const QString &username, qint64 localid = 0,
                         const RadiusRowIds *rows = nullptr);
// Whether an error refuses a claim, or the transaction that writes it, because another
// operation claimed a name the RADIUS database holds as the same one: the unique key's
// duplicate, or a write conflict on it (a deadlock, or a cluster's failed certification).
bool isRadiusClaimRefusal(const std::exception &e);

// Records a creation's local row and the RADIUS rows it wrote. Throws when the statement fails
// or the claim is gone.
void recordRadiusClaimRows(frame::Connection &business, qint64 claimId, qint64 localid, const RadiusRowIds &rows);
// Takes a settled claim back. Throws when the statement fails.
void dropRadiusClaim(frame::Connection &business, qint64 claimId);
// Whether the claim `claimId` stands. Throws when the statement fails.
bool radiusClaimStands(frame::Connection &business, qint64 claimId);

// The ids of the rows of exactly `username` in radcheck and radreply, at most `limit` of each.
RadiusRowIds radiusRowIdsOf(frame::Connection &radius, const RadiusColumns &columns, const QString &username,
                            int limit);
// Which of `ids` still stand as rows of exactly `username`. Throws when the statement fails.
RadiusRowIds standingRadiusRows(frame::Connection &radius, const RadiusColumns &columns, const QString &username,
                                const RadiusRowIds &ids);
// Deletes the rows `ids` of exactly `username`, and no other. Throws when a statement fails.
void deleteRadiusRowsById(frame::Connection &radius, const RadiusColumns &columns, const QString &username,
                          const RadiusRowIds &ids);
// Whether the account's row `localid` in tarvradiususers still stands with exactly this name.
bool localAccountStands(frame::Connection &business, qint64 localid, const QString &username);

// How a claim left by an earlier operation was settled.
enum class ClaimSettled {
  Created,            // every row of the creation stands: the creation is finished
  CreationTakenBack,  // not every row stands: what stands of it is deleted
  Removed,            // the RADIUS rows are gone: the local row goes too
  RemovalTakenBack,   // the RADIUS rows stand: the account stays as it is
  UnderWay,           // nothing done: the claim's operation may still be running
};
// Settles a claim found on the server that `radius` is connected to, whose name lock `lock`
// holds there: reads which of its rows stand and brings both databases to one state, then
// takes the claim back. Throws when a statement fails (the claim then stays, to be settled
// later).
ClaimSettled settleRadiusClaim(frame::Connection &business, frame::Connection &radius, RadiusNameLock &lock,
                               const RadiusColumns &columns, const RadiusClaim &claim);
// The claim of the name `folded` on server `radiusserverid`, where one stands, settled
// (settleRadiusClaim) unless it is under way (UnderWay, and nothing done); nothing where none
// stands.
struct SettledClaim {
  RadiusClaim claim;
  ClaimSettled settled;
};
std::optional<SettledClaim> settleClaimOfName(frame::Connection &business, frame::Connection &radius,
                                              RadiusNameLock &lock, const RadiusColumns &columns,
                                              qint64 radiusserverid, const QString &folded);
// A claim an operation holds while it runs: taken back when the object goes, unless kept
// (the operation's outcome is not known, and the next operation on the name settles it, or
// the operation took it back itself in one of its own transactions). Where taking it back
// fails, it stays for the next operation on the name, which finds nothing of this one to undo.
class HeldRadiusClaim {
public:
  HeldRadiusClaim(frame::Connection &business, qint64 id) : business_(business), id_(id) {}
  ~HeldRadiusClaim();
  HeldRadiusClaim(const HeldRadiusClaim &) = delete;
  HeldRadiusClaim &operator=(const HeldRadiusClaim &) = delete;
  qint64 id() const { return id_; }
  void keep() { kept_ = true; }

private:
  frame::Connection &business_;
  qint64 id_;
  bool kept_ = false;
};

// What the next creation or removal of the name does with an operation whose outcome is not
// known: the sentence that ends the operator's message.
QString settledNextTime(const QString &username);

// What the operator is told of a settled claim (not of one under way).
QString settledClaimMessage(const RadiusClaim &claim, ClaimSettled settled);
