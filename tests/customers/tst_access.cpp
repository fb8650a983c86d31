// Internet access accounts: creation and removal through their windows, against the business
// database and two RADIUS databases in FreeRADIUS's own schema; and once against a running
// FreeRADIUS server.
#include <QSqlQuery>
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "customers/tarverisimradiusayarlari.h"
#include "customers/tarverisimsonladirma.h"
#include "radiusserver.h"
#include "testdb.h"

using namespace frame;
using testsupport::BoxRecorder;
using testsupport::TestDatabase;

static const QString kDone = QStringLiteral("Kullanıcı başarıyla oluşturulmuştur!");
static const QString kRemoved = QStringLiteral("Kullanıcı bilgileri silinmiştir!");

class TestAccess : public QObject {
  Q_OBJECT

  std::unique_ptr<TestDatabase> db;
  std::unique_ptr<BoxRecorder> boxes;
  QString rad1, rad2;
  int server1 = 0, server2 = 0, customer = 0, tariff = 0;

  int addServer(const QString &name, const QString &database, const QString &password) {
    const auto p = testsupport::serverParams();
    db->exec("INSERT INTO tarvradiusservers (servername, hostname, mysqldbname, mysqlserver, mysqlusername, "
             "mysqlpassword, radiusecretkey) VALUES (?, 'nas', ?, ?, ?, ?, 'testing123')",
             {name, database, p.host, p.user, password});
    return db->scalar("SELECT MAX(id) FROM tarvradiusservers").toInt();
  }
  QList<QVariantList> radRows(const QString &database, const QString &table) {
    return db->rows(QStringLiteral("SELECT username, attribute, op, value FROM `%1`.%2 ORDER BY id").arg(database, table));
  }
  int count(const QString &sql) { return db->scalar(sql).toInt(); }
  void radExec(const QString &database, const QString &sql) {
    QSqlQuery q(db->db());
    QVERIFY2(q.exec(QStringLiteral("USE `%1`").arg(database)) && q.exec(sql), qPrintable(sql));
    QVERIFY(q.exec(QStringLiteral("USE `%1`").arg(db->name())));
  }

