// Faults of the database server and of the data, driven through the program's own windows
// against a MariaDB server of this suite's own (see privateserver.h): a server without strict
// mode, whole numbers at and past their columns' ranges, the server killed and started again
// and frozen while a window is open, two operators on one row, an invoice save whose session is
// killed in its middle, and two saves racing for one invoice number.
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "customers/tarverisimradiusayarlari.h"
#include "drive.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/errors.h"
#include "frame/table.h"
#include "frame/window.h"
#include "invoicing/tarvfaturakesme.h"
#include "privateserver.h"
#include "refdata/tariflerunit.h"
#include "refdata/tarvvergioranlariunit.h"
#include "stock/tarvstokkartunit.h"
#include "suitefixture.h"
#include "testdb.h"
#include "writeconflict.h"

using namespace frame;
using core::TableEditorForm;
using testsupport::typeIntoCell;
using testsupport::PrivateServer;

namespace {

const QString kOutOfRange = QStringLiteral("aralığın dışında");
const QString kChangedMeanwhile = QStringLiteral("başka bir kullanıcı tarafından değiştirilmiş");
const QString kDeletedMeanwhile = QStringLiteral("başka bir kullanıcı tarafından silinmiş");
const QString kAlreadyDeleted = QStringLiteral("zaten silinmiş");
const QString kConnectionLost = QStringLiteral("bağlantı kesildi");

// Grid columns of the tariff editor.
enum TariffColumn { kNumber = 0, kName = 1, kDescription = 2, kQuota = 3 };

std::unique_ptr<TableEditorForm> makeEditor(const QString &cls) {
  if (cls == QLatin1String("Tvergioranlari"))
    return std::make_unique<Tvergioranlari>();
  return std::make_unique<Ttarifeler>();
}

// Types a new tariff row with `text` in `column`, without posting it.
void typeNewTariff(TableEditorForm &w, int column, const QString &text) {
  w.navigator->click(NavButton::Insert);
  typeIntoCell(w.grid, w.table->recNo(), column, text);
}

// A session of its own on a thread of its own, for what another operator or an administrator
// does while a window's statement is running. `work` runs on it; ready() turns true when the
// work says so (or has ended), and finish() waits for it and gives its error, if any.
class OtherSession {
public:
  OtherSession(const QString &database, std::function<void(OtherSession &)> work,
               const testsupport::ServerParams &server = testsupport::serverParams()) {
    thread_ = std::thread([this, database, server, work = std::move(work)] { run(database, server, work); });
  }
  ~OtherSession() { finish(); }
  OtherSession(const OtherSession &) = delete;
  OtherSession &operator=(const OtherSession &) = delete;

  bool ready() const { return ready_; }
  void setReady() { ready_ = true; }
  QString finish() {
    if (thread_.joinable())
      thread_.join();
    return error_;
  }

  // Runs a statement on this session; throws std::runtime_error with the server's text.
  void exec(const QString &sql) {
    QSqlQuery q(db_);
    if (!q.exec(sql))
      throw std::runtime_error(QStringLiteral("%1: %2").arg(sql, q.lastError().text()).toStdString());
  }
  // Runs the count `sql` every 20 ms until it is above 0, for at most 20 s.
  void waitFor(const QString &sql) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
      QSqlQuery q(db_);
      if (q.exec(sql) && q.next() && q.value(0).toInt() > 0)
        return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // What the sessions were doing, for the failure's message.
    QStringList sessions;
    QSqlQuery q(db_);
    if (q.exec(QStringLiteral("SELECT ID, COMMAND, STATE, INFO FROM information_schema.PROCESSLIST")))
      while (q.next())
        sessions << QStringLiteral("%1 %2 %3 %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                      q.value(2).toString(), q.value(3).toString());
    throw std::runtime_error(
        QStringLiteral("waited in vain for: %1\nsessions:\n%2").arg(sql, sessions.join('\n')).toStdString());
  }

private:
  void run(const QString &database, const testsupport::ServerParams &server,
           const std::function<void(OtherSession &)> &work) {
    const QString name = QStringLiteral("other_%1").arg(quintptr(this));
    {
      try {
        db_ = testsupport::openSession(name, database, server);
        work(*this);
      } catch (const std::exception &e) {
        error_ = QString::fromUtf8(e.what());
      }
      db_.close();
      db_ = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(name);
    ready_ = true;
  }

  std::thread thread_;
  QSqlDatabase db_;
  std::atomic<bool> ready_{false};
  QString error_;
};

// A service invoice of one line, for the first customer listed, under `number`.
void composeInvoice(Tfaturakesmehizmet &w, const QString &number) {
  w.customerSearch->customerGrid->clickRow(0);
  w.numberBox->setText(number);
  typeIntoCell(w.lineGrid, 0, 0, QStringLiteral("Internet"));
  typeIntoCell(w.lineGrid, 0, 1, QStringLiteral("2"));
  typeIntoCell(w.lineGrid, 0, 2, QStringLiteral("10"));
  w.lineNavigator->click(NavButton::Post);
}

const QString kSaved = QStringLiteral("Fatura kayıt edilmiştir");

} // namespace

class TestFaults : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  std::unique_ptr<PrivateServer> server;

