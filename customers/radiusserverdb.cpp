/*
 * Connects to one RADIUS server's database and keeps its radcheck and radreply rows in step with
 * the business database's tarvradiususers and tarvradiusclaims. Connecting reads the character set
 * and collation of the RADIUS username and value columns; statements convert their bound values to
 * them, and exact-name conditions compare bytes. Creations and removals serialize on a server-side
 * named lock, and each records a claim looked up by server and folded name. A claim left by an
 * interrupted operation is settled by the next operation on the name, which reads which recorded
 * rows still stand and brings both databases to one state.
 */
#include "customers/radiusserverdb.h"

#include "core/tarvglobals.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/errors.h"
#include "frame/query.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {
// The lock's name; MySQL takes names of at most 64 characters.
const char *const kRadiusNameLock = "left(concat('tarvolo.radius.', database()), 64)";
// Shared by every RadiusNameLock, and read afresh by radiusClaimSettleSeconds, so changing it also
// changes the derived settle time.
int lockWaitSeconds = 10;
int claimSettleSeconds = 0;  // 0: derived from the time limits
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
  // Starts from a closed connection so that the session connect opens below uses these settings.
  c.disconnect();
  c.setServerAddress(s.mysqlserver, kDefaultRadiusPort);
  c.setUser(s.mysqlusername);
  c.setPassword(s.mysqlpassword);
  c.setDatabaseName(s.mysqldbname);
  // A failed connect is rethrown with the server's address, database and user ahead of the
  // client's own text, which is kept last.
  try {
    c.connect();
  } catch (const frame::ESqlError &e) {
    // The client library's text names the host alone ("Can't connect to server on '10.0.0.5'").
    throw frame::ESqlError(QStringLiteral("Radius sunucusunun veritabanına bağlanılamadı: %1 (veritabanı \"%2\", "
                                          "kullanıcı \"%3\"). Sunucunun çalıştığını ve bu adresten ulaşılabildiğini, "
                                          "\"Ayarlar\" menüsünde \"Radius Sunucuları\" altındaki adresi, portu, kullanıcı "
                                          "adını ve şifreyi denetleyiniz. (%4)")
                               .arg(c.serverAddress(), s.mysqldbname, s.mysqlusername, e.message()));
  }
  return readRadiusColumns(c);
}

