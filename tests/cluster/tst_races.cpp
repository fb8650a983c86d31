// Two operators racing on a Galera cluster: each operator is a process of this program of its
// own (started with kOperatorFlag), its window on a node of its own; both fill their window,
// wait at a barrier (a line on standard input that the test writes to both at once) and press
// the button together. The test then reads what both nodes hold and the boxes each operator was
// shown. Races: two invoices under one number, one customer edited on two nodes, two creations
// of names the RADIUS database takes for one. Every try is checked; the figures of all tries are
// printed, and the test fails naming the tries that went wrong.
//
// Runs only against the cluster of scripts/with-galera-cluster.sh (TARVOLO_GALERA=1
// scripts/test.sh); TARVOLO_RACE_TRIES sets the tries of each race (default below).
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "boxrecorder.h"
#include "core/tarvglobals.h"
#include "customers/tarverisimradiusayarlari.h"
#include "customers/yenimusteri.h"
#include "drive.h"
#include "invoicing/tarvfaturakesme.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

const char *const kOperatorFlag = "--operator";
const int kDefaultTries = 40;

const QString kInvoiceSaved = QStringLiteral("Fatura kayıt edilmiştir");
const QString kAccountCreated = QStringLiteral("Kullanıcı başarıyla oluşturulmuştur!");
const QString kLostUpdate = QStringLiteral("Kayıt, siz düzenlerken başka bir kullanıcı tarafından değiştirilmiş; "
                                           "değişikliğiniz yazılmadı.");

QString numberTaken(int number) {
  return QStringLiteral("%1 numaralı bir fatura zaten kayıtlı! Fatura kaydedilmedi; başka bir fatura no giriniz.")
      .arg(number);
}

// Texts of the server that an operator must never be shown as they are.
bool showsServerText(const QStringList &boxes) {
  for (const QString &t : boxes)
    if (t.contains(QLatin1String("Deadlock")) || t.contains(QLatin1String("WSREP")) ||
        t.contains(QLatin1String("try restarting transaction")))
      return true;
  return false;
}

// A node of the cluster: its TCP port (the business database's sessions) and its socket (the
// RADIUS database's, whose server row names "localhost": each operator's client library
// reaches the node its MYSQL_UNIX_PORT names, as each operator's machine reaches the node its
// own address leads to).
struct Node {
  int port = 0;
  QString socket;
};

Node node(int n) {
  Node r;
  r.port = n == 1 ? serverParams().port
                  : qEnvironmentVariableIntValue(n == 2 ? "TARVOLO_TEST_NODE2_PORT" : "TARVOLO_TEST_NODE3_PORT");
  r.socket = qEnvironmentVariable(QStringLiteral("TARVOLO_TEST_NODE%1_ADMIN_SOCKET").arg(n).toLatin1().constData());
  return r;
}

// ---- the operator's side: one window, filled, pressed at the barrier ----

// What one operator does, from the arguments after kOperatorFlag: the race, the business
// database, the node's port, then the race's own values.
struct OperatorTask {
  QString race, database;
  int port = 0;
  QStringList values;
};
OperatorTask task;

void waitAtTheBarrier() {
  std::cout << "ready" << std::endl;
  std::string line;
  std::getline(std::cin, line);
}

