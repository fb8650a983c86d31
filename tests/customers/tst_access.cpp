// Internet access accounts: creation and removal through their windows, against the business
// database and two RADIUS databases in FreeRADIUS's own schema; against a running FreeRADIUS
// server; and two creations racing for one name, the first in a second process of this
// program (started with kCreateAccountFlag), the second in this one.
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "commitproxy.h"
#include "customers/tarverisimradiusayarlari.h"
#include "customers/radiusserverdb.h"
#include "customers/tarverisimsonladirma.h"
#include "radiusserver.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using testsupport::BoxRecorder;
using testsupport::openSession;

static const QString kDone = QStringLiteral("Kullanıcı başarıyla oluşturulmuştur!");
static const QString kRemoved = QStringLiteral("Kullanıcı bilgileri silinmiştir!");
static const QString kNameHeld = QStringLiteral("Bu kullanıcı adı ya da Radius sunucusunun aynı saydığı bir ad "
                                                "(büyük/küçük harf veya aksan farkıyla) sunucuda zaten kayıtlı! "
                                                "Başka bir kullanıcı adı seçiniz.");
// Another operation on the name is under way (its claim was written a moment ago).
static const QString kCreationUnderWay = QStringLiteral(
    "Bu kullanıcı adı ya da Radius sunucusunun aynı saydığı bir ad için şu anda başka bir işlem sürüyor ya da yazma "
    "hatası oluştu!!!\nKullanıcı oluşturulmadı: programın veritabanına da Radius sunucusuna da hiçbir kayıt yazılmadı.");
static const QString kRemovalUnderWay = QStringLiteral("Erişim sonlandırılmadı: programın veritabanına yazılamadı ya "
                                                       "da bu kullanıcı adı için şu anda başka bir işlem sürüyor. "
                                                       "Hiçbir kayıt silinmedi.");
static const QString kConfirm = QStringLiteral("Kullanıcının erişimini silmek istediğinize emin misiniz?");
static const QString kAlreadyRemoved = QStringLiteral("Bu erişim kaydı zaten silinmiş: başka bir kullanıcı tarafından "
                                                      "sonlandırılmış olabilir. Hiçbir kayıt silinmedi; liste yeniden "
                                                      "okundu.");
static const QString kLostCommit = QStringLiteral("ESqlError error raised, with message : Veritabanı sunucusuyla bağlantı "
                                                  "işlem onaylanırken kesildi: satırların yazılıp yazılmadığı bilinmiyor; "
                                                  "yinelemeden önce denetleyin.");
static const char *const kCreateAccountFlag = "--create-account";

// What the next operation on the name does with one whose outcome is not known.
static QString mendedNextTime(const QString &name) {
  return QStringLiteral("\"%1\" adıyla yapılacak bir sonraki kullanıcı oluşturma ya da erişim sonlandırma, sunuculara "
                        "ulaşıldığında ne kaldığını okuyup iki veritabanını aynı duruma getirir.")
      .arg(name);
}

// Whether a session on `s`'s server sleeps in a statement on `database` (in a trigger that
// slows a write down).
static bool sleepsIn(const QSqlDatabase &s, const QString &database) {
  QSqlQuery q(s);
  q.prepare("SELECT COUNT(*) FROM information_schema.processlist WHERE state = 'User sleep' AND db = ?");
  q.addBindValue(database);
  return q.exec() && q.next() && q.value(0).toInt() > 0;
}

// Whether something listens on the loopback address `ip` at `port`.
static bool answers(const QString &ip, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(quint16(port));
  ::inet_pton(AF_INET, ip.toLatin1().constData(), &a.sin_addr);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
  ::close(fd);
  return connected;
}

// A failed step's sentence and what the failure leaves.
static QString nothingCreated(const QString &sentence) {
  return sentence + "\nKullanıcı oluşturulmadı: programın veritabanına da Radius sunucusuna da hiçbir kayıt yazılmadı.";
}