namespace {

struct NameRule {
  QString rule;
  bool policy = false;   // a rule of FreeRADIUS's own policy
};

// The first rule of filter_username in FreeRADIUS 3's policy.d/filter, in its order, that
// `username` breaks. The policy's blank is the space; every other blank (a tab, a no-break
// space, a line break) and every control character are refused with it, as characters a
// login name cannot carry. Empty where the name breaks none.
NameRule brokenNameRule(const QString &username) {
  // Walks code points, so a character outside the BMP is tested and reported as one value.
  for (const char32_t c : username.toUcs4()) {
    // The plain space is tested first, so it is reported as the policy's rule; any other blank
    // falls to the next test with policy false.
    if (c == U' ')
      return {QStringLiteral("kullanıcı adında boşluk olamaz"), true};
    if (QChar::isSpace(c))
      return {QStringLiteral("kullanıcı adında boşluk karakteri (sekme, satır sonu, bölünmez boşluk gibi) olamaz")};
    // Example: U+0007 gives "7" in hex, which is uppercased and padded to "0007".
    if (QChar::category(c) == QChar::Other_Control)
      return {QStringLiteral("kullanıcı adında denetim karakteri (U+%1) olamaz")
                  .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')))};
  }
  // The policy's expressions: /@[^@]*@/, /\.\./, /@/ without /@(.+)\.(.+)$/, /\.$/, /@\./
  static const QRegularExpression realmWithDot(QStringLiteral("@(.+)\\.(.+)$"));
  if (username.count(QLatin1Char('@')) > 1)
    return {QStringLiteral("kullanıcı adında birden fazla \"@\" olamaz"), true};
  if (username.contains(QLatin1String("..")))
    return {QStringLiteral("kullanıcı adında yan yana iki nokta (\"..\") olamaz"), true};
  if (username.contains(QLatin1Char('@')) && !realmWithDot.match(username).hasMatch())
    return {QStringLiteral("\"@\" işaretinden sonra nokta içeren bir alan adı gelmeli (ör. ali@ornek.com)"), true};
  if (username.endsWith(QLatin1Char('.')))
    return {QStringLiteral("kullanıcı adı nokta ile bitemez"), true};
  // Reached only when a dotted part follows the "@": "ali@.b.com" passes the realm test above and
  // is refused here.
  if (username.contains(QLatin1String("@.")))
    return {QStringLiteral("\"@\" işaretinden hemen sonra nokta gelemez"), true};
  // An empty rule is how the caller tells that no rule is broken.
  return {};
}

} // namespace

QString radiusNameRefusal(const QString &username) {
  const NameRule broken = brokenNameRule(username);
  if (broken.rule.isEmpty())
    return QString();
  // %2 is empty for rules outside the policy, so only the policy's rules carry the sentence about
  // FreeRADIUS.
  return QStringLiteral("Bu kullanıcı adı kullanılamaz: %1.%2 Kullanıcı oluşturulmadı, hiçbir kayıt yazılmadı.")
      .arg(broken.rule, broken.policy ? QStringLiteral(" Radius sunucusu (FreeRADIUS'un \"filter_username\" kuralı) "
                                                       "böyle bir adla yapılan her girişi reddeder.")
                                      : QString());
}

// Example: charset latin1 gives "convert(? using latin1)"; with collation latin1_swedish_ci,
// compared() appends "collate latin1_swedish_ci". Both names are spliced into the text, not bound.
QString RadiusColumn::value() const { return QStringLiteral("convert(? using %1)").arg(charset); }

QString RadiusColumn::compared() const { return QStringLiteral("%1 collate %2").arg(value(), collation); }

RadiusColumns readRadiusColumns(frame::Connection &radius) {
  // Each entry names a table and column and, through a pointer to member, the RadiusColumns field
  // that its row fills.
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
  // Only the current database's columns are read; each of the four table and column pairs gives at
  // most one row.
  QSqlQuery q = radius.exec("select table_name, column_name, character_set_name, collation_name "
                            "from information_schema.columns where table_schema = database() "
                            "and table_name in ('radcheck', 'radreply') and column_name in ('username', 'value')");
  RadiusColumns columns;
  while (q.next()) {
    for (const Wanted &w : wanted) {
      if (q.value(0).toString() != QLatin1String(w.table) || q.value(1).toString() != QLatin1String(w.column))
        continue;
      const QString charset = q.value(2).toString(), collation = q.value(3).toString();
      // Checked before storing, since value() and compared() paste these names into SQL text.
      if (!identifier.match(charset).hasMatch() || !identifier.match(collation).hasMatch())
        throw frame::ESqlError(QStringLiteral("Radius sunucusunun veritabanındaki %1.%2 sütununun karakter kümesi "
                                              "tanınmadı (\"%3\", \"%4\").")
                                   .arg(QLatin1String(w.table), QLatin1String(w.column), charset, collation));
      columns.*w.member = RadiusColumn{charset, collation};
    }
  }
  // A pair with no row leaves its charset empty, so on return all four fields are filled.
  for (const Wanted &w : wanted)
    if ((columns.*w.member).charset.isEmpty())
      throw frame::ESqlError(QStringLiteral("Radius sunucusunun veritabanında %1.%2 metin sütunu bulunamadı; "
                                            "veritabanına FreeRADIUS'un SQL şeması yüklenmiş olmalı.")
                                 .arg(QLatin1String(w.table), QLatin1String(w.column)));
  return columns;
}

QList<QStringList> charactersNotHeld(frame::Connection &radius, const QList<RadiusValue> &values) {
  // With no values, no statement is sent and the result is empty.
  if (values.isEmpty())
    return {};
  QStringList roundTrips;
  QVariantList binds;
  // The driver reads a prepared statement's text column into a buffer of the length the server
  // announces, which is none for an expression of a parameter alone: the cast gives it one, with
  // room for the value's characters whatever each becomes.
  for (const RadiusValue &v : values) {
    // Example: "ağ" in a latin1 column gives "cast(convert(convert(? using latin1) using utf8mb4)
    // as char(4))"; an empty text still gets char(1).
    roundTrips << QStringLiteral("cast(convert(%1 using utf8mb4) as char(%2))")
                      .arg(v.column->value())
                      .arg(qMax<qsizetype>(1, v.text.size() * 2));
    // One bind per expression, in the same order, so result column i belongs to values[i].
    binds << v.text;
  }
  QSqlQuery q = radius.exec("select " + roundTrips.join(", "), binds);
  if (!q.next())
    throw frame::ESqlError(QStringLiteral("Radius sunucusu karakter denetimine yanıt vermedi."));
  QList<QStringList> lost;
  for (qsizetype i = 0; i < values.size(); ++i) {
    // Compared by code point: what was sent against what the round trip returned.
    const QList<uint> sent = values[i].text.toUcs4(), back = q.value(int(i)).toString().toUcs4();
    QStringList missing;
    const auto note = [&](uint code) {
      const char32_t c = code;
      const QString ch = QString::fromUcs4(&c, 1);
      if (!missing.contains(ch))
        missing << ch;
    };
    // With equal lengths, the texts are compared position by position: the "ğ" of "ağ" comes back
    // changed and is noted, while the "a" is not.
    if (sent.size() == back.size()) {
      for (qsizetype k = 0; k < sent.size(); ++k)
        if (sent[k] != back[k])
          note(sent[k]);
    } else {
      // The character set replaced some characters by more or fewer than one each.
      for (uint code : sent)
        if (!back.contains(code))
          note(code);
      // Each sent character that appears nowhere in the reply has been noted; where the lengths
      // differ yet every character still appears somewhere, the whole text stands for what was
      // lost.
      if (missing.isEmpty())
        missing << values[i].text;
    }
    // One list per value, in the order of values; the list is empty where the column holds the
    // whole text.
    lost << missing;
  }
  return lost;
}

// Uses compared(), the column's collation, not exactRadiusUser: a name held under any spelling
// that collation takes as equal counts.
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
  // Both placeholders take the name, so the caller binds it twice.
  return QStringLiteral("username = %1 and cast(username as binary) = cast(%2 as binary)").arg(name.compared(), name.value());
}