  // The creation window with the customer clicked, the account typed and a server picked.
  void fill(Terisimradiusayarlari &w, const QString &user, const QString &password, int serverIndex,
            bool clickCustomer = true) {
    w.show();
    if (clickCustomer)
      w.cariarama->customerGrid->clickRow(0);
    w.userNameBox->setText(user);
    w.passwordBox->setText(password);
    if (serverIndex >= 0)
      w.serverChoice->chooseIndex(serverIndex);
  }

private Q_SLOTS:
  void init() {
    db = std::make_unique<TestDatabase>();
    db->setGlobals();
    tarvglobals::currentuser = QStringLiteral("operatör");
    boxes = std::make_unique<BoxRecorder>();
    rad1 = db->createRadiusDatabase();
    rad2 = db->createRadiusDatabase();
    const auto p = testsupport::serverParams();
    server1 = addServer("Birinci", rad1, p.password);
    server2 = addServer("İkinci", rad2, p.password);
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ayşe', 'Yılmaz')");
    customer = count("SELECT MAX(id) FROM tarvcustomers");
    db->exec("INSERT INTO tarvtarife (tarifeadi, uploadlimit, downloadlimit) VALUES ('Ev', '512K', '4M')");
    tariff = count("SELECT MAX(id) FROM tarvtarife");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid) VALUES (?, ?)", {customer, tariff});
  }
  void cleanup() {
    boxes.reset();
    db.reset();
  }

  void aCreationWritesTheLocalRowAndExactlyThreeRadiusRows() {
    Terisimradiusayarlari w;
    fill(w, "ayse", "gizli şifre", 0);
    QCOMPARE(w.subscriptionGrid->model()->rowCount(), 1);
    w.simultaneousLogins->setValue(3);
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
    const auto local = db->rows("SELECT musteriid, username, password, tarifeid, radiusserverid, tarih IS NOT NULL, "
                                "islemkullaniciadi, islemkullaniciid FROM tarvradiususers");
    QCOMPARE(local.size(), 1);
    QCOMPARE(local[0], (QVariantList{customer, "ayse", "", tariff, server1, 1, "operatör", 1}));
    QCOMPARE(radRows(rad1, "radcheck"), (QList<QVariantList>{{"ayse", "Cleartext-Password", ":=", "gizli şifre"},
                                                              {"ayse", "Simultaneous-Use", ":=", "3"}}));
    QCOMPARE(radRows(rad1, "radreply"), (QList<QVariantList>{{"ayse", "Mikrotik-Rate-Limit", ":=", "512K/4M"}}));
    QVERIFY(radRows(rad2, "radcheck").isEmpty());
    // Nothing is cleared afterwards.
    QCOMPARE(w.userNameBox->text(), QStringLiteral("ayse"));
  }

  void withoutASubscriptionTheRateIsASlashAlone() {
    Terisimradiusayarlari w;
    fill(w, "", "", 1, /*clickCustomer=*/false);   // empty name and password are written as they are
    w.simultaneousLogins->selectAll();
    QTest::keyClicks(w.simultaneousLogins, "500");   // typed beyond the range: the nearer bound
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
    QCOMPARE(count("SELECT tarifeid FROM tarvradiususers WHERE username=''"), 0);
    QCOMPARE(radRows(rad2, "radreply"), (QList<QVariantList>{{"", "Mikrotik-Rate-Limit", ":=", "/"}}));
    QCOMPARE(radRows(rad2, "radcheck").at(1).at(3).toString(), QStringLiteral("100"));
  }

  void aDuplicateUserNameStopsAtTheLocalRow() {
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'ayse', ?)",
             {customer, server1});
    Terisimradiusayarlari w;
    fill(w, "ayse", "x", 0);
    w.createButton->click();
    QCOMPARE(boxes->boxes.size(), 2);
    // The server's refusal in Turkish, its own text after it.
    QVERIFY2(boxes->boxes[0].text.startsWith("ESqlError error raised, with message : Bu değer başka bir kayıtta zaten "
                                              "var; aynı değer ikinci kez yazılamaz. (Duplicate entry"),
             qPrintable(boxes->boxes[0].text));
    QCOMPARE(boxes->boxes[1].text, QStringLiteral("Aynı kullanıcı adı mevcut veya yazma hatası oluştu!!!"));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
    QVERIFY(radRows(rad1, "radcheck").isEmpty());
  }

  // The server is reached and the name checked there before the local row is written, so a
  // server that cannot be reached leaves nothing behind.
  void aServerThatCannotBeReachedStopsBeforeAnythingIsWritten() {
    db->exec("DELETE FROM tarvradiusservers");
    addServer("Kapalı", rad1, "yanlış");
    Terisimradiusayarlari w;
    fill(w, "ayse", "x", 0);
    w.createButton->click();
    QCOMPARE(boxes->boxes.size(), 2);
    QVERIFY(boxes->boxes[0].text.startsWith("ESqlError error raised, with message : "));
    QCOMPARE(boxes->boxes[1].text, QStringLiteral("Radius MySQL hatası oluştu."));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
    QVERIFY(radRows(rad1, "radcheck").isEmpty());
  }

  void withoutAServerNothingIsWritten_data() {
    QTest::addColumn<QString>("servers");   // "none", "unpicked" or "deleted" after the pick
    QTest::addColumn<QString>("message");
    const QString pick = "Radius sunucu seçilmedi! \"Radius Sunucu :\" listesinden bir sunucu seçiniz; listede "
                         "sunucu yoksa önce \"Ayarlar\" menüsünde \"Radius Sunucuları\" altında tanımlayınız.";
    QTest::newRow("no server defined") << "none" << pick;
    QTest::newRow("none picked") << "unpicked" << pick;
    QTest::newRow("the picked one deleted since")
        << "deleted"
        << "Seçilen Radius sunucu artık tanımlı değil! Listeden başka bir sunucu seçiniz ya da \"Radius "
           "Sunucuları\" altında yeniden tanımlayınız.";
  }
  void withoutAServerNothingIsWritten() {
    QFETCH(QString, servers);
    QFETCH(QString, message);
    if (servers == "none")
      db->exec("DELETE FROM tarvradiusservers");
    Terisimradiusayarlari w;
    fill(w, "ayse", "x", servers == "deleted" ? 0 : -1);
    if (servers == "deleted")
      db->exec("DELETE FROM tarvradiusservers WHERE id = ?", {server1});
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{message});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Information);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
    QVERIFY(radRows(rad1, "radcheck").isEmpty() && radRows(rad2, "radcheck").isEmpty());
    // Once a server is picked the same name goes through.
    if (servers != "none") {
      boxes->clear();
      w.serverChoice->chooseIndex(1);
      w.createButton->click();
      QCOMPARE(boxes->texts(), QStringList{kDone});
    }
  }

  // Accounts written without a server, or whose server row was deleted: the removal asks,
  // removes the local row alone and says so, and the name can be used again.
  void removalWithoutItsServerRemovesTheLocalRowOnly_data() {
    QTest::addColumn<bool>("serverZero");   // otherwise the server's row was deleted
    QTest::addColumn<bool>("agree");
    QTest::newRow("server id 0") << true << true;
    QTest::newRow("server deleted") << false << true;
    QTest::newRow("server deleted, declined") << false << false;
  }
  void removalWithoutItsServerRemovesTheLocalRowOnly() {
    QFETCH(bool, serverZero);
    QFETCH(bool, agree);
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'ayse', ?)",
             {customer, serverZero ? 0 : server1});
    radExec(rad1, "INSERT INTO radcheck (username, attribute, op, value) VALUES ('ayse', 'Simultaneous-Use', ':=', '1')");
    if (!serverZero)
      db->exec("DELETE FROM tarvradiusservers WHERE id = ?", {server1});
    {
      Terisimsonladirma w;
      w.show();
      boxes->answer(true);
      boxes->answer(agree);
      w.endButton->click();
      QCOMPARE(boxes->boxes.size(), agree ? 3 : 2);
      QCOMPARE(boxes->boxes[0].text, QStringLiteral("Kullanıcının erişimini silmek istediğinize emin misiniz?"));
      QCOMPARE(boxes->boxes[1].kind, BoxKind::OkCancel);
      QCOMPARE(boxes->boxes[1].text,
               QStringLiteral("Bu erişimin Radius sunucusu tanımlı değil (hiç seçilmemiş ya da sonradan silinmiş); "
                              "sunucudaki satırlara ulaşılamaz. Yalnızca bu programdaki erişim kaydı silinsin mi?"));
      if (agree)
        QCOMPARE(boxes->boxes[2].text, QStringLiteral("Yalnızca bu programdaki erişim kaydı silinmiştir; Radius "
                                                      "sunucusunda hiçbir satır silinmedi."));
      QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), agree ? 0 : 1);
      QCOMPARE(w.accessAccountGrid->model()->rowCount(), agree ? 0 : 1);
      QCOMPARE(radRows(rad1, "radcheck").size(), 1);   // nothing reached on any server
    }
    if (!agree)
      return;
    boxes->clear();
    radExec(rad1, "DELETE FROM radcheck");
    Terisimradiusayarlari w;
    fill(w, "ayse", "yeni", serverZero ? 1 : 0);
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
  }

  void aRadiusTableThatRefusesTheInsertStopsThere_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("checkRows");
    QTest::addColumn<QString>("statementTable");
    QTest::newRow("password row")
        << "CREATE TRIGGER refuse BEFORE INSERT ON radcheck FOR EACH ROW IF NEW.attribute = 'Cleartext-Password' "
           "THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'reddedildi'; END IF"
        << "Radius MySQL hatası oluştu. Oluşturulan kullanıcıyı siliniz!!!" << 0 << "radcheck";
    QTest::newRow("login-count row")
        << "CREATE TRIGGER refuse BEFORE INSERT ON radcheck FOR EACH ROW IF NEW.attribute = 'Simultaneous-Use' THEN "
           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'reddedildi'; END IF"
        << "Simultane miktarı girilemedi!!!" << 1 << "radcheck";
    QTest::newRow("rate row") << "CREATE TRIGGER refuse BEFORE INSERT ON radreply FOR EACH ROW SIGNAL SQLSTATE "
                                 "'45000' SET MESSAGE_TEXT = 'reddedildi'"
                              << "Upload limit miktarı girilemedi!!!" << 2 << "radreply";
  }
  void aRadiusTableThatRefusesTheInsertStopsThere() {
    QFETCH(QString, refusal);
    QFETCH(QString, sentence);
    QFETCH(int, checkRows);
    QFETCH(QString, statementTable);
    radExec(rad1, refusal);
    Terisimradiusayarlari w;
    fill(w, "ayse", "çok gizli", 0);
    w.createButton->click();
    QCOMPARE(boxes->boxes.size(), 3);
    QVERIFY(boxes->boxes[0].text.startsWith("ESqlError error raised, with message : "));
    QCOMPARE(boxes->boxes[1].text, sentence);
    QCOMPARE(boxes->boxes[2].kind, BoxKind::Input);
    QVERIFY(boxes->boxes[2].value.contains(statementTable));
    QVERIFY(!boxes->boxes[2].value.contains("çok gizli"));   // the password is never shown
    QVERIFY(boxes->boxes[2].caption.isEmpty() && boxes->boxes[2].text.isEmpty());
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
    if (checkRows >= 0)
      QCOMPARE(radRows(rad1, "radcheck").size(), checkRows);
  }

  void twoCreationsInOneWindowGoToTheServersPicked() {
    Terisimradiusayarlari w;
    fill(w, "ayse", "a", 0);
    w.createButton->click();
    w.userNameBox->setText("mehmet");
    w.serverChoice->chooseIndex(1);
    w.createButton->click();
    QCOMPARE(boxes->texts(), (QStringList{kDone, kDone}));
    QCOMPARE(radRows(rad1, "radcheck").size(), 2);
    QCOMPARE(radRows(rad1, "radcheck").at(0).at(0).toString(), QStringLiteral("ayse"));
    QCOMPARE(radRows(rad2, "radcheck").size(), 2);
    QCOMPARE(radRows(rad2, "radcheck").at(0).at(0).toString(), QStringLiteral("mehmet"));
    QCOMPARE(count(QStringLiteral("SELECT radiusserverid FROM tarvradiususers WHERE username='mehmet'")), server2);
  }

  void enterCreatesFromTheAccountFieldsButNotFromTheSearchBox() {
    Terisimradiusayarlari w;
    fill(w, "ayse", "a", 0);
    QApplication::setActiveWindow(&w);
    w.cariarama->searchBox->setFocus();
    QTest::keyClick(w.cariarama->searchBox, Qt::Key_Return);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
    QVERIFY(boxes->boxes.isEmpty());
    w.passwordBox->setFocus();
    QTest::keyClick(w.passwordBox, Qt::Key_Return);
    QCOMPARE(boxes->texts(), QStringList{kDone});
    w.userNameBox->setText("ikinci");
    w.simultaneousLogins->setFocus();
    QTest::keyClick(w.simultaneousLogins, Qt::Key_Return);
    QCOMPARE(boxes->texts(), (QStringList{kDone, kDone}));
    QVERIFY(w.isVisible());
  }

  void removalDeletesEveryRowOfTheUserOnItsServerThenTheLocalRow() {
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'ayse', ?)",
             {customer, server1});
    radExec(rad1, "INSERT INTO radcheck (username, attribute, op, value) VALUES ('ayse', 'User-Password', ':=', 'eski'), "
                  "('ayse', 'Simultaneous-Use', ':=', '1'), ('baska', 'Simultaneous-Use', ':=', '1')");
    radExec(rad1, "INSERT INTO radreply (username, attribute, op, value) VALUES ('ayse', 'Mikrotik-Rate-Limit', ':=', '1M/2M')");
    radExec(rad2, "INSERT INTO radcheck (username, attribute, op, value) VALUES ('ayse', 'Simultaneous-Use', ':=', '1')");
    Terisimsonladirma w;
    w.show();
    QCOMPARE(w.accessAccountGrid->model()->rowCount(), 1);
    boxes->answer(false);   // Cancel changes nothing
    w.endButton->click();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::OkCancel);
    QCOMPARE(radRows(rad1, "radcheck").size(), 3);
    boxes->clear();
    w.endButton->click();
    QCOMPARE(boxes->texts(),
             (QStringList{"Kullanıcının erişimini silmek istediğinize emin misiniz?", kRemoved}));
    QCOMPARE(radRows(rad1, "radcheck"), (QList<QVariantList>{{"baska", "Simultaneous-Use", ":=", "1"}}));
    QVERIFY(radRows(rad1, "radreply").isEmpty());
    QCOMPARE(radRows(rad2, "radcheck").size(), 1);   // another server's rows stay
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
    QCOMPARE(w.accessAccountGrid->model()->rowCount(), 0);
  }

  void aFailedReplyDeleteLeavesTheReplyRowsAndTheLocalRow() {
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'ayse', ?)",
             {customer, server1});
    radExec(rad1, "INSERT INTO radcheck (username, attribute, op, value) VALUES ('ayse', 'Simultaneous-Use', ':=', '1')");
    radExec(rad1, "INSERT INTO radreply (username, attribute, op, value) VALUES ('ayse', 'Mikrotik-Rate-Limit', ':=', '1M/2M')");
    radExec(rad1, "CREATE TRIGGER keep BEFORE DELETE ON radreply FOR EACH ROW "
                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'silinemez'");
    Terisimsonladirma w;
    w.show();
    w.endButton->click();
    QCOMPARE(boxes->boxes.size(), 2);   // the confirmation, then the error alone: no sentence
    QCOMPARE(boxes->boxes[1].text, QStringLiteral("ESqlError error raised, with message : silinemez"));
    QVERIFY(radRows(rad1, "radcheck").isEmpty());
    QCOMPARE(radRows(rad1, "radreply").size(), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
  }

  void removalReportsAServerThatCannotBeReached() {
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'ayse', ?)",
             {customer, server1});
    db->exec("UPDATE tarvradiusservers SET mysqlpassword = 'yanlış' WHERE id = ?", {server1});
    Terisimsonladirma w;
    w.show();
    w.endButton->click();
    QCOMPARE(boxes->boxes.size(), 3);
    QVERIFY(boxes->boxes[1].text.startsWith("ESqlError Radius Sunucu error raised, with message : "));
    QCOMPARE(boxes->boxes[2].text, QStringLiteral("Radius sunucu MySQL bağlantısı sağlanamadı."));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
  }

  void anAccountWorksOnARealRadiusServerUntilItIsRemoved() {
    testsupport::RadiusServer radius(rad1);
    QString error;
    QVERIFY2(radius.start(&error), qPrintable(error.right(500)));
    {
      Terisimradiusayarlari w;
      fill(w, "ayse", "gizli", 0);
      w.createButton->click();
      QCOMPARE(boxes->texts(), QStringList{kDone});
    }
    const auto accepted = radius.authenticate("ayse", "gizli");
    QVERIFY2(accepted.accepted, qPrintable(accepted.output));
    QVERIFY(accepted.output.contains("Mikrotik-Rate-Limit = \"512K/4M\""));
    QVERIFY(!radius.authenticate("ayse", "yanlış").accepted);
    {
      Terisimsonladirma w;
      w.show();
      w.endButton->click();
      QCOMPARE(boxes->texts().last(), kRemoved);
    }
    QVERIFY(!radius.authenticate("ayse", "gizli").accepted);
  }

  // FreeRADIUS's database takes these names for one; the business database does not.
  void namesTheRadiusDatabaseTakesForOne_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("case") << "ali" << "ALI";
    QTest::newRow("accent") << "ayse" << "ayşe";
    QTest::newRow("accent and case") << "ayşe" << "AYSE";
  }
  void namesTheRadiusDatabaseTakesForOne() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    testsupport::RadiusServer radius(rad1);
    QString error;
    QVERIFY2(radius.start(&error), qPrintable(error.right(500)));
    Terisimradiusayarlari w;
    fill(w, first, "birinci", 0);
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
    boxes->clear();

    // The second name is refused before any row is written.
    w.userNameBox->setText(second);
    w.passwordBox->setText("ikinci");
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{"Bu kullanıcı adı ya da Radius sunucusunun aynı saydığı bir ad (büyük/küçük "
                                         "harf veya aksan farkıyla) sunucuda zaten kayıtlı! Başka bir kullanıcı adı "
                                         "seçiniz."});
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
    QCOMPARE(radRows(rad1, "radcheck").size(), 2);
    QCOMPARE(radRows(rad1, "radreply").size(), 1);
    QVERIFY(radius.authenticate(first, "birinci").accepted);

    // Where both names were written before this check existed, removing one leaves the other.
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, ?, ?)",
             {customer, second, server1});
    for (const char *table : {"radcheck", "radreply"})
      db->exec(QStringLiteral("INSERT INTO `%1`.%2 (username, attribute, op, value) VALUES (?, 'Simultaneous-Use', "
                              "':=', '1')").arg(rad1, table),
               {second});
    Terisimsonladirma removal;
    removal.show();
    removal.accessAccountGrid->clickRow(1);
    QCOMPARE(removal.accessAccounts->fieldByName("username").asString(), second);
    boxes->clear();
    removal.endButton->click();
    QCOMPARE(boxes->texts().last(), kRemoved);
    QCOMPARE(db->scalar("SELECT GROUP_CONCAT(username) FROM tarvradiususers").toString(), first);
    const auto names = [&](const char *table) {
      QStringList r;
      for (const QVariantList &row : radRows(rad1, table))
        r << row[0].toString();
      return r;
    };
    QCOMPARE(names("radcheck"), (QStringList{first, first}));
    QCOMPARE(names("radreply"), QStringList{first});
    const auto answer = radius.authenticate(first, "birinci");
    QVERIFY2(answer.accepted, qPrintable(answer.output));
  }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