// A session of the test's own on the test server, apart from the test database's, for a lock
// or a statement held while the window works. Usable in the thread that opened it.
class TestAccess : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  QString rad1, rad2;
  int server1 = 0, server2 = 0, customer = 0, tariff = 0;
  const int defaultLockWait = RadiusNameLock::waitSeconds();

  int addServer(const QString &name, const QString &database, const QString &password) {
    const auto p = testsupport::serverParams();
    db->exec("INSERT INTO tarvradiusservers (servername, hostname, mysqldbname, mysqlserver, mysqlusername, "
             "mysqlpassword, radiusecretkey) VALUES (?, 'nas', ?, ?, ?, ?, 'testing123')",
             {name, database, p.address(), p.user, password});
    return db->scalar("SELECT MAX(id) FROM tarvradiusservers").toInt();
  }
  QList<QVariantList> radRows(const QString &database, const QString &table) {
    return db->rows(QStringLiteral("SELECT username, attribute, op, value FROM `%1`.%2 ORDER BY id").arg(database, table));
  }
  int count(const QString &sql) { return db->scalar(sql).toInt(); }
  // What both databases hold: local rows, the first server's check and reply rows, and the
  // claims of names not settled.
  QList<int> held() {
    return {count("SELECT COUNT(*) FROM tarvradiususers"), int(radRows(rad1, "radcheck").size()),
            int(radRows(rad1, "radreply").size()), count("SELECT COUNT(*) FROM tarvradiusclaims")};
  }
  // A creation through its window of `user` for the customer on row `customerRow`.
  void create(const QString &user, int customerRow = 0) {
    Terisimradiusayarlari w;
    w.show();
    w.customerSearch->customerGrid->clickRow(customerRow);
    w.userNameBox->setText(user);
    w.passwordBox->setText("gizli");
    w.serverChoice->chooseIndex(0);
    w.createButton->click();
  }
  // A removal through its window of the first account of the first customer.
  void remove() {
    Terisimsonladirma w;
    w.show();
    w.endButton->click();
  }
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
      w.customerSearch->customerGrid->clickRow(0);
    w.userNameBox->setText(user);
    w.passwordBox->setText(password);
    if (serverIndex >= 0)
      w.serverChoice->chooseIndex(serverIndex);
  }