int deleteExactRadiusRows(frame::Connection &radius, const char *table, const RadiusColumn &name,
                          const QString &username) {
  return radius.execute(QStringLiteral("delete from %1 where %2").arg(QLatin1String(table), exactRadiusUser(name)),
                        {username, username});
}

int RadiusNameLock::waitSeconds() { return lockWaitSeconds; }

int radiusClaimSettleSeconds() {
  // Any positive setting wins; zero or a negative value falls back to the derivation.
  if (claimSettleSeconds > 0)
    return claimSettleSeconds;
  // The longest stretch between two writes of a claim: a session opened again, the name lock
  // waited for, a statement sent and its answer read (a commit whose answer was lost is read
  // back so, and the rows it wrote taken back).
  const frame::ConnectionTimeouts t = frame::Connection::timeouts();
  // Example: connect 5, read 30, write 30 and a 10-second lock wait give 2 × 75 = 150 seconds. The
  // value is computed on every call, so changed time limits apply at once.
  return 2 * (t.connect + t.read + t.write + lockWaitSeconds);
}
void setRadiusClaimSettleSeconds(int seconds) { claimSettleSeconds = seconds; }
void RadiusNameLock::setWaitSeconds(int seconds) { lockWaitSeconds = seconds; }

// held_ follows the last call's result, so a refused retry stops the destructor from releasing a
// lock this session does not hold.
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