class Operator : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void fillAndPress() {
    const ServerParams p = serverParams();
    tarvglobals::dbhost = QStringLiteral("%1:%2").arg(p.host).arg(task.port);
    tarvglobals::dbuser = p.user;
    tarvglobals::dbpassword = p.password;
    tarvglobals::dbname = task.database;
    tarvglobals::currentuser = task.values.value(0);
    tarvglobals::kdvrate = 18;
    tarvglobals::oivrate = 5;
    BoxRecorder boxes;
    if (task.race == QLatin1String("number")) {
      // values: operator, number, service, description
      Tfaturakesmehizmet w;
      w.show();
      w.customerSearch->customerGrid->clickRow(0);
      w.numberBox->setText(task.values.at(1));
      w.descriptionBox->setText(task.values.at(3));
      typeIntoCell(w.lineGrid, 0, 0, task.values.at(2));
      typeIntoCell(w.lineGrid, 0, 1, QStringLiteral("1"));
      typeIntoCell(w.lineGrid, 0, 2, QStringLiteral("10"));
      w.lineNavigator->click(NavButton::Post);
      QCOMPARE(w.invoiceLines->rowCount(), 1);
      QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join('\n')));
      waitAtTheBarrier();
      w.saveButton->click();
    } else if (task.race == QLatin1String("edit")) {
      // values: operator, the surname typed over the card's
      Tyenimusteri w;
      w.show();
      w.navigator->click(NavButton::Cancel);
      w.navigator->click(NavButton::Edit);
      retype(w.surname, task.values.at(1));
      QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join('\n')));
      waitAtTheBarrier();
      w.navigator->click(NavButton::Post);
    } else {
      // values: operator, user name, password
      Terisimradiusayarlari w;
      w.show();
      w.customerSearch->customerGrid->clickRow(0);
      w.userNameBox->setText(task.values.at(1));
      w.passwordBox->setText(task.values.at(2));
      w.serverChoice->chooseIndex(0);
      QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join('\n')));
      waitAtTheBarrier();
      w.createButton->click();
    }
    std::cout << "boxes " << QJsonDocument(QJsonArray::fromStringList(boxes.texts())).toJson(QJsonDocument::Compact).toStdString()
              << std::endl;
  }
};

// ---- the test's side ----

// The boxes each of the two operators was shown in one try.
struct Pressed {
  QStringList first, second;
};

// What a race's tries came to: how many the cluster refused a commit in (a certification
// failure or an abort of a local transaction by a replicated one), what the losers were shown,
// and the tries that went wrong.
struct Tally {
  int tries = 0, conflicts = 0;
  QMap<QString, int> losersSaw, reasons;
  QStringList wrong;

  // Numbers (the try's invoice number, name or value) as "#", and the bytes of a key the server
  // quotes as "…", so that the same text counts once.
  static QString shape(QString text) {
    static const QRegularExpression entry(QStringLiteral("Duplicate entry '.*' for key"));
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    return text.replace(entry, QStringLiteral("Duplicate entry '…' for key")).replace(digits, QStringLiteral("#"));
  }

  // The figures: tries, refused commits, wrong tries, and what the losers saw.
  QString figures(const QString &race) const {
    QStringList lines{QStringLiteral("%1: %2 tries, %3 with a commit the cluster refused, %4 wrong")
                          .arg(race).arg(tries).arg(conflicts).arg(wrong.size())};
    for (auto i = losersSaw.cbegin(); i != losersSaw.cend(); ++i)
      lines << QStringLiteral("  %1x the loser saw: %2").arg(i.value()).arg(i.key());
    for (auto i = reasons.cbegin(); i != reasons.cend(); ++i)
      lines << QStringLiteral("  %1x wrong: %2").arg(i.value()).arg(i.key());
    return lines.join('\n');
  }
};

} // namespace