private Q_SLOTS:
  void init() {
    setUp();
    tarvglobals::currentuser = QStringLiteral("operatör");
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
    RadiusNameLock::setWaitSeconds(defaultLockWait);
    tearDown();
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
    QCOMPARE(boxes->boxes[1].text, nothingCreated("Aynı kullanıcı adı mevcut veya yazma hatası oluştu!!!"));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
    QVERIFY(radRows(rad1, "radcheck").isEmpty());
    QVERIFY(radRows(rad1, "radreply").isEmpty());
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

  // Each of the account's rows refused in turn by the server: the rows written before it, on
  // both databases, are rolled back; the account is created whole once the refusal is gone.
  void aRefusedRowLeavesNothingOnEitherDatabase_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("statementTable");   // empty: the step shows no statement box
    QTest::newRow("local row") << "" << "" << "Aynı kullanıcı adı mevcut veya yazma hatası oluştu!!!" << "";
    QTest::newRow("password row") << "radcheck" << "Cleartext-Password" << "Radius MySQL hatası oluştu." << "radcheck";
    QTest::newRow("login-count row") << "radcheck" << "Simultaneous-Use" << "Simultane miktarı girilemedi!!!"
                                     << "radcheck";
    QTest::newRow("rate row") << "radreply" << "Mikrotik-Rate-Limit" << "Upload limit miktarı girilemedi!!!"
                              << "radreply";
  }
  void aRefusedRowLeavesNothingOnEitherDatabase() {
    QFETCH(QString, table);
    QFETCH(QString, attribute);
    QFETCH(QString, sentence);
    QFETCH(QString, statementTable);
    const QString refusal = QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 FOR EACH ROW IF %2 THEN "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'reddedildi'; END IF");
    if (table.isEmpty())
      db->exec(refusal.arg("tarvradiususers", "NEW.username = 'ayse'"));
    else
      radExec(rad1, refusal.arg(table, "NEW.attribute = '" + attribute + "'"));
    Terisimradiusayarlari w;
    fill(w, "ayse", "çok gizli", 0);
    w.createButton->click();
    QCOMPARE(boxes->boxes.size(), statementTable.isEmpty() ? 2 : 3);
    QCOMPARE(boxes->boxes[0].text, QStringLiteral("ESqlError error raised, with message : reddedildi"));
    QCOMPARE(boxes->boxes[1].text, nothingCreated(sentence));
    if (!statementTable.isEmpty()) {
      QCOMPARE(boxes->boxes[2].kind, BoxKind::Input);
      QVERIFY(boxes->boxes[2].value.contains(statementTable));
      QVERIFY(!boxes->boxes[2].value.contains("çok gizli"));   // the password is never shown
      QVERIFY(boxes->boxes[2].caption.isEmpty() && boxes->boxes[2].text.isEmpty());
    }
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
    QVERIFY(radRows(rad1, "radcheck").isEmpty());
    QVERIFY(radRows(rad1, "radreply").isEmpty());

    if (table.isEmpty())
      db->exec("DROP TRIGGER refuse");
    else
      radExec(rad1, "DROP TRIGGER refuse");
    boxes->clear();
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers WHERE username = 'ayse'"), 1);
    QCOMPARE(radRows(rad1, "radcheck"), (QList<QVariantList>{{"ayse", "Cleartext-Password", ":=", "çok gizli"},
                                                              {"ayse", "Simultaneous-Use", ":=", "1"}}));
    QCOMPARE(radRows(rad1, "radreply"), (QList<QVariantList>{{"ayse", "Mikrotik-Rate-Limit", ":=", "512K/4M"}}));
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
    w.customerSearch->searchBox->setFocus();
    QTest::keyClick(w.customerSearch->searchBox, Qt::Key_Return);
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

  // The check and reply rows go in one transaction: either delete refused leaves every row of
  // the account, the local row too; once the refusal is gone the removal goes through.
  void aFailedRadiusDeleteLeavesEveryRow_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("afterConfirmation");
    const QString error = QStringLiteral("ESqlError error raised, with message : silinemez");
    QTest::newRow("check rows") << "radcheck" << QStringList{error, "Radius sunucu MySQL bağlantısı sağlanamadı."};
    QTest::newRow("reply rows") << "radreply" << QStringList{error};   // the error alone: no sentence
  }
  void aFailedRadiusDeleteLeavesEveryRow() {
    QFETCH(QString, table);
    QFETCH(QStringList, afterConfirmation);
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'ayse', ?)",
             {customer, server1});
    radExec(rad1, "INSERT INTO radcheck (username, attribute, op, value) VALUES ('ayse', 'Cleartext-Password', ':=', "
                  "'x'), ('ayse', 'Simultaneous-Use', ':=', '1')");
    radExec(rad1, "INSERT INTO radreply (username, attribute, op, value) VALUES ('ayse', 'Mikrotik-Rate-Limit', ':=', '1M/2M')");
    radExec(rad1, "CREATE TRIGGER keep BEFORE DELETE ON " + table + " FOR EACH ROW "
                  "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'silinemez'");
    Terisimsonladirma w;
    w.show();
    w.endButton->click();
    QCOMPARE(boxes->texts().mid(1), afterConfirmation);
    QCOMPARE(radRows(rad1, "radcheck").size(), 2);
    QCOMPARE(radRows(rad1, "radreply").size(), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
    QCOMPARE(w.accessAccountGrid->model()->rowCount(), 1);

    radExec(rad1, "DROP TRIGGER keep");
    boxes->clear();
    w.endButton->click();
    QCOMPARE(boxes->texts().last(), kRemoved);
    QVERIFY(radRows(rad1, "radcheck").isEmpty());
    QVERIFY(radRows(rad1, "radreply").isEmpty());
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
  }

  // Names that differ in trailing blanks alone are two accounts to the removal, though the
  // server's collations (its _bin ones too) take them for one.
  void removalTakesTheRowsOfExactlyItsName_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("other");
    QTest::newRow("ali, ali blank stays") << "ali" << "ali ";
    QTest::newRow("ali blank, ali stays") << "ali " << "ali";
    QTest::newRow("ayşe, two blanks stay") << "ayşe" << "ayşe  ";
  }
  void removalTakesTheRowsOfExactlyItsName() {
    QFETCH(QString, account);
    QFETCH(QString, other);
    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, ?, ?)",
             {customer, account, server1});
    for (const QString &name : {account, other}) {
      db->exec(QStringLiteral("INSERT INTO `%1`.radcheck (username, attribute, op, value) VALUES (?, "
                              "'Cleartext-Password', ':=', ?), (?, 'Simultaneous-Use', ':=', '1')").arg(rad1),
               {name, name, name});
      db->exec(QStringLiteral("INSERT INTO `%1`.radreply (username, attribute, op, value) VALUES (?, "
                              "'Mikrotik-Rate-Limit', ':=', '1M/2M')").arg(rad1),
               {name});
    }
    Terisimsonladirma w;
    w.show();
    QCOMPARE(w.accessAccounts->fieldByName("username").asString(), account);
    w.endButton->click();
    QCOMPARE(boxes->texts().last(), kRemoved);
    QCOMPARE(radRows(rad1, "radcheck"), (QList<QVariantList>{{other, "Cleartext-Password", ":=", other},
                                                              {other, "Simultaneous-Use", ":=", "1"}}));
    QCOMPARE(radRows(rad1, "radreply"), (QList<QVariantList>{{other, "Mikrotik-Rate-Limit", ":=", "1M/2M"}}));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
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

  // The server's name lock, held here as another program creating an account in the same
  // RADIUS database holds it: the creation waits for its time limit, writes nothing and says
  // so. Another RADIUS database's lock is another name. Once the lock is free the same
  // creation goes through.
  void aCreationWithoutTheNameLockWritesNothing() {
    RadiusNameLock::setWaitSeconds(1);
    {
      QSqlDatabase holder = openSession("lockholder", rad1);
      QSqlQuery lock(holder);
      QVERIFY(lock.exec("SELECT GET_LOCK(CONCAT('tarvolo.radius.', DATABASE()), 0)") && lock.next());
      QCOMPARE(lock.value(0).toInt(), 1);
      Terisimradiusayarlari w;
      fill(w, "ayse", "x", 0);
      QElapsedTimer waited;
      waited.start();
      w.createButton->click();
      QVERIFY(waited.elapsed() >= 900);
      QCOMPARE(boxes->texts(), QStringList{"Bu Radius sunucusunda şu anda başka bir kullanıcı oluşturuluyor; 1 saniye "
                                           "içinde sıra gelmedi. Kullanıcı oluşturulmadı, hiçbir kayıt yazılmadı. Biraz "
                                           "sonra yeniden deneyiniz."});
      QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
      QVERIFY(radRows(rad1, "radcheck").isEmpty() && radRows(rad1, "radreply").isEmpty());

      boxes->clear();
      w.userNameBox->setText("mehmet");
      w.serverChoice->chooseIndex(1);
      w.createButton->click();
      QCOMPARE(boxes->texts(), QStringList{kDone});

      QVERIFY(lock.exec("SELECT RELEASE_LOCK(CONCAT('tarvolo.radius.', DATABASE()))"));
      boxes->clear();
      w.userNameBox->setText("ayse");
      w.serverChoice->chooseIndex(0);
      w.createButton->click();
      QCOMPARE(boxes->texts(), QStringList{kDone});
      QCOMPARE(radRows(rad1, "radcheck").size(), 2);
      QCOMPARE(radRows(rad1, "radreply").size(), 1);
    }
    QSqlDatabase::removeDatabase("lockholder");
  }

  // Two operators create, at the same moment, names the RADIUS database takes for one: the
  // first in a second process, its rate-limit row slowed so that the second starts while the
  // first is writing its rows. The second waits for the first one's commit, then finds the
  // name taken: one account, one refusal.
  void racingCreationsOfOneNameGiveOneAccount_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("accent") << "ayse" << "ayşe";
    QTest::newRow("case") << "ali" << "ALI";
    QTest::newRow("dotless i") << "ali" << "alı";
  }
  void racingCreationsOfOneNameGiveOneAccount() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    Terisimradiusayarlari w;
    fill(w, second, "ikinci", 0);
    radExec(rad1, "CREATE TRIGGER slow BEFORE INSERT ON radreply FOR EACH ROW SET @slept = SLEEP(2)");
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kCreateAccountFlag), db->name(), first, "birinci"});
    QVERIFY(other.waitForStarted());
    {
      // The first one is in the middle of writing its rows.
      QSqlDatabase watcher = openSession("watcher", QString());
      QElapsedTimer t;
      t.start();
      bool writing = false;
      while (!(writing = sleepsIn(watcher, rad1)) && t.elapsed() < 20000 && other.state() == QProcess::Running)
        QTest::qWait(10);
      QVERIFY2(writing, qPrintable(other.readAllStandardError()));
    }
    QSqlDatabase::removeDatabase("watcher");

    QElapsedTimer waited;
    waited.start();
    w.createButton->click();
    const qint64 waitedMs = waited.elapsed();
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()).trimmed(), kDone);
    QCOMPARE(boxes->texts(), QStringList{kNameHeld});
    QVERIFY2(waitedMs >= 500, qPrintable(QString::number(waitedMs)));   // it waited for the first one's commit
    QCOMPARE(db->scalar("SELECT GROUP_CONCAT(username) FROM tarvradiususers").toString(), first);
    QCOMPARE(radRows(rad1, "radcheck"), (QList<QVariantList>{{first, "Cleartext-Password", ":=", "birinci"},
                                                              {first, "Simultaneous-Use", ":=", "1"}}));
    QCOMPARE(radRows(rad1, "radreply"), (QList<QVariantList>{{first, "Mikrotik-Rate-Limit", ":=", "512K/4M"}}));
  }

  // A removal window left open on an account while a second operator ends it (and creates
  // the name again, for another customer or the same one): the removal names the row it
  // showed, finds it gone and deletes nothing, on either database; the list is read again.
  void aStaleRemovalWindowDeletesNothing_data() {
    QTest::addColumn<int>("createdAgainFor");   // -1: not created again; else the customer's row
    QTest::newRow("ended") << -1;
    QTest::newRow("ended, created again for another customer") << 1;
    QTest::newRow("ended, created again for the same customer") << 0;
  }
  void aStaleRemovalWindowDeletesNothing() {
    QFETCH(int, createdAgainFor);
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Mehmet', 'Kaya')");
    const int other = count("SELECT MAX(id) FROM tarvcustomers");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid) VALUES (?, ?)", {other, tariff});
    create("ali");
    QCOMPARE(boxes->texts(), QStringList{kDone});
    Terisimsonladirma stale;
    stale.show();
    QCOMPARE(stale.accessAccounts->fieldByName("username").asString(), QStringLiteral("ali"));

    // The second operator.
    remove();
    if (createdAgainFor >= 0)
      create("ali", createdAgainFor);
    QCOMPARE(boxes->texts().last(), createdAgainFor >= 0 ? kDone : kRemoved);
    const QList<int> before = held();
    QCOMPARE(before, createdAgainFor >= 0 ? (QList<int>{1, 2, 1, 0}) : (QList<int>{0, 0, 0, 0}));
    if (createdAgainFor >= 0)
      QCOMPARE(count("SELECT musteriid FROM tarvradiususers"), createdAgainFor == 0 ? customer : other);

    boxes->clear();
    stale.endButton->click();
    QCOMPARE(boxes->texts(), (QStringList{kConfirm, kAlreadyRemoved}));
    QCOMPARE(held(), before);
    QCOMPARE(stale.accessAccountGrid->model()->rowCount(), createdAgainFor == 0 ? 1 : 0);
    if (createdAgainFor >= 0) {
      testsupport::RadiusServer radius(rad1);
      QString error;
      QVERIFY2(radius.start(&error), qPrintable(error.right(500)));
      QVERIFY(radius.authenticate("ali", "gizli").accepted);   // the new account still logs in
    }
  }

  // The answer to a commit lost (the server carried it out, the window never heard it): on the
  // creation's local row, on its RADIUS rows and on the removal's RADIUS deletes. Where the
  // server can be reached again, the window reads back what stands and says so; where it cannot,
  // it names the account and says the outcome is unknown, and the next creation or removal of
  // the name reads what was left and brings both databases to one state.
  void aLostCommitAnswerIsReadBack_data() {
    QTest::addColumn<QString>("commit");    // "local", "radius" (the creation's) or "removal"
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("mendedBy");  // the next operation on the name, where unreachable
    for (const char *commit : {"local", "radius", "removal"}) {
      QTest::addRow("%s, reachable again", commit) << commit << true << "";
      for (const char *mend : {"creation", "removal"})
        QTest::addRow("%s, unreachable, mended by a %s", commit, mend) << commit << false << mend;
    }
  }
  void aLostCommitAnswerIsReadBack() {
    QFETCH(QString, commit);
    QFETCH(bool, reachable);
    QFETCH(QString, mendedBy);
    testsupport::CommitAnswerLoss proxy;
    QString error;
    QVERIFY2(proxy.start(&error), qPrintable(error));
    const bool removal = commit == "removal";
    if (removal) {
      create("ali");
      QCOMPARE(boxes->texts(), QStringList{kDone});
      boxes->clear();
    }
    if (commit == "local")
      tarvglobals::dbhost = proxy.params().address();
    else
      db->exec("UPDATE tarvradiusservers SET mysqlserver = ? WHERE id = ?", {proxy.params().address(), server1});
    proxy.loseNextCommitAnswer(!reachable);
    if (removal)
      remove();
    else
      create("ali");
    QCOMPARE(proxy.commitAnswersLost(), 1);

    const QStringList start = removal ? QStringList{kConfirm} : QStringList{};
    if (reachable) {
      QCOMPARE(boxes->texts(), start + QStringList{removal ? kRemoved : kDone});
      QCOMPARE(held(), removal ? (QList<int>{0, 0, 0, 0}) : (QList<int>{1, 2, 1, 0}));
      return;
    }
    const QMap<QString, QString> unknown{
        {"local", "\"ali\" kullanıcısının satırları Radius sunucusuna kaydedildi; bu programdaki kaydının yazılıp "
                  "yazılmadığı bilinmiyor: kayıt onaylanırken bağlantı kesildi ve programın veritabanına yeniden "
                  "ulaşılamadı. "},
        {"radius", "Radius MySQL hatası oluştu.\n\"ali\" kullanıcısının satırlarının Radius sunucusuna kaydedilip "
                   "kaydedilmediği bilinmiyor: satırlar onaylanırken bağlantı kesildi ve sunucuya yeniden "
                   "ulaşılamadı. Kullanıcı bu programa kaydedildi. "},
        {"removal", "Radius sunucu MySQL bağlantısı sağlanamadı.\n\"ali\" kullanıcısının Radius sunucusundaki "
                    "satırlarının silinip silinmediği bilinmiyor: silme onaylanırken bağlantı kesildi ve sunucuya "
                    "yeniden ulaşılamadı. Kullanıcının bu programdaki kaydı silinmedi. "}};
    const QStringList told{kLostCommit, unknown[commit] + mendedNextTime("ali")};
    QCOMPARE(boxes->texts(), start + told);
    // The server carried the commit out; the local row stands in every case (the creation
    // commits it, so that the account is seen in the removal window), and so does the claim.
    QCOMPARE(held(), removal ? (QList<int>{1, 0, 0, 1}) : (QList<int>{1, 2, 1, 1}));

    // The servers answer again. Right after, the claim is as young as one whose operation still
    // runs (on a replicated database, through another server that the name lock does not
    // reach): the next operation on the name is refused, writes nothing and leaves the claim.
    db->setGlobals();
    db->exec("UPDATE tarvradiusservers SET mysqlserver = ? WHERE id = ?", {testsupport::serverParams().address(), server1});
    const QList<int> left = held();
    boxes->clear();
    if (mendedBy == "creation")
      create("ali");
    else
      remove();
    QCOMPARE(boxes->texts(), mendedBy == "creation" ? QStringList{kCreationUnderWay}
                                                    : (QStringList{kConfirm, kRemovalUnderWay}));
    QCOMPARE(held(), left);

    // The claim's operation is long over: the claim ages as time passing would age it (its
    // operation's last write put back a day, on another session), so that the next operation
    // on the name takes it for a left-over and not for an operation still under way.
    db->exec("UPDATE tarvradiusclaims SET guncellemetarihi = NOW() - INTERVAL 1 DAY");
    boxes->clear();
    const QString earlier = removal ? QStringLiteral("\"ali\" kullanıcısının sonucu bilinmeyen önceki erişim sonlandırma "
                                                     "işlemi tamamlandı: kullanıcı Radius sunucusundan da bu programdan "
                                                     "da silindi.")
                                    : QStringLiteral("\"ali\" kullanıcısının sonucu bilinmeyen önceki oluşturma işlemi "
                                                     "tamamlandı: kullanıcı hem bu programda hem Radius sunucusunda "
                                                     "kayıtlı.");
    if (mendedBy == "creation") {
      create("ali");
      // A creation finished stands, and its name is taken; a removal finished frees the name.
      QCOMPARE(boxes->texts(), (QStringList{earlier, removal ? kDone : kNameHeld}));
      QCOMPARE(held(), (QList<int>{1, 2, 1, 0}));
    } else {
      remove();
      QCOMPARE(boxes->texts(), removal ? (QStringList{kConfirm, earlier}) : (QStringList{kConfirm, earlier, kRemoved}));
      QCOMPARE(held(), (QList<int>{0, 0, 0, 0}));
    }
  }

  // The rules of FreeRADIUS's stock filter_username policy, and blanks and control characters
  // of any kind: refused before anything is written, naming the rule.
  void namesTheRadiusServerRefusesAreNotCreated_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rule");   // empty: accepted
    const QString space = "kullanıcı adında boşluk olamaz";
    const QString blank = "kullanıcı adında boşluk karakteri (sekme, satır sonu, bölünmez boşluk gibi) olamaz";
    const QString ats = "kullanıcı adında birden fazla \"@\" olamaz";
    const QString dots = "kullanıcı adında yan yana iki nokta (\"..\") olamaz";
    const QString realm = "\"@\" işaretinden sonra nokta içeren bir alan adı gelmeli (ör. ali@ornek.com)";
    const QString trailing = "kullanıcı adı nokta ile bitemez";
    const QString realmDot = "\"@\" işaretinden hemen sonra nokta gelemez";
    QTest::newRow("plain") << "ali" << "";
    QTest::newRow("with a realm") << "ali@ornek.com" << "";
    QTest::newRow("dotted, Turkish realm") << "ayşe.yılmaz@örnek.com.tr" << "";
    QTest::newRow("a realm of one letter each side") << "a@b.c" << "";
    QTest::newRow("dash and underscore") << "ali-veli_1" << "";
    QTest::newRow("blank inside") << "ali veli" << space;
    QTest::newRow("leading blank") << " ali" << space;
    QTest::newRow("trailing blank") << "ali " << space;
    QTest::newRow("blank after @") << "ali@ ornek.com" << space;
    QTest::newRow("tab") << "ali\tveli" << blank;
    QTest::newRow("no-break space") << QString("ali") + QChar(0xA0) + "veli" << blank;
    QTest::newRow("line break") << "ali\n" << blank;
    QTest::newRow("control character") << QString("ali") + QChar(0x01) << "kullanıcı adında denetim karakteri (U+0001) olamaz";
    QTest::newRow("delete character") << QString("ali") + QChar(0x7F) << "kullanıcı adında denetim karakteri (U+007F) olamaz";
    QTest::newRow("two @") << "ali@ornek.com@ornek.com" << ats;
    QTest::newRow("two @ side by side") << "ali@@ornek.com" << ats;
    QTest::newRow("two dots") << "ali..veli" << dots;
    QTest::newRow("two dots in the realm") << "ali@ornek..com" << dots;
    QTest::newRow("realm without a dot") << "ali@ornek" << realm;
    QTest::newRow("nothing after @") << "ali@" << realm;
    QTest::newRow("only a dot and a part after @") << "ali@.com" << realm;
    QTest::newRow("trailing dot") << "ali." << trailing;
    QTest::newRow("realm ending in a dot") << "ali@ornek.com." << trailing;
    QTest::newRow("realm beginning with a dot") << "ali@.ornek.com" << realmDot;
  }
  void namesTheRadiusServerRefusesAreNotCreated() {
    QFETCH(QString, name);
    QFETCH(QString, rule);
    Terisimradiusayarlari w;
    fill(w, name, "gizli", 0);
    w.createButton->click();
    if (rule.isEmpty()) {
      QCOMPARE(boxes->texts(), QStringList{kDone});
      QCOMPARE(held(), (QList<int>{1, 2, 1, 0}));
      return;
    }
    const bool policy = !rule.contains("karakter");
    QCOMPARE(boxes->texts(),
             QStringList{"Bu kullanıcı adı kullanılamaz: " + rule + "." +
                         (policy ? " Radius sunucusu (FreeRADIUS'un \"filter_username\" kuralı) böyle bir adla yapılan "
                                   "her girişi reddeder."
                                 : "") +
                         " Kullanıcı oluşturulmadı, hiçbir kayıt yazılmadı."});
    QCOMPARE(held(), (QList<int>{0, 0, 0, 0}));
  }

  // A RADIUS server's database that cannot be reached: the sentence names its host:port, the
  // standard port where the server row names none.
  void anUnreachableRadiusServerIsNamedWithItsPort_data() {
    QTest::addColumn<QString>("mysqlserver");
    QTest::addColumn<QString>("address");
    QTest::newRow("no port") << "127.0.0.2" << "127.0.0.2:3306";
    QTest::newRow("a port") << "127.0.0.1:1" << "127.0.0.1:1";
  }
  void anUnreachableRadiusServerIsNamedWithItsPort() {
    QFETCH(QString, mysqlserver);
    QFETCH(QString, address);
    if (answers(address.section(':', 0, 0), address.section(':', 1).toInt()))
      QSKIP(qPrintable(address + " answers on this machine"));
    db->exec("UPDATE tarvradiusservers SET mysqlserver = ? WHERE id = ?", {mysqlserver, server1});
    const QString reason = QStringLiteral("Radius sunucusunun veritabanına bağlanılamadı: %1 (veritabanı \"%2\", kullanıcı "
                                          "\"%3\"). Sunucunun çalıştığını ve bu adresten ulaşılabildiğini, \"Ayarlar\" "
                                          "menüsünde \"Radius Sunucuları\" altındaki adresi, portu, kullanıcı adını ve "
                                          "şifreyi denetleyiniz. (")
                               .arg(address, rad1, testsupport::serverParams().user);
    create("ali");
    QCOMPARE(boxes->boxes.size(), 2);
    QVERIFY2(boxes->boxes[0].text.startsWith("ESqlError error raised, with message : " + reason),
             qPrintable(boxes->boxes[0].text));
    QCOMPARE(boxes->boxes[1].text, QStringLiteral("Radius MySQL hatası oluştu."));

    db->exec("INSERT INTO tarvradiususers (musteriid, username, radiusserverid) VALUES (?, 'ayse', ?)",
             {customer, server1});
    boxes->clear();
    remove();
    QCOMPARE(boxes->boxes.size(), 3);
    QVERIFY2(boxes->boxes[1].text.startsWith("ESqlError Radius Sunucu error raised, with message : " + reason),
             qPrintable(boxes->boxes[1].text));
    QCOMPARE(boxes->boxes[2].text, QStringLiteral("Radius sunucu MySQL bağlantısı sağlanamadı."));
    QCOMPARE(held(), (QList<int>{1, 0, 0, 0}));
  }

  // The local row commits after the RADIUS rows. When its session is lost in between (killed
  // here while the rate-limit row is being written), the RADIUS rows committed meanwhile are
  // taken back: the account is live nowhere, and creating it again writes it whole.
  void aLostLocalSessionTakesTheRadiusRowsBack() {
    radExec(rad1, "CREATE TRIGGER slow BEFORE INSERT ON radreply FOR EACH ROW SET @slept = SLEEP(2)");
    const int testSession = db->scalar("SELECT CONNECTION_ID()").toInt();
    const QString business = db->name();
    const QString radius = rad1;
    std::atomic<bool> killed{false};
    std::atomic<bool> stop{false};
    std::thread killer([&] {
      {
        QSqlDatabase s = openSession("killer", QString());
        QSqlQuery q(s);
        while (!killed && !stop) {
          if (sleepsIn(s, radius)) {
            q.prepare("SELECT id FROM information_schema.processlist WHERE db = ? AND id <> ? AND id <> CONNECTION_ID()");
            q.addBindValue(business);
            q.addBindValue(testSession);
            q.exec();
            QList<qint64> sessions;
            while (q.next())
              sessions << q.value(0).toLongLong();
            for (qint64 id : sessions)
              QSqlQuery(s).exec("KILL " + QString::number(id));
            killed = !sessions.isEmpty();
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
      }
      QSqlDatabase::removeDatabase("killer");
    });
    Terisimradiusayarlari w;
    fill(w, "ayse", "x", 0);
    w.createButton->click();
    stop = true;
    killer.join();
    QVERIFY(killed);
    QCOMPARE(boxes->boxes.size(), 2);
    QVERIFY2(boxes->boxes[0].text.startsWith("ESqlError error raised, with message : "), qPrintable(boxes->boxes[0].text));
    QCOMPARE(boxes->boxes[1].text, nothingCreated("Aynı kullanıcı adı mevcut veya yazma hatası oluştu!!!"));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
    QVERIFY(radRows(rad1, "radcheck").isEmpty());
    QVERIFY(radRows(rad1, "radreply").isEmpty());

    radExec(rad1, "DROP TRIGGER slow");
    boxes->clear();
    w.createButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 1);
    QCOMPARE(radRows(rad1, "radcheck").size(), 2);
    QCOMPARE(radRows(rad1, "radreply").size(), 1);
  }
};

// The first of two racing creations, in a process of its own: the account typed into a
// creation window on the first server, by the arguments (database, user name, password); the
// boxes it showed go to standard output.
static int createAccountInThisProcess(const QStringList &args) {
  const auto p = testsupport::serverParams();
  tarvglobals::dbhost = p.host;
  tarvglobals::dbuser = p.user;
  tarvglobals::dbpassword = p.password;
  tarvglobals::dbname = args.at(2);
  tarvglobals::currentuser = QStringLiteral("ikinci operatör");
  BoxRecorder boxes;
  {
    Terisimradiusayarlari w;
    w.show();
    w.customerSearch->customerGrid->clickRow(0);
    w.userNameBox->setText(args.at(3));
    w.passwordBox->setText(args.at(4));
    w.serverChoice->chooseIndex(0);
    w.createButton->click();
  }
  QTextStream(stdout) << boxes.texts().join('\n') << Qt::endl;
  return 0;
}

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  const QStringList args = app.arguments();
  if (args.size() == 5 && args.at(1) == QLatin1String(kCreateAccountFlag))
    return createAccountInThisProcess(args);
  TestAccess test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_access.moc"