// is_used_lock gives the holder's connection id, or NULL when no session holds the lock; coalesce
// turns the NULL comparison into 0.
bool RadiusNameLock::sessionHoldsLock() {
  return radius_
             .scalar(QStringLiteral("select coalesce(is_used_lock(%1) = connection_id(), 0)")
                         .arg(QLatin1String(kRadiusNameLock)))
             .toInt() == 1;
}

void RadiusNameLock::holdAgain() {
  // Only a session that lost the lock waits for it again; one that still holds it sends no
  // get_lock.
  if (!sessionHoldsLock() && !acquire(waitSeconds()))
    throw frame::ESqlError(QStringLiteral("Radius sunucusunun kullanıcı adı kilidi alınamadı."));
}

void RadiusNameLock::verify() {
  // Unlike holdAgain, this never takes the lock again: a lock lost mid-transaction stops the work.
  if (!sessionHoldsLock())
    throw frame::ESqlError(QStringLiteral("Radius sunucusuyla bağlantı işlemin ortasında kesildi; işlem, sunucunun "
                                          "kullanıcı adı kilidi olmadan sürdürülmedi."));
}

namespace {

// The islem values a claim is written with; any other text read back counts as a creation.
const char *const kCreation = "olusturma";
const char *const kRemoval = "sonlandirma";

QString idList(const QList<qint64> &ids) {
  QStringList t;
  for (qint64 id : ids)
    t << QString::number(id);
  return t.join(QLatin1Char(','));
}

QList<qint64> idsFromList(const QString &text) {
  QList<qint64> ids;
  // Empty parts are skipped: a NULL column read as empty text gives no ids, and "3,,7" gives 3 and
  // 7.
  for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const qint64 id = part.toLongLong(&ok);
    // A part that is not a whole number throws rather than being dropped.
    if (!ok)
      throw frame::EConvertError(QStringLiteral("tarvradiusclaims: \"%1\" bir satır numarası değil.").arg(part));
    ids << id;
  }
  return ids;
}

// "?, ?, ?" for the ids and the ids as values to bind.
QString placeholders(const QList<qint64> &ids, QVariantList &binds) {
  QStringList marks;
  for (qint64 id : ids) {
    marks << QStringLiteral("?");
    binds << id;
  }
  return marks.join(QStringLiteral(", "));
}

QList<qint64> standingIds(frame::Connection &radius, const char *table, const RadiusColumn &name,
                          const QString &username, const QList<qint64> &ids) {
  // With no ids, no query is run, since "id in ()" is not valid SQL.
  if (ids.isEmpty())
    return {};
  QVariantList binds;
  const QString marks = placeholders(ids, binds);
  // The name goes after the ids, matching exactRadiusUser's two placeholders, which follow the
  // in-list.
  binds << username << username;
  QSqlQuery q = radius.exec(QStringLiteral("select id from %1 where id in (%2) and %3 order by id")
                                .arg(QLatin1String(table), marks, exactRadiusUser(name)),
                            binds);
  QList<qint64> standing;
  while (q.next())
    standing << q.value(0).toLongLong();
  return standing;
}

void deleteIds(frame::Connection &radius, const char *table, const RadiusColumn &name, const QString &username,
               const QList<qint64> &ids) {
  if (ids.isEmpty())
    return;
  QVariantList binds;
  const QString marks = placeholders(ids, binds);
  binds << username << username;
  radius.execute(QStringLiteral("delete from %1 where id in (%2) and %3").arg(QLatin1String(table), marks, exactRadiusUser(name)),
                 binds);
}

void deleteLocalRowAndClaim(frame::Connection &business, const RadiusClaim &claim) {
  // The local row and the claim go in one transaction, so neither is left without the other.
  frame::Transaction t(business);
  // localid 0 means no local row was recorded, so only the claim is dropped. The null-safe <=>
  // with a binary no-pad collation keeps "ali" and "ali " apart.
  if (claim.localid != 0)
    business.execute(QStringLiteral("delete from tarvradiususers where id = ? and username <=> (? collate utf8mb4_nopad_bin)"),
                     {claim.localid, claim.username});
  dropRadiusClaim(business, claim.id);
  t.commit();
}

} // namespace