  QStringList column(const QString &sql) {
    QStringList r;
    for (const QVariantList &row : db->rows(sql))
      r << (row.at(0).isNull() ? QStringLiteral("NULL") : row.at(0).toString());
    return r;
  }
  int count(const QString &sql) { return db->scalar(sql).toInt(); }
  // Two customers and the service an invoice's line names.
  void addInvoiceReferences() {
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ayşe', 'Yılmaz'), ('Ali', 'Veli')");
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi, hizmetbedeli) VALUES ('Internet', 99)");
  }
  // The id of the customer of addInvoiceReferences() with this first name, as text.
  QString customerId(const QString &name) { return QString::number(db->idOf("tarvcustomers", "adi", name)); }
  void verifyOneError(const QString &part) {
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QVERIFY2(boxes->boxes[0].text.contains(part), qPrintable(boxes->boxes[0].text));
  }

private Q_SLOTS:
  void initTestCase() {
    server = std::make_unique<PrivateServer>();
    QString error;
    QVERIFY2(server->start(&error), qPrintable(error));
  }
  void cleanupTestCase() { server.reset(); }

  void init() {
    setUp();
    tarvglobals::currentuser = QStringLiteral("operatör");
  }
  void cleanup() {
    server->thaw();
    Connection::setTimeouts({});
    tearDown();
  }

  // ------------------------------------------------------------ strict mode

  // A text over its column's length is refused at the post, before the server sees it (this
  // server has no strict mode, and would cut it), with the field and its limit named; the
  // length counts characters as the column does, an emoji as one.
  void aTooLongValueIsRefusedOnANonStrictServer_data() {
    QTest::addColumn<int>("gridColumn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: the text fits and is stored
    QTest::newRow("tarifeno VARCHAR(10)")
        << int(kNumber) << QString(11, QChar(u'ş'))
        << QStringLiteral("'tarifeno' alanı en çok 10 karakter alabilir; girilen metin 11 karakter.");
    QTest::newRow("tarifeadi VARCHAR(30)")
        << int(kName) << QString(31, QChar(u'ş'))
        << QStringLiteral("'tarifeadi' alanı en çok 30 karakter alabilir; girilen metin 31 karakter.");
    QTest::newRow("aciklama VARCHAR(200)")
        << int(kDescription) << QString(201, QChar(u'x'))
        << QStringLiteral("'aciklama' alanı en çok 200 karakter alabilir; girilen metin 201 karakter.");
    QTest::newRow("31 emoji in VARCHAR(30)")
        << int(kName) << QStringLiteral("😀").repeated(31)
        << QStringLiteral("'tarifeadi' alanı en çok 30 karakter alabilir; girilen metin 31 karakter.");
    QTest::newRow("30 emoji fit VARCHAR(30)") << int(kName) << QStringLiteral("😀").repeated(30) << QString();
    QTest::newRow("10 letters fit VARCHAR(10)") << int(kNumber) << QString(10, QChar(u'ğ')) << QString();
  }
  void aTooLongValueIsRefusedOnANonStrictServer() {
    QFETCH(int, gridColumn);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QCOMPARE(db->scalar("SELECT @@GLOBAL.sql_mode").toString(), QString());
    Ttarifeler w;
    w.show();
    typeNewTariff(w, gridColumn, text);
    w.navigator->click(NavButton::Post);
    if (message.isEmpty()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      const char *columns[] = {"tarifeno", "tarifeadi", "aciklama"};
      QCOMPARE(column(QStringLiteral("SELECT %1 FROM tarvtarife").arg(QLatin1String(columns[gridColumn]))),
               QStringList{text});
      return;
    }
    QCOMPARE(boxes->texts(), QStringList{message});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(w.table->state(), DataSetState::Insert);
    QCOMPARE(w.table->fieldByName(w.table->fields().at(0).name).isNull(), true);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvtarife"), 0);
  }

  // A whole-number field takes an optional sign and digits, blanks around them; anything else
  // ("5.5", which the server would round to 6, "1e3", which it would read as 1000, letters)
  // is refused at the post with the message the invoice quantity gives, before the server
  // sees it, and the row stays in editing. In a grid cell of the tariffs and in the stock
  // card's id box.
  void aWholeNumberFieldTakesOnlyWholeNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored"); // null: refused
    QTest::newRow("a decimal point") << "5.5" << QVariant();
    QTest::newRow("a decimal comma") << "5,5" << QVariant();
    QTest::newRow("an exponent") << "1e3" << QVariant();
    QTest::newRow("letters") << "SADAKAT" << QVariant();
    QTest::newRow("digits and letters") << "12a" << QVariant();
    QTest::newRow("a sign alone") << "-" << QVariant();
    QTest::newRow("blanks around") << " 12 " << QVariant(12);
    QTest::newRow("a plus sign") << "+7" << QVariant(7);
    QTest::newRow("a minus sign") << "-3" << QVariant(-3);
  }
  void aWholeNumberFieldTakesOnlyWholeNumbers() {
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    const QString refusal = QStringLiteral("\"%1\" geçerli bir tam sayı değil").arg(typed.trimmed());
    db->exec("INSERT INTO tarvtarife (tarifeadi, kotagigabyte) VALUES ('Eski', 1)");
    {
      Ttarifeler w;
      w.show();
      typeNewTariff(w, kName, QStringLiteral("Ev"));
      typeIntoCell(w.grid, w.table->recNo(), kQuota, typed);
      w.navigator->click(NavButton::Post);
      if (stored.isNull()) {
        QCOMPARE(boxes->texts(), QStringList{refusal});
        QCOMPARE(w.table->state(), DataSetState::Insert);
        QCOMPARE(w.grid->dataModel()->cellText(w.table->recNo(), kQuota), typed);
        // Leaving the row is refused the same way.
        w.grid->setCurrentIndex(w.grid->model()->index(0, kName));
        QCOMPARE(boxes->texts(), (QStringList{refusal, refusal}));
        QCOMPARE(w.table->state(), DataSetState::Insert);
        QCOMPARE(w.table->recNo(), 1);
        QCOMPARE(column("SELECT tarifeadi FROM tarvtarife"), QStringList{"Eski"});
      } else {
        QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
        QCOMPARE(column("SELECT kotagigabyte FROM tarvtarife WHERE tarifeadi = 'Ev'"), QStringList{stored.toString()});
      }
    }
    boxes->clear();
    if (stored.toInt() < 0)
      return; // the stock card's id is unsigned
    Tstokkart card;
    card.show();
    card.navigator->click(NavButton::Insert);
    card.productIdEdit->selectAll();
    QTest::keyClicks(card.productIdEdit, typed);
    QTest::keyClicks(card.productNameEdit, "Modem");
    card.navigator->click(NavButton::Post);
    if (stored.isNull()) {
      QCOMPARE(boxes->texts(), QStringList{refusal});
      QCOMPARE(card.cards->state(), DataSetState::Insert);
      QCOMPARE(card.productIdEdit->text(), typed);
      QCOMPARE(count("SELECT COUNT(*) FROM tarvstokkart"), 0);
    } else {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      QCOMPARE(column("SELECT id FROM tarvstokkart"), QStringList{stored.toString()});
    }
  }

  // A RADIUS server whose database is on this suite's server, a customer subscribed to a
  // tariff, and the creation window with that customer clicked, `name` and `password` typed and
  // the server picked. Gives the RADIUS database's name.
  // The RADIUS database on the program's server, or on `radiusHost` where one is given.
  QString prepareAccess(Terisimradiusayarlari &w, const QString &name, const QString &password,
                        const PrivateServer *radiusHost = nullptr) {
    QString radius = QStringLiteral("radius_faults");
    if (radiusHost) {
      QString error;
      if (!radiusHost->createRadiusDatabase(radius, QStringLiteral("utf8mb4"), &error))
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    } else {
      radius = db->createRadiusDatabase();
    }
    const auto p = radiusHost ? radiusHost->params() : testsupport::serverParams();
    db->exec("INSERT INTO tarvradiusservers (servername, hostname, mysqldbname, mysqlserver, mysqlusername, "
             "mysqlpassword, radiusecretkey) VALUES ('Birinci', 'nas', ?, ?, ?, ?, 'testing123')",
             {radius, p.address(), p.user, p.password});
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ayşe', 'Yılmaz')");
    db->exec("INSERT INTO tarvtarife (tarifeadi, uploadlimit, downloadlimit) VALUES ('Ev', '512K', '4M')");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid) SELECT c.id, t.id FROM tarvcustomers c, tarvtarife t");
    w.show();
    w.customerSearch->customerGrid->clickRow(0);
    w.userNameBox->setText(name);
    w.passwordBox->setText(password);
    w.serverChoice->chooseIndex(0);
    return radius;
  }

  void aTooLongRadiusPasswordIsNotWritten() {
    Terisimradiusayarlari w;
    const QString radius = prepareAccess(w, QStringLiteral("ayse"), QString(300, QLatin1Char('p')));
    w.createButton->click();
    QVERIFY2(!boxes->texts().contains(QStringLiteral("Kullanıcı başarıyla oluşturulmuştur!")),
             qPrintable(boxes->texts().join('\n')));
    QVERIFY2(boxes->texts().join('\n').contains(QStringLiteral("Data too long")), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM `%1`.radcheck WHERE attribute = 'Cleartext-Password'").arg(radius)),
             0);
    // Nothing of the account is left, the local row neither.
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
  }

  // The RADIUS session is ended while its commit waits (commits blocked on the RADIUS
  // database's own server): the window reads back on a new session that the server did not
  // keep the rows and says so; nothing of the account is left, the claim of its name neither.
  void aRadiusCommitLostInFlightIsReadBack() {
    PrivateServer radiusHost(PrivateServer::Role::Other);
    QString error;
    QVERIFY2(radiusHost.start(&error), qPrintable(error));
    Terisimradiusayarlari w;
    const QString radius = prepareAccess(w, QStringLiteral("ayse"), QStringLiteral("gizli"), &radiusHost);
    OtherSession admin(
        radius,
        [](OtherSession &s) {
          s.exec(QStringLiteral("BACKUP STAGE START"));
          s.exec(QStringLiteral("BACKUP STAGE BLOCK_COMMIT"));
          s.setReady();
          const QString committing =
              QStringLiteral("information_schema.PROCESSLIST WHERE INFO = 'COMMIT' AND DB = DATABASE()");
          s.waitFor(QStringLiteral("SELECT COUNT(*) FROM ") + committing);
          s.exec(QStringLiteral("SELECT ID INTO @committing FROM ") + committing + QStringLiteral(" LIMIT 1"));
          s.exec(QStringLiteral("EXECUTE IMMEDIATE CONCAT('KILL ', @committing)"));
          s.waitFor(QStringLiteral("SELECT COUNT(*) = 0 FROM information_schema.PROCESSLIST WHERE ID = @committing"));
          s.exec(QStringLiteral("BACKUP STAGE END"));
        },
        radiusHost.params());
    QTRY_VERIFY_WITH_TIMEOUT(admin.ready(), 20000);
    w.createButton->click();
    const QString adminError = admin.finish();
    QVERIFY2(adminError.isEmpty(), qPrintable(adminError));
    QCOMPARE(boxes->texts(),
             QStringList{"Radius MySQL hatası oluştu: satırlar onaylanırken bağlantı kesildi; yeniden bağlanınca "
                         "sunucunun satırları kaydetmediği görüldü.\nKullanıcı oluşturulmadı: programın veritabanına "
                         "da Radius sunucusuna da hiçbir kayıt yazılmadı."});
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiususers"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvradiusclaims"), 0);
    QSqlDatabase radiusSession = testsupport::openSession("radiushost", radius, radiusHost.params());
    {
      QSqlQuery q(radiusSession);
      QVERIFY(q.exec("SELECT (SELECT COUNT(*) FROM radcheck) + (SELECT COUNT(*) FROM radreply)") && q.next());
      QCOMPARE(q.value(0).toInt(), 0);
    }
    radiusSession = QSqlDatabase();
    QSqlDatabase::removeDatabase("radiushost");
  }

  // ------------------------------------------------------------ whole numbers

  void aWholeNumberMustFitItsColumn_data() {
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("gridColumn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    const QString tariffs = QStringLiteral("Ttarifeler"), rates = QStringLiteral("Tvergioranlari");
    QTest::newRow("SMALLINT at max") << tariffs << "tarvtarife" << "kotagigabyte" << int(kQuota) << "32767" << true;
    QTest::newRow("SMALLINT past max") << tariffs << "tarvtarife" << "kotagigabyte" << int(kQuota) << "32768" << false;
    QTest::newRow("SMALLINT at min") << tariffs << "tarvtarife" << "kotagigabyte" << int(kQuota) << "-32768" << true;
    QTest::newRow("SMALLINT past min") << tariffs << "tarvtarife" << "kotagigabyte" << int(kQuota) << "-32769" << false;
    QTest::newRow("INT at max") << rates << "tarvvergiler" << "kdvorani" << 0 << "2147483647" << true;
    QTest::newRow("INT past max") << rates << "tarvvergiler" << "kdvorani" << 0 << "2147483648" << false;
    QTest::newRow("INT at min") << rates << "tarvvergiler" << "oivorani" << 1 << "-2147483648" << true;
    QTest::newRow("INT past min") << rates << "tarvvergiler" << "oivorani" << 1 << "-2147483649" << false;
    QTest::newRow("past 64 bits") << rates << "tarvvergiler" << "kdvorani" << 0 << "99999999999999999999" << false;
  }
  void aWholeNumberMustFitItsColumn() {
    QFETCH(QString, editor);
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(int, gridColumn);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    db->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (7)").arg(table, field));
    auto w = makeEditor(editor);
    w->show();
    typeIntoCell(w->grid, 0, gridColumn, typed);
    w->navigator->click(NavButton::Post);
    const QString stored = db->scalar(QStringLiteral("SELECT %1 FROM %2").arg(field, table)).toString();
    if (accepted) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      QCOMPARE(stored, typed);
    } else {
      verifyOneError(kOutOfRange);
      QVERIFY2(boxes->boxes[0].text.contains(field), qPrintable(boxes->boxes[0].text));
      QCOMPARE(w->table->state(), DataSetState::Edit);
      QCOMPARE(w->table->fieldByName(field).asString(), typed);
      QCOMPARE(stored, QStringLiteral("7"));
    }
  }

  void aServerRangeErrorReadsInTurkish() {
    // A statement a window runs itself meets the server's strict mode, on this server without it.
    Connection c(nullptr);
    QVERIFY_THROWS_NO_EXCEPTION(ApplyConnectionSettings(c));
    QString text;
    try {
      c.execute(QStringLiteral("INSERT INTO tarvfaturalar (adet) VALUES (?)"), {qint64(4294967301)});
    } catch (const ESqlError &e) {
      text = e.message();
    }
    QCOMPARE(text, outOfRangeMessage(QStringLiteral("adet")));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvfaturalar"), 0);
  }

  void anInvoiceKeepsWholeNumbersWhole_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("INT at max") << "2147483647" << true;
    QTest::newRow("a 32-bit wrap to 5") << "4294967301" << false;
  }
  void anInvoiceKeepsWholeNumbersWhole() {
    QFETCH(QString, quantity);
    QFETCH(bool, accepted);
    // A customer key past 32 bits reaches the rows whole.
    db->exec("INSERT INTO tarvcustomers (id, adi, soyadi) VALUES (4294967301, 'Ayşe', 'Yılmaz')");
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi, hizmetbedeli) VALUES ('Internet', 99)");
    Tfaturakesmehizmet w;
    w.show();
    w.customerSearch->customerGrid->clickRow(0);
    w.numberBox->setText(QStringLiteral("7"));
    typeIntoCell(w.lineGrid, 0, 0, QStringLiteral("Internet"));
    typeIntoCell(w.lineGrid, 0, 1, quantity);
    typeIntoCell(w.lineGrid, 0, 2, QStringLiteral("1"));
    w.lineNavigator->click(NavButton::Post);
    if (accepted) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      w.saveButton->click();
      QCOMPARE(boxes->texts(), QStringList{QStringLiteral("Fatura kayıt edilmiştir")});
      QCOMPARE(column("SELECT adet FROM tarvfaturalar WHERE turu = 'hizmet'"), QStringList{quantity});
      QCOMPARE(column("SELECT DISTINCT carihesapid FROM tarvfaturalar"), QStringList{"4294967301"});
      QCOMPARE(column("SELECT carihesapid FROM tarvcarihareket"), QStringList{"4294967301"});
    } else {
      verifyOneError(kOutOfRange);
      QVERIFY2(boxes->boxes[0].text.contains(QStringLiteral("adet")), qPrintable(boxes->boxes[0].text));
      QCOMPARE(w.invoiceLines->state(), DataSetState::Insert);
      boxes->clear();
      w.saveButton->click();
      verifyOneError(kOutOfRange);
      QCOMPARE(count("SELECT COUNT(*) FROM tarvfaturalar"), 0);
    }
  }

  // ------------------------------------------------------------ server restart and freeze

  void aRowTypedBeforeARestartPostsAfterIt() {
    Ttarifeler w;
    w.show();
    typeNewTariff(w, kName, QStringLiteral("Ev şahane"));
    server->kill();
    QString error;
    QVERIFY2(server->restart(&error), qPrintable(error));
    w.navigator->click(NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(w.table->state(), DataSetState::Browse);
    db->reconnect();
    QCOMPARE(column("SELECT tarifeadi FROM tarvtarife"), QStringList{"Ev şahane"});
    // The new session has the program's settings again: strict mode on this server without it.
    QVERIFY(w.connection->scalar("SELECT @@SESSION.sql_mode").toString().contains("STRICT_ALL_TABLES"));
    typeIntoCell(w.grid, 0, kDescription, QString(201, QLatin1Char('x')));
    w.navigator->click(NavButton::Post);
    verifyOneError(QStringLiteral("'aciklama' alanı en çok 200 karakter"));
    QCOMPARE(column("SELECT aciklama FROM tarvtarife"), QStringList{"NULL"});
  }

  void aFrozenServerGivesAnErrorAndTheWindowGoesOn() {
    Connection::setTimeouts({2, 2, 2});
    Ttarifeler w;
    w.show();
    typeNewTariff(w, kName, QStringLiteral("Kış"));
    server->freeze();
    QElapsedTimer took;
    took.start();
    w.navigator->click(NavButton::Post);
    const qint64 ms = took.elapsed();
    server->thaw();
    verifyOneError(kConnectionLost);
    // Within the limits (each read may be tried again by the client library), not hung.
    QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
    QCOMPARE(w.table->state(), DataSetState::Insert);
    QCOMPARE(w.table->fieldByName("tarifeadi").asString(), QStringLiteral("Kış"));
    boxes->clear();
    w.navigator->click(NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(column("SELECT tarifeadi FROM tarvtarife"), QStringList{"Kış"});
  }

  void aWindowOpenedOnAFrozenServerWorksWhenItAnswers() {
    Connection::setTimeouts({2, 2, 2});
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    server->freeze();
    QElapsedTimer took;
    took.start();
    Ttarifeler w;
    w.show();
    const qint64 ms = took.elapsed();
    server->thaw();
    verifyOneError(QString());
    QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
    QVERIFY(!w.table->active());
    boxes->clear();
    w.table->open();
    QCOMPARE(w.table->fieldByName("tarifeadi").asString(), QStringLiteral("Ev"));
  }

  // ------------------------------------------------------------ two operators on one row

  void twoOperatorsOnOneRow_data() {
    QTest::addColumn<bool>("aFirst");
    QTest::addColumn<int>("laterColumn");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("stored");      // the name before either operator typed
    QTest::addColumn<QString>("firstTyped");  // the name the first operator posts
    QTest::newRow("same column, A first") << true << int(kName) << true << "Ev" << "Birinci";
    QTest::newRow("same column, B first") << false << int(kName) << true << "Ev" << "Birinci";
    QTest::newRow("other column, A first") << true << int(kDescription) << false << "Ev" << "Birinci";
    QTest::newRow("other column, B first") << false << int(kDescription) << false << "Ev" << "Birinci";
    // Changes the collations hold for none: letter case, and blanks at the end.
    QTest::newRow("letter case only") << true << int(kName) << true << "Ali" << "ALI";
    QTest::newRow("a trailing blank added") << true << int(kName) << true << "Ali" << "Ali ";
    QTest::newRow("a trailing blank removed") << true << int(kName) << true << "Ali " << "Ali";
    QTest::newRow("a trailing blank added, other column") << true << int(kDescription) << false << "Ali"
                                                          << "Ali ";
  }
  void twoOperatorsOnOneRow() {
    QFETCH(bool, aFirst);
    QFETCH(int, laterColumn);
    QFETCH(bool, conflict);
    QFETCH(QString, stored);
    QFETCH(QString, firstTyped);
    db->exec("INSERT INTO tarvtarife (tarifeadi, aciklama) VALUES (?, 'eski')", {stored});
    Ttarifeler a, b;
    a.show();
    b.show();
    Ttarifeler &first = aFirst ? a : b;
    Ttarifeler &later = aFirst ? b : a;
    typeIntoCell(first.grid, 0, kName, firstTyped);
    typeIntoCell(later.grid, 0, laterColumn, QStringLiteral("İkinci"));
    first.navigator->click(NavButton::Post);
    QVERIFY(boxes->boxes.isEmpty());
    later.navigator->click(NavButton::Post);
    const auto rows = db->rows("SELECT tarifeadi, aciklama FROM tarvtarife");
    if (conflict) {
      verifyOneError(kChangedMeanwhile);
      QCOMPARE(later.table->state(), DataSetState::Edit);
      QCOMPARE(later.table->fieldByName("tarifeadi").asString(), QStringLiteral("İkinci"));
      QCOMPARE(rows, (QList<QVariantList>{{firstTyped, "eski"}}));
      // Dropping the edit and reading again shows the other operator's change.
      later.navigator->click(NavButton::Cancel);
      later.navigator->click(NavButton::Refresh);
      QCOMPARE(later.table->fieldByName("tarifeadi").asString(), firstTyped);
    } else {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      QCOMPARE(rows, (QList<QVariantList>{{firstTyped, "İkinci"}}));
    }
  }

  void aRowAnotherOperatorDeleted_data() {
    QTest::addColumn<bool>("laterDeletes");
    QTest::newRow("edited afterwards") << false;
    QTest::newRow("deleted again") << true;
  }
  void aRowAnotherOperatorDeleted() {
    QFETCH(bool, laterDeletes);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    Ttarifeler a, b;
    a.show();
    b.show();
    a.navigator->click(NavButton::Delete);   // confirmed
    QCOMPARE(count("SELECT COUNT(*) FROM tarvtarife"), 0);
    boxes->clear();
    if (laterDeletes) {
      b.navigator->click(NavButton::Delete);
      QCOMPARE(boxes->boxes.size(), 2);   // the confirmation, then the report
      QVERIFY2(boxes->boxes[1].text.contains(kAlreadyDeleted), qPrintable(boxes->boxes[1].text));
    } else {
      typeIntoCell(b.grid, 0, kName, QStringLiteral("Yeni"));
      b.navigator->click(NavButton::Post);
      verifyOneError(kDeletedMeanwhile);
      QCOMPARE(b.table->state(), DataSetState::Edit);
    }
    QCOMPARE(count("SELECT COUNT(*) FROM tarvtarife"), 0);
  }

  void aRowWrittenWithTheValuesItHoldsIsNoConflict() {
    // The server counts the rows an UPDATE matched, not those it changed.
    db->exec("INSERT INTO tarvtarife (tarifeadi, kotagigabyte) VALUES ('Ev', 5)");
    Ttarifeler w;
    w.show();
    typeIntoCell(w.grid, 0, kName, QStringLiteral("Ev"));
    typeIntoCell(w.grid, 0, kQuota, QStringLiteral("05"));
    QCOMPARE(w.table->state(), DataSetState::Edit);
    w.navigator->click(NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(w.table->state(), DataSetState::Browse);
  }

  // Another operator's write of the same row at the same moment (error 1213: a deadlock, or a
  // cluster's failed certification; raised here by a trigger): an edit is refused as a row
  // changed meanwhile and stays in editing, a delete deletes nothing and reads the rows again,
  // a new row is refused with the conflict's sentence.
  void aWriteConflictOnARow_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("shown");
    QTest::newRow("edit") << "UPDATE" << kChangedMeanwhile;
    QTest::newRow("delete") << "DELETE" << kChangedMeanwhile;
    QTest::newRow("new row") << "INSERT" << QStringLiteral("aynı kayıtlara aynı anda yazdı");
  }
  void aWriteConflictOnARow() {
    QFETCH(QString, operation);
    QFETCH(QString, shown);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    db->exec(testsupport::conflictTrigger("conflict", QStringLiteral("BEFORE %1 ON tarvtarife").arg(operation), "TRUE",
                                          -1));
    Ttarifeler w;
    w.show();
    if (operation == QLatin1String("DELETE")) {
      w.navigator->click(NavButton::Delete); // confirmed
      QCOMPARE(boxes->boxes.size(), 2);
      QVERIFY2(boxes->boxes[1].text.contains(shown), qPrintable(boxes->boxes[1].text));
      QCOMPARE(w.table->state(), DataSetState::Browse);
      QCOMPARE(w.table->rowCount(), 1);
    } else {
      if (operation == QLatin1String("INSERT"))
        typeNewTariff(w, kName, QStringLiteral("İş"));
      else
        typeIntoCell(w.grid, 0, kName, QStringLiteral("İş"));
      w.navigator->click(NavButton::Post);
      verifyOneError(shown);
      QVERIFY(w.table->editing());
      QCOMPARE(w.table->fieldByName("tarifeadi").asString(), QStringLiteral("İş"));
    }
    QCOMPARE(column("SELECT tarifeadi FROM tarvtarife"), QStringList{"Ev"});
  }

  // ------------------------------------------------------------ an invoice saved whole, once

  // The window's session is killed from another connection while the save runs: in the header's
  // insert (held there by a trigger that sleeps), or while its commit waits (held by a backup
  // lock that blocks commits). Nothing of the invoice is left, and the save pressed again, on a
  // new session, writes it once, whole.
  void aSaveWhoseSessionIsKilledLeavesNothing_data() {
    QTest::addColumn<bool>("atCommit");
    QTest::newRow("in the header's insert") << false;
    QTest::newRow("waiting for its commit") << true;
  }
  void aSaveWhoseSessionIsKilledLeavesNothing() {
    QFETCH(bool, atCommit);
    addInvoiceReferences();
    if (!atCommit)
      db->exec("CREATE TRIGGER sleepy BEFORE INSERT ON tarvfaturalar FOR EACH ROW "
               "IF NEW.turu = 'fatura' THEN SET @slept = SLEEP(30); END IF");
    Tfaturakesmehizmet w;
    w.show();
    composeInvoice(w, QStringLiteral("7"));
    const qint64 session = w.connection->scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
    OtherSession admin(db->name(), [=](OtherSession &s) {
      if (atCommit) {
        s.exec(QStringLiteral("BACKUP STAGE START"));
        s.exec(QStringLiteral("BACKUP STAGE BLOCK_COMMIT"));
      }
      s.setReady();
      s.waitFor(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1 AND %2")
                    .arg(session)
                    .arg(atCommit ? QStringLiteral("INFO = 'COMMIT'") : QStringLiteral("STATE = 'User sleep'")));
      s.exec(QStringLiteral("KILL %1").arg(session));
      if (atCommit) {
        // Ended while it waits: a commit that was let through first would have gone on.
        s.waitFor(QStringLiteral("SELECT COUNT(*) = 0 FROM information_schema.PROCESSLIST WHERE ID = %1").arg(session));
        s.exec(QStringLiteral("BACKUP STAGE END"));
      }
    });
    QTRY_VERIFY_WITH_TIMEOUT(admin.ready(), 20000);
    w.saveButton->click();
    const QString adminError = admin.finish();
    QVERIFY2(adminError.isEmpty(), qPrintable(adminError));
    const QStringList shown = boxes->texts();
    QCOMPARE(shown.size(), 1);
    // Lost after the commit was sent: a new session reads that nothing of the invoice stands.
    if (atCommit)
      QCOMPARE(shown[0], QStringLiteral("Fatura kaydedilmedi: veritabanı sunucusuyla bağlantı kayıt onaylanırken kesildi "
                                        "ve faturanın hiçbir satırı yazılmamış. Faturayı yeniden kaydedebilirsiniz."));
    else
      QVERIFY2(shown[0].startsWith(QStringLiteral("ESqlError error raised, with message : ")) &&
                   shown[0].contains(QStringLiteral("bağlantı")),
               qPrintable(shown[0]));
    QCOMPARE(count("SELECT COUNT(*) FROM tarvfaturalar"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvcarihareket"), 0);
    QCOMPARE(count("SELECT COUNT(*) FROM tarvfaturanolari"), 0);

    if (!atCommit)
      db->exec("DROP TRIGGER sleepy");
    boxes->clear();
    w.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    QCOMPARE(column("SELECT turu FROM tarvfaturalar ORDER BY id"), (QStringList{"hizmet", "kdv", "oiv", "fatura"}));
    QCOMPARE(column("SELECT tutar FROM tarvcarihareket"), QStringList{"20.0000"});
    QCOMPARE(column("SELECT faturano FROM tarvfaturanolari"), QStringList{"7"});
    QVERIFY(w.connection->scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong() != session);
  }

  // Two saves of number 7 lock rows in opposite order: the other operator's save holds the
  // number, this save waits for it, and the other one then asks for a row this save wrote. The
  // server ends the deadlock by rolling back this save (the other one has written more); the
  // save runs once more, waits for the other one's end, and is refused as taken where the other
  // committed, or saved once, whole, where it was rolled back.
  void twoSavesDeadlockOnOneNumber_data() {
    QTest::addColumn<bool>("otherCommits");
    QTest::newRow("the other save commits") << true;
    QTest::newRow("the other save is rolled back") << false;
  }
  void twoSavesDeadlockOnOneNumber() {
    QFETCH(bool, otherCommits);
    addInvoiceReferences();
    Tfaturakesmehizmet w;
    w.show();
    composeInvoice(w, QStringLiteral("7"));
    const qint64 session = w.connection->scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
    const qint64 ali = db->idOf("tarvcustomers", "adi", "Ali"); // the other operator's customer
    OtherSession other(db->name(), [=](OtherSession &s) {
      s.exec(QStringLiteral("START TRANSACTION"));
      // The weight that makes the window's save the one the server rolls back.
      s.exec(QStringLiteral("INSERT INTO tarvhatalistesi (aciklama) SELECT 'yük' FROM seq_1_to_50"));
      s.exec(QStringLiteral("INSERT INTO tarvfaturanolari (faturano) VALUES (7)"));
      s.setReady();
      s.waitFor(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1 "
                               "AND INFO LIKE 'insert ignore into tarvfaturanolari%'")
                    .arg(session));
      // The save's line row: locked by the save, which waits for this session.
      s.exec(QStringLiteral("SELECT COUNT(*) FROM tarvfaturalar FOR UPDATE"));
      s.exec(QStringLiteral("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, tutar, turu) "
                            "VALUES ('2026-03-05', %1, 7, 5, 'fatura')")
                 .arg(ali));
      s.exec(otherCommits ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    });
    QTRY_VERIFY_WITH_TIMEOUT(other.ready(), 20000);
    const qint64 deadlocksBefore = db->scalar("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                              "WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'")
                                       .toLongLong();
    w.saveButton->click();
    const QString otherError = other.finish();
    QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    QCOMPARE(db->scalar("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                        "WHERE VARIABLE_NAME = 'INNODB_DEADLOCKS'")
                 .toLongLong(),
             deadlocksBefore + 1);
    if (otherCommits) {
      QCOMPARE(boxes->texts(), QStringList{QStringLiteral("7 numaralı bir fatura zaten kayıtlı! Fatura kaydedilmedi; "
                                                         "başka bir fatura no giriniz.")});
      QCOMPARE(column("SELECT carihesapid FROM tarvfaturalar"), QStringList{customerId("Ali")});
      QCOMPARE(count("SELECT COUNT(*) FROM tarvcarihareket"), 0);
    } else {
      QCOMPARE(boxes->texts(), QStringList{kSaved});
      QCOMPARE(column("SELECT turu FROM tarvfaturalar ORDER BY id"), (QStringList{"hizmet", "kdv", "oiv", "fatura"}));
      QCOMPARE(column("SELECT DISTINCT carihesapid FROM tarvfaturalar"), QStringList{customerId("Ayşe")});
      QCOMPARE(count("SELECT COUNT(*) FROM tarvcarihareket"), 1);
    }
    QCOMPARE(column("SELECT faturano FROM tarvfaturanolari"), QStringList{"7"});
    QVERIFY(!w.connection->inTransaction());
  }

  // Another operator's save has taken number 7 and not committed yet when this window saves
  // under it: this save waits for the other one's end, and is refused when the other one
  // committed, or saved when it was rolled back.
  void twoSavesRaceForOneNumber_data() {
    QTest::addColumn<bool>("otherCommits");
    QTest::newRow("the other save commits") << true;
    QTest::newRow("the other save is rolled back") << false;
  }
  void twoSavesRaceForOneNumber() {
    QFETCH(bool, otherCommits);
    addInvoiceReferences();
    Tfaturakesmehizmet w;
    w.show();
    composeInvoice(w, QStringLiteral("7"));
    const qint64 session = w.connection->scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
    const qint64 ali = db->idOf("tarvcustomers", "adi", "Ali"); // the other operator's customer
    OtherSession other(db->name(), [=](OtherSession &s) {
      s.exec(QStringLiteral("START TRANSACTION"));
      s.exec(QStringLiteral("INSERT INTO tarvfaturanolari (faturano) VALUES (7)"));
      s.exec(QStringLiteral("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, tutar, turu) "
                            "VALUES ('2026-03-05', %1, 7, 5, 'fatura')")
                 .arg(ali));
      s.setReady();
      // The window's save has come to the number, which the other save holds.
      s.waitFor(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1 "
                               "AND INFO LIKE 'insert ignore into tarvfaturanolari%'")
                    .arg(session));
      s.exec(otherCommits ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    });
    QTRY_VERIFY_WITH_TIMEOUT(other.ready(), 20000);
    w.saveButton->click();
    const QString otherError = other.finish();
    QVERIFY2(otherError.isEmpty(), qPrintable(otherError));
    if (otherCommits) {
      QCOMPARE(boxes->texts(), QStringList{QStringLiteral("7 numaralı bir fatura zaten kayıtlı! Fatura kaydedilmedi; "
                                                         "başka bir fatura no giriniz.")});
      QCOMPARE(column("SELECT carihesapid FROM tarvfaturalar"), QStringList{customerId("Ali")});
      QCOMPARE(count("SELECT COUNT(*) FROM tarvcarihareket"), 0);
    } else {
      QCOMPARE(boxes->texts(), QStringList{kSaved});
      QCOMPARE(column("SELECT DISTINCT carihesapid FROM tarvfaturalar"), QStringList{customerId("Ayşe")});
      QCOMPARE(count("SELECT COUNT(*) FROM tarvcarihareket"), 1);
    }
    QCOMPARE(column("SELECT faturano FROM tarvfaturanolari"), QStringList{"7"});
  }
};

QTEST_MAIN(TestFaults)

#include "tst_faults.moc"