class TestClusterRaces : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> db;
  QString radius;
  int tries = kDefaultTries;
  const QString node2Session = QStringLiteral("races_node2");

  // A statement's rows on node 1 and on node 2, each read once the node has applied every
  // commit the cluster made before it (wsrep_sync_wait); a difference between them is a wrong.
  QList<QVariantList> onBothNodes(const QString &sql, const QVariantList &binds, QStringList &wrong) {
    const QList<QVariantList> first = withNulls(db->rows(sql, binds));
    QSqlQuery q(QSqlDatabase::database(node2Session, false));
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    q.prepare(sql);
    for (const QVariant &v : binds)
      q.addBindValue(v);
    QList<QVariantList> second;
    if (!q.exec())
      wrong << QStringLiteral("node 2 could not read (%1)").arg(sql);
    while (q.next()) {
      QVariantList row;
      for (int i = 0; i < q.record().count(); ++i)
        row << q.value(i);
      second << row;
    }
    if (withNulls(second) != first)
      wrong << QStringLiteral("the nodes differ on: %1").arg(sql);
    return first;
  }

  // Commits the cluster refused so far on nodes 1 and 2.
  int refusedCommits() {
    int n = 0;
    const QString sql = QStringLiteral("SELECT COALESCE(SUM(VARIABLE_VALUE), 0) FROM information_schema.GLOBAL_STATUS "
                                       "WHERE VARIABLE_NAME IN ('WSREP_LOCAL_CERT_FAILURES', 'WSREP_LOCAL_BF_ABORTS')");
    n += db->scalar(sql).toInt();
    QSqlQuery q(QSqlDatabase::database(node2Session, false));
    if (q.exec(sql) && q.next())
      n += q.value(0).toInt();
    return n;
  }

  // One try: the first operator on node 1, the second on node 2, both windows filled, then
  // both buttons pressed at once.
  void press(const QString &race, const QStringList &first, const QStringList &second, Pressed &pressed) {
    QProcess operators[2];
    const QStringList values[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
      const Node n = node(i + 1);
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("MYSQL_UNIX_PORT"), n.socket);
      operators[i].setProcessEnvironment(env);
      operators[i].setProcessChannelMode(QProcess::SeparateChannels);
      operators[i].start(QCoreApplication::applicationFilePath(),
                         QStringList{QString::fromLatin1(kOperatorFlag), race, db->name(), QString::number(n.port)} +
                             values[i]);
    }
    QByteArray said[2];   // what each operator wrote before its "ready"
    const auto failed = [&](int i, const QString &what) {
      for (QProcess &p : operators) {
        p.kill();
        p.waitForFinished();
      }
      return QStringLiteral("operator %1 %2:\n%3%4\n%5")
          .arg(i + 1)
          .arg(what, QString::fromUtf8(said[i]), QString::fromUtf8(operators[i].readAllStandardOutput()),
               QString::fromUtf8(operators[i].readAllStandardError()));
    };
    // The test library's own lines come first.
    for (int i = 0; i < 2; ++i) {
      for (;;) {
        while (!operators[i].canReadLine())
          if (!operators[i].waitForReadyRead(60000))
            QFAIL(qPrintable(failed(i, QStringLiteral("did not get its window ready"))));
        const QByteArray line = operators[i].readLine();
        if (line.trimmed() == "ready")
          break;
        said[i] += line;
      }
    }
    for (QProcess &p : operators)
      p.write("go\n");
    for (QProcess &p : operators)
      p.waitForBytesWritten();
    QStringList *boxes[2] = {&pressed.first, &pressed.second};
    for (int i = 0; i < 2; ++i) {
      if (!operators[i].waitForFinished(60000) || operators[i].exitCode() != 0)
        QFAIL(qPrintable(failed(i, QStringLiteral("failed after the barrier"))));
      const QList<QByteArray> lines = operators[i].readAllStandardOutput().split('\n');
      bool found = false;
      for (const QByteArray &l : lines)
        if (l.startsWith("boxes ")) {
          found = true;
          for (const QJsonValue &v : QJsonDocument::fromJson(l.mid(6)).array())
            *boxes[i] << v.toString();
        }
      if (!found)
        QFAIL(qPrintable(failed(i, QStringLiteral("reported no boxes"))));
    }
  }

  // Runs `tries` tries of a race: `values(k)` gives both operators' values of try k, `check`
  // judges what the try left (adding to the tally's wrong and its losers' boxes).
  template <typename Values, typename Check>
  void run(const QString &race, Tally &tally, Values values, Check check) {
    for (int k = 1; k <= tries; ++k) {
      const auto [first, second] = values(k);
      const int refusedBefore = refusedCommits();
      Pressed pressed;
      press(race, first, second, pressed);
      if (QTest::currentTestFailed())
        return;
      ++tally.tries;
      if (refusedCommits() > refusedBefore)
        ++tally.conflicts;
      QStringList wrong;
      check(k, pressed, wrong);
      for (const QString &w : wrong)
        ++tally.reasons[Tally::shape(w)];
      if (!wrong.isEmpty())
        tally.wrong << QStringLiteral("try %1: %2 (boxes: [%3] / [%4])")
                           .arg(k)
                           .arg(wrong.join(QLatin1String("; ")), pressed.first.join(QLatin1String(" | ")),
                                pressed.second.join(QLatin1String(" | ")));
    }
  }

  // Which of the two operators was told it was done (0 or 1), -1 where neither or both were;
  // the loser's boxes are counted in the tally.
  static int winner(const Pressed &p, const std::function<bool(const QStringList &)> &done, Tally &tally,
                    QStringList &wrong) {
    const bool first = done(p.first), second = done(p.second);
    if (first == second) {
      wrong << (first ? QStringLiteral("both were told it was done") : QStringLiteral("neither was told it was done"));
      return -1;
    }
    const QStringList &loser = first ? p.second : p.first;
    ++tally.losersSaw[Tally::shape(loser.join(QLatin1String(" | ")))];
    if (showsServerText(loser))
      wrong << QStringLiteral("the loser was shown the server's own text");
    return first ? 0 : 1;
  }

  void finish(const QString &race, const Tally &tally) {
    qInfo("%s", qPrintable(tally.figures(race)));
    QVERIFY2(tally.wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 tries went wrong, the first of them:\n%3")
                                                   .arg(tally.wrong.size())
                                                   .arg(tally.tries)
                                                   .arg(tally.wrong.mid(0, 20).join('\n'))));
  }