QString foldedRadiusName(frame::Connection &radius, const RadiusColumns &columns, const QString &username) {
  // Trailing spaces are trimmed before weight_string, as the column's comparison ignores them;
  // checkName's collation folds the name for both tables.
  const QString folded =
      radius
          .scalar(QStringLiteral("select sha2(weight_string(trim(trailing ' ' from %1) collate %2), 256)")
                      .arg(columns.checkName.value(), columns.checkName.collation),
                  {username})
          .toString();
  // A SHA-256 in hex is 64 characters; a NULL or any other answer throws rather than becoming the
  // key of a claim.
  if (folded.size() != 64)
    throw frame::ESqlError(QStringLiteral("Radius sunucusu kullanıcı adının karşılaştırma biçimini veremedi."));
  return folded;
}

QString lockName(RadiusNameLock &lock, frame::Connection &radius, const RadiusColumns &columns,
                 const QString &username) {
  // The empty result tells the caller that the lock was not granted in time; nothing is folded
  // then.
  if (!lock.acquire(RadiusNameLock::waitSeconds()))
    return QString();
  return foldedRadiusName(radius, columns, username);
}

std::optional<RadiusClaim> findRadiusClaim(frame::Connection &business, qint64 radiusserverid, const QString &folded) {
  // The age by the business database's clock, which wrote the claim's time (a replicated
  // database's servers keep one time).
  QSqlQuery q = business.exec(QStringLiteral("select id, islem, username, localid, radcheckids, radreplyids, "
                                             "timestampdiff(second, guncellemetarihi, now()) < ? from tarvradiusclaims "
                                             "where radiusserverid = ? and foldedname = unhex(?)"),
                              {radiusClaimSettleSeconds(), radiusserverid, folded});
  if (!q.next())
    return std::nullopt;
  RadiusClaim c;
  c.id = q.value(0).toLongLong();
  c.kind = q.value(1).toString() == QLatin1String(kRemoval) ? RadiusClaim::Kind::Removal : RadiusClaim::Kind::Creation;
  c.radiusserverid = radiusserverid;
  c.username = q.value(2).toString();
  // A NULL localid reads as 0, the same value that insertRadiusClaim writes as NULL.
  c.localid = q.value(3).isNull() ? 0 : q.value(3).toLongLong();
  // Only radcheckids is tested: insertRadiusClaim writes both id columns NULL or both set, and
  // recordRadiusClaimRows sets both.
  c.rowsRecorded = !q.value(4).isNull();
  c.rows.check = idsFromList(q.value(4).toString());
  c.rows.reply = idsFromList(q.value(5).toString());
  // The server computes this from the seventh column: whether the claim was touched within the
  // settle time.
  c.underWay = q.value(6).toInt() != 0;
  return c;
}

bool isRadiusClaimRefusal(const std::exception &e) {
  constexpr int kDuplicateKey = 1062;  // ER_DUP_ENTRY
  const auto *sql = dynamic_cast<const frame::ESqlError *>(&e);
  // Both refusals must arrive as an ESqlError; a write conflict of any other exception type gives
  // false.
  return sql && (sql->serverError() == kDuplicateKey || dynamic_cast<const frame::EWriteConflict *>(&e));
}

std::optional<qint64> insertRadiusClaim(frame::Connection &business, RadiusClaim::Kind kind, qint64 radiusserverid,
                                        const QString &folded, const QString &username, qint64 localid,
                                        const RadiusRowIds *rows) {
  try {
    // tarih and guncellemetarihi both start at the server's now(); a localid of 0 and missing rows
    // are written as typed NULLs.
    QSqlQuery q = business.exec(
        QStringLiteral("insert into tarvradiusclaims (radiusserverid, foldedname, username, islem, localid, "
                       "radcheckids, radreplyids, tarih, guncellemetarihi, islemkullaniciadi) values (?, unhex(?), ?, "
                       "?, ?, ?, ?, now(), now(), ?)"),
        {radiusserverid, folded, username,
         QString::fromLatin1(kind == RadiusClaim::Kind::Removal ? kRemoval : kCreation),
         localid != 0 ? QVariant(localid) : QVariant(QMetaType(QMetaType::LongLong)),
         rows ? QVariant(idList(rows->check)) : QVariant(QMetaType(QMetaType::QString)),
         rows ? QVariant(idList(rows->reply)) : QVariant(QMetaType(QMetaType::QString)), tarvglobals::currentuser});
    return q.lastInsertId().toLongLong();
  } catch (const frame::ESqlError &e) {
    // The server's text names the key and its bytes, which tell the operator nothing.
    if (isRadiusClaimRefusal(e))
      return std::nullopt;
    throw;
  }
}

void recordRadiusClaimRows(frame::Connection &business, qint64 claimId, qint64 localid, const RadiusRowIds &rows) {
  // Setting guncellemetarihi again restarts the claim's age, which keeps it under way while its
  // operation runs.
  if (business.execute(QStringLiteral("update tarvradiusclaims set localid = ?, radcheckids = ?, radreplyids = ?, "
                                      "guncellemetarihi = now() where id = ?"),
                       {localid, idList(rows.check), idList(rows.reply), claimId}) != 1)
    throw frame::ESqlError(QStringLiteral("Kullanıcı adının işlem kaydı bulunamadı; işlem sürdürülmedi."));
}

void dropRadiusClaim(frame::Connection &business, qint64 claimId) {
  business.execute(QStringLiteral("delete from tarvradiusclaims where id = ?"), {claimId});
}

bool radiusClaimStands(frame::Connection &business, qint64 claimId) {
  return !business.scalar(QStringLiteral("select 1 from tarvradiusclaims where id = ?"), {claimId}).isNull();
}

RadiusRowIds radiusRowIdsOf(frame::Connection &radius, const RadiusColumns &columns, const QString &username,
                            int limit) {
  // Ordered by id, so the limit keeps the lowest ids; limit is spliced in as a number, and the
  // username is bound twice.
  const auto read = [&](const char *table, const RadiusColumn &name) {
    QSqlQuery q = radius.exec(QStringLiteral("select id from %1 where %2 order by id limit %3")
                                  .arg(QLatin1String(table), exactRadiusUser(name))
                                  .arg(limit),
                              {username, username});
    QList<qint64> ids;
    while (q.next())
      ids << q.value(0).toLongLong();
    return ids;
  };
  // Each table is read with its own username column's charset and collation.
  return RadiusRowIds{read("radcheck", columns.checkName), read("radreply", columns.replyName)};
}

RadiusRowIds standingRadiusRows(frame::Connection &radius, const RadiusColumns &columns, const QString &username,
                                const RadiusRowIds &ids) {
  return RadiusRowIds{standingIds(radius, "radcheck", columns.checkName, username, ids.check),
                      standingIds(radius, "radreply", columns.replyName, username, ids.reply)};
}

void deleteRadiusRowsById(frame::Connection &radius, const RadiusColumns &columns, const QString &username,
                          const RadiusRowIds &ids) {
  deleteIds(radius, "radcheck", columns.checkName, username, ids.check);
  deleteIds(radius, "radreply", columns.replyName, username, ids.reply);
}

bool localAccountStands(frame::Connection &business, qint64 localid, const QString &username) {
  return !business
              .scalar(QStringLiteral("select 1 from tarvradiususers where id = ? and username <=> (? collate "
                                     "utf8mb4_nopad_bin)"),
                      {localid, username})
              .isNull();
}