private Q_SLOTS:
  void initTestCase() {
    if (!qEnvironmentVariableIsSet("TARVOLO_TEST_GALERA"))
      QSKIP("The races need a Galera cluster: run them with TARVOLO_GALERA=1 scripts/test.sh");
    QVERIFY2(node(2).port > 0 && !node(1).socket.isEmpty() && !node(2).socket.isEmpty(),
             "TARVOLO_TEST_NODE2_PORT and the nodes' sockets are not set: run with scripts/with-galera-cluster.sh");
    if (qEnvironmentVariableIsSet("TARVOLO_RACE_TRIES"))
      tries = qMax(1, qEnvironmentVariableIntValue("TARVOLO_RACE_TRIES"));
  }

  void init() {
    QVERIFY_THROWS_NO_EXCEPTION(db = std::make_unique<TestDatabase>());
    db->exec("SET SESSION wsrep_sync_wait = 1");
    ServerParams second = serverParams();
    second.port = node(2).port;
    QVERIFY_THROWS_NO_EXCEPTION(openSession(node2Session, db->name(), second));
    QSqlQuery(QSqlDatabase::database(node2Session, false)).exec("SET SESSION wsrep_sync_wait = 1");
  }
  void cleanup() {
    QSqlDatabase::database(node2Session, false).close();
    QSqlDatabase::removeDatabase(node2Session);
    db.reset();
  }

  // Two invoices under one number, saved on two nodes at once: one invoice with all its rows,
  // and the other operator told the number is taken.
  void racingInvoicesOfOneNumber() {
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Kaya')");
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi, hizmetbedeli) VALUES ('Internet', 99), ('Hosting', 50)");
    const QStringList description{"birinci operatörün faturası", "ikinci operatörün faturası"};
    Tally tally;
    run("number", tally,
        [&](int k) {
          return std::pair{QStringList{"birinci", QString::number(k), "Internet", description[0]},
                           QStringList{"ikinci", QString::number(k), "Hosting", description[1]}};
        },
        [&](int k, const Pressed &p, QStringList &wrong) {
          const int w = winner(p, [](const QStringList &b) { return b == QStringList{kInvoiceSaved}; }, tally, wrong);
          if (w >= 0 && (w == 0 ? p.second : p.first) != QStringList{numberTaken(k)})
            wrong << QStringLiteral("the loser was not told the number is taken");
          const auto rows = onBothNodes("SELECT turu, aciklama FROM tarvfaturalar WHERE faturano = ? ORDER BY id", {k}, wrong);
          QStringList kinds;
          for (const QVariantList &r : rows)
            kinds << r[0].toString();
          if (kinds != QStringList{"hizmet", "kdv", "oiv", "fatura"})
            wrong << QStringLiteral("the number holds the rows %1").arg(kinds.join(','));
          else if (w >= 0 && rows[3][1].toString() != description[w])
            wrong << QStringLiteral("the invoice saved is not the winner's");
          const auto postings = onBothNodes("SELECT COUNT(*) FROM tarvcarihareket WHERE faturano = ?", {k}, wrong);
          if (postings != QList<QVariantList>{{1}})
            wrong << QStringLiteral("%1 postings of the number").arg(postings.value(0).value(0).toInt());
          const auto held = onBothNodes("SELECT COUNT(*) FROM tarvfaturanolari WHERE faturano = ?", {k}, wrong);
          if (held != QList<QVariantList>{{1}})
            wrong << QStringLiteral("the number held %1 times").arg(held.value(0).value(0).toInt());
        });
    finish("numbers", tally);
  }

  // One customer's surname typed over on two nodes and posted at once: one edit stands, the
  // other operator is told the card was changed meanwhile; never both told they saved.
  void racingEditsOfOneCustomer() {
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Kaya')");
    Tally tally;
    run("edit", tally,
        [&](int k) {
          return std::pair{QStringList{"birinci", QStringLiteral("Birinci%1").arg(k)},
                           QStringList{"ikinci", QStringLiteral("İkinci%1").arg(k)}};
        },
        [&](int k, const Pressed &p, QStringList &wrong) {
          const int w = winner(p, [](const QStringList &b) { return b.isEmpty(); }, tally, wrong);
          const QStringList &loser = w == 0 ? p.second : p.first;
          if (w >= 0 && !(loser.size() == 1 && loser[0].contains(kLostUpdate)))
            wrong << QStringLiteral("the loser was not told of the other change");
          const auto rows = onBothNodes("SELECT soyadi FROM tarvcustomers", {}, wrong);
          const QString stands = rows.value(0).value(0).toString();
          if (w >= 0 && stands != (w == 0 ? QStringLiteral("Birinci%1") : QStringLiteral("İkinci%1")).arg(k))
            wrong << QStringLiteral("the card holds \"%1\", not the winner's edit").arg(stands);
        });
    finish("edits", tally);
  }

  // Two creations of names the RADIUS database (FreeRADIUS's schema, utf8mb4_general_ci) holds
  // as one, with both the business and the RADIUS sessions on different nodes: one account,
  // one refusal, and nothing left of the refused one.
  void racingCreationsOfOneName_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("accent") << "ayse" << "ayşe";
    QTest::newRow("case") << "ali" << "ALI";
    QTest::newRow("the same name") << "mehmet" << "mehmet";
  }
  void racingCreationsOfOneName() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY_THROWS_NO_EXCEPTION(radius = db->createRadiusDatabase());
    QCOMPARE(db->scalar("SELECT COLLATION_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND "
                        "TABLE_NAME = 'radcheck' AND COLUMN_NAME = 'username'", {radius}).toString(),
             QStringLiteral("utf8mb4_general_ci"));
    const ServerParams p = serverParams();
    db->exec("INSERT INTO tarvradiusservers (servername, hostname, mysqldbname, mysqlserver, mysqlusername, "
             "mysqlpassword, radiusecretkey) VALUES ('Küme', 'nas', ?, 'localhost', ?, ?, 'testing123')",
             {radius, p.user, p.password});
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ayşe', 'Yılmaz')");
    db->exec("INSERT INTO tarvtarife (tarifeadi, uploadlimit, downloadlimit) VALUES ('Ev', '512K', '4M')");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid) SELECT MAX(c.id), MAX(t.id) FROM tarvcustomers c, "
             "tarvtarife t");
    const bool claims = db->scalar("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                   "AND TABLE_NAME = 'tarvradiusclaims'").toInt() == 1;
    const QString names[2] = {first, second};
    const auto name = [&](int i, int k) { return names[i] + QString::number(k); };
    const auto password = [](int i, int k) { return QStringLiteral("%1-%2").arg(i == 0 ? "birinci" : "ikinci").arg(k); };
    const QString radcheck = QStringLiteral("SELECT username, attribute, value FROM `%1`.radcheck WHERE username "
                                            "IN (?, ?) ORDER BY id").arg(radius);
    const QString radreply = QStringLiteral("SELECT username, attribute, value FROM `%1`.radreply WHERE username "
                                            "IN (?, ?) ORDER BY id").arg(radius);
    Tally tally;
    run("name", tally,
        [&](int k) {
          return std::pair{QStringList{"birinci", name(0, k), password(0, k)},
                           QStringList{"ikinci", name(1, k), password(1, k)}};
        },
        [&](int k, const Pressed &pressed, QStringList &wrong) {
          const int w = winner(pressed, [](const QStringList &b) { return b.contains(kAccountCreated); }, tally, wrong);
          if (w >= 0 && (w == 0 ? pressed.first : pressed.second) != QStringList{kAccountCreated})
            wrong << QStringLiteral("the winner was shown more than the creation");
          if (w >= 0 && (w == 0 ? pressed.second : pressed.first).isEmpty())
            wrong << QStringLiteral("the loser was shown nothing");
          // Two fresh creations leave no earlier operation to settle: a claim found is the
          // other operator's, still at work.
          for (const QString &t : pressed.first + pressed.second) {
            if (t.contains(QStringLiteral("sonucu bilinmeyen önceki")))
              wrong << QStringLiteral("an operator settled the other's creation as an earlier one");
            if (t.contains(QLatin1String("ux_tarvradiusclaims_name")))
              wrong << QStringLiteral("an operator was shown the claim's key as the server wrote it");
          }
          const QVariantList both{name(0, k), name(1, k)};
          const auto local = onBothNodes("SELECT username FROM tarvradiususers WHERE username COLLATE utf8mb4_nopad_bin "
                                         "IN (?, ?)", both, wrong);
          const auto checks = onBothNodes(radcheck, both, wrong);
          const auto replies = onBothNodes(radreply, both, wrong);
          if (claims && onBothNodes("SELECT COUNT(*) FROM tarvradiusclaims", {}, wrong) != QList<QVariantList>{{0}})
            wrong << QStringLiteral("a claim of a name is left");
          if (w < 0) {
            wrong << QStringLiteral("%1 local rows, %2 radcheck and %3 radreply rows")
                         .arg(local.size()).arg(checks.size()).arg(replies.size());
            return;
          }
          const QString n = name(w, k);
          if (local != QList<QVariantList>{{n}})
            wrong << QStringLiteral("%1 local rows, not the winner's alone").arg(local.size());
          if (checks != QList<QVariantList>{{n, "Cleartext-Password", password(w, k)},
                                            {n, "Simultaneous-Use", "1"}})
            wrong << QStringLiteral("%1 radcheck rows, not the winner's two").arg(checks.size());
          if (replies != QList<QVariantList>{{n, "Mikrotik-Rate-Limit", "512K/4M"}})
            wrong << QStringLiteral("%1 radreply rows, not the winner's one").arg(replies.size());
        });
    finish(QStringLiteral("names %1/%2").arg(first, second), tally);
  }
};

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  const QStringList args = app.arguments();
  if (args.size() >= 5 && args.at(1) == QLatin1String(kOperatorFlag)) {
    task = {args.at(2), args.at(3), args.at(4).toInt(), args.mid(5)};
    Operator op;
    return QTest::qExec(&op, QStringList{args.at(0), QStringLiteral("-silent")});
  }
  TestClusterRaces test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_races.moc"