ClaimSettled settleRadiusClaim(frame::Connection &business, frame::Connection &radius, RadiusNameLock &lock,
                               const RadiusColumns &columns, const RadiusClaim &claim) {
  if (claim.kind == RadiusClaim::Kind::Creation && !claim.rowsRecorded) {
    // A creation commits its rows only once their ids are recorded: nothing of it stands.
    dropRadiusClaim(business, claim.id);
    return ClaimSettled::CreationTakenBack;
  }
  // The lock must be held before the rows are read, so that no other creation changes them
  // meanwhile.
  lock.verify();
  const RadiusRowIds standing = standingRadiusRows(radius, columns, claim.username, claim.rows);
  if (claim.kind == RadiusClaim::Kind::Creation) {
    // standing is a subset of claim.rows, so equal sizes mean every recorded row stands: recorded
    // check {3, 4} and reply {9}, with all three found, gives 3 = 3.
    if (standing.size() == claim.rows.size() && localAccountStands(business, claim.localid, claim.username)) {
      dropRadiusClaim(business, claim.id);
      return ClaimSettled::Created;
    }
    // Not all of it stands: what does is the creation's own, and goes.
    {
      // The RADIUS rows go first, in their own verified transaction. If the business step after it
      // fails, the claim stays; the next settlement finds no rows standing and comes back here.
      frame::Transaction t(radius);
      lock.verify();
      deleteRadiusRowsById(radius, columns, claim.username, standing);
      t.commit();
    }
    deleteLocalRowAndClaim(business, claim);
    return ClaimSettled::CreationTakenBack;
  }
  // A removal counts as done only when none of its recorded rows stand; even one standing row
  // takes it back, which touches only the claim.
  if (standing.isEmpty()) {
    deleteLocalRowAndClaim(business, claim);
    return ClaimSettled::Removed;
  }
  dropRadiusClaim(business, claim.id);
  return ClaimSettled::RemovalTakenBack;
}

std::optional<SettledClaim> settleClaimOfName(frame::Connection &business, frame::Connection &radius,
                                              RadiusNameLock &lock, const RadiusColumns &columns,
                                              qint64 radiusserverid, const QString &folded) {
  const std::optional<RadiusClaim> claim = findRadiusClaim(business, radiusserverid, folded);
  if (!claim)
    return std::nullopt;
  // A claim touched within the settle time is reported, not settled, since its operation may still
  // write.
  if (claim->underWay)
    return SettledClaim{*claim, ClaimSettled::UnderWay};
  return SettledClaim{*claim, settleRadiusClaim(business, radius, lock, columns, *claim)};
}

HeldRadiusClaim::~HeldRadiusClaim() {
  // A kept claim stays for the next operation on the name to settle.
  if (kept_)
    return;
  try {
    // Errors are swallowed so the destructor never throws; a claim left behind is settled later.
    dropRadiusClaim(business_, id_);
  } catch (...) {
  }
}

QString settledNextTime(const QString &username) {
  return QStringLiteral("\"%1\" adıyla yapılacak bir sonraki kullanıcı oluşturma ya da erişim sonlandırma, sunuculara "
                        "ulaşıldığında ne kaldığını okuyup iki veritabanını aynı duruma getirir.")
      .arg(username);
}

QString settledClaimMessage(const RadiusClaim &claim, ClaimSettled settled) {
  // In the order of ClaimSettled.
  static const char *const texts[] = {
      "\"%1\" kullanıcısının sonucu bilinmeyen önceki oluşturma işlemi tamamlandı: kullanıcı hem bu programda hem "
      "Radius sunucusunda kayıtlı.",
      "\"%1\" kullanıcısının sonucu bilinmeyen önceki oluşturma işlemi geri alındı: o işlemin yazdığı kayıtlar silindi, "
      "kullanıcı ne bu programda ne Radius sunucusunda kayıtlı.",
      "\"%1\" kullanıcısının sonucu bilinmeyen önceki erişim sonlandırma işlemi tamamlandı: kullanıcı Radius "
      "sunucusundan da bu programdan da silindi.",
      "\"%1\" kullanıcısının sonucu bilinmeyen önceki erişim sonlandırma işlemi yapılmamış: kullanıcının Radius "
      "sunucusundaki satırları ve bu programdaki kaydı yerinde duruyor.",
  };
  // texts follows ClaimSettled's first four values and is indexed by int(settled); UnderWay, the
  // fifth value, has no text and is answered before the array is indexed.
  if (settled == ClaimSettled::UnderWay)
    return QString();
  return QString::fromUtf8(texts[int(settled)]).arg(claim.username);
}
