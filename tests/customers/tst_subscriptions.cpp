// Starting and ending subscriptions.
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "drive.h"
#include "customers/abonelikbaslatma.h"
#include "customers/aboneliksonlandirma.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;
using testsupport::BoxRecorder;
using testsupport::TestDatabase;

namespace {

const QString kSaved = QStringLiteral("Abonelik kayıt edilmiştir.");
const QString kQuestion = QStringLiteral("Müşterinin bu hizmete olan üyeliğini silmek istediğinizden emin misiniz?");
const QString kDeleteFailed = QStringLiteral("Silme işleminde hata oluştu!!!");

QStringList listed(DataSet *ds, const QString &field) {
  QStringList r;
  const int f = ds->fieldIndex(field);
  for (int i = 0; i < ds->rowCount(); ++i)
    r << ds->rowValue(i, f).toString();
  return r;
}

} // namespace

class TestSubscriptions : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TestDatabase> db;
  std::unique_ptr<BoxRecorder> boxes;

  QList<QVariantList> subscriptions() {
    return db->rows("SELECT carihesapid, tarifeid, baslangictarihi, baslatankullanici, sonhesapbitis IS NULL "
                    "FROM tarvaboneler ORDER BY id");
  }

private Q_SLOTS:
  void init() {
    db = std::make_unique<TestDatabase>();
    db->setGlobals();
    tarvglobals::currentuser = QStringLiteral("operatör");
    boxes = std::make_unique<BoxRecorder>();
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe'), ('Mehmet')");
  }
  void cleanup() {
    boxes.reset();
    db.reset();
    tarvglobals::currentuser.clear();
  }

  void startStampsTheChosenCustomerTariffAndUser_data() {
    QTest::addColumn<int>("customerRow");   // -1: no click
    QTest::addColumn<int>("tariffRow");
    QTest::addColumn<QString>("searchFor"); // a first-name search before the start
    QTest::addColumn<bool>("tariffs");
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("tariff");
    QTest::newRow("clicked rows") << 1 << 1 << "" << true << 2 << 2;
    QTest::newRow("no click: the first rows") << -1 << -1 << "" << true << 1 << 1;
    QTest::newRow("after a search") << -1 << -1 << "Meh" << true << 3 << 1;
    QTest::newRow("no customer found") << -1 << 1 << "Zeytin" << true << 0 << 2;
    QTest::newRow("no tariff") << 2 << -1 << "" << false << 3 << 0;
  }
  void startStampsTheChosenCustomerTariffAndUser() {
    QFETCH(int, customerRow);
    QFETCH(int, tariffRow);
    QFETCH(QString, searchFor);
    QFETCH(bool, tariffs);
    QFETCH(int, customer);
    QFETCH(int, tariff);
    if (tariffs)
      db->exec("INSERT INTO tarvtarife (tarifeadi, fiyat) VALUES ('Ev', 100), ('İş', 250)");
    Tabonelikbaslatmaform w;
    w.show();
    if (!searchFor.isEmpty())
      search(w.customerSearch, 1, searchFor);
    if (customerRow >= 0)
      w.customerSearch->customerGrid->clickRow(customerRow);
    if (tariffRow >= 0)
      w.tariffGrid->clickRow(tariffRow);
    w.startDate->setDate(QDate(2024, 2, 29));
    w.startButton->click();
    QCOMPARE(subscriptions(),
             (QList<QVariantList>{{customer, tariff, QDate(2024, 2, 29), "operatör", 1}}));
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    QCOMPARE(w.newSubscription->state(), DataSetState::Insert);
  }

  void startingTwiceWritesTwoAndNoDateMeansToday() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    Tabonelikbaslatmaform w;
    w.show();
    w.startDate->clearDate();
    w.startButton->click();
    w.startButton->click();
    const QVariantList row{1, 1, QDate::currentDate(), "operatör", 1};
    QCOMPARE(subscriptions(), (QList<QVariantList>{row, row}));
    QCOMPARE(boxes->texts(), (QStringList{kSaved, kSaved}));
  }

  void theDateIsPickedOnlyFromTheCalendar() {
    Tabonelikbaslatmaform w;
    w.show();
    w.startDate->setDate(QDate(2024, 5, 10));
    w.startDate->setFocus();
    QTest::keyClicks(w.startDate, "01.01.2020");
    QTest::keyClick(w.startDate, Qt::Key_Up);
    QCOMPARE(w.startDate->dateValue(), QDate(2024, 5, 10));
  }

  void aFailedStartKeepsTheRowForASecondPress() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    Tabonelikbaslatmaform w;
    w.show();
    w.customerSearch->customerGrid->clickRow(2);
    db->exec("RENAME TABLE tarvaboneler TO tarvaboneler_away");
    w.startButton->click();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(w.newSubscription->state(), DataSetState::Insert);
    db->exec("RENAME TABLE tarvaboneler_away TO tarvaboneler");
    w.startButton->click();
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvaboneler").toInt(), 1);
    QCOMPARE(db->scalar("SELECT carihesapid FROM tarvaboneler").toInt(), 3);
    QCOMPARE(boxes->texts().last(), kSaved);
  }

  void closingTheStartWindowWritesNothing() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    {
      Tabonelikbaslatmaform w;
      w.show();
      w.customerSearch->customerGrid->clickRow(1);
      w.closeButton->click();
      QVERIFY(!w.isVisible());
      QCOMPARE(w.newSubscription->state(), DataSetState::Browse);
    }
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvaboneler").toInt(), 0);
    QVERIFY(boxes->boxes.isEmpty());
  }

  void theEndWindowListsTheLastClickedCustomersSubscriptions() {
    db->exec("INSERT INTO tarvtarife (tarifeadi, fiyat) VALUES ('Ev', 100), ('İş', 250), ('Eski', 50)");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid, baslangictarihi, baslatankullanici) VALUES "
             "(2, 1, '2024-01-01', 'a'), (2, 3, '2024-02-01', 'b'), (1, 2, '2024-03-01', 'c'), "
             "(2, 2, '2024-04-01', 'd'), (0, 1, '2024-05-01', 'e')");
    db->exec("DELETE FROM tarvtarife WHERE tarifeadi = 'Eski'");
    Taboneliksonlandirmaform w;
    w.show();
    QCOMPARE(w.subscriptions->rowCount(), 0);
    w.customerSearch->customerGrid->clickRow(1);
    QCOMPARE(listed(w.subscriptions, "baslatankullanici"), (QStringList{"a", "d"}));
    QCOMPARE(listed(w.subscriptions, "tarifeadi"), (QStringList{"Ev", "İş"}));
    search(w.customerSearch, 1, "Meh");
    QCOMPARE(w.customerSearch->currentCustomerId(), 3);
    QCOMPARE(listed(w.subscriptions, "baslatankullanici"), (QStringList{"a", "d"}));
    QVERIFY(boxes->boxes.isEmpty());
  }

  void endingDeletesTheChosenSubscriptionOnlyAfterYes_data() {
    QTest::addColumn<int>("customerRow"); // -1: no click
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("yes") << 1 << true << QStringList{"a", "c"};
    QTest::newRow("no") << 1 << false << QStringList{"a", "b", "c"};
    QTest::newRow("no customer clicked") << -1 << true << QStringList{"a", "b", "c"};
  }
  void endingDeletesTheChosenSubscriptionOnlyAfterYes() {
    QFETCH(int, customerRow);
    QFETCH(bool, yes);
    QFETCH(QStringList, left);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid, baslatankullanici) VALUES "
             "(1, 1, 'a'), (2, 1, 'b'), (2, 1, 'c')");
    Taboneliksonlandirmaform w;
    w.show();
    if (customerRow >= 0)
      w.customerSearch->customerGrid->clickRow(customerRow);
    boxes->answer(yes);
    w.endButton->click();
    QCOMPARE(listed(w.subscriptions, "baslatankullanici").size(), customerRow >= 0 ? 2 : 0); // not reloaded
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::YesNo);
    QCOMPARE(boxes->boxes[0].text, kQuestion);
    QStringList stored;
    for (const QVariantList &r : db->rows("SELECT baslatankullanici FROM tarvaboneler ORDER BY id"))
      stored << r[0].toString();
    QCOMPARE(stored, left);
  }

  void aFailedEndShowsOnlyItsSentence() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid) VALUES (1, 1)");
    Taboneliksonlandirmaform w;
    w.show();
    w.customerSearch->customerGrid->clickRow(0);
    db->exec("DROP TABLE tarvaboneler");
    w.endButton->click();
    QCOMPARE(boxes->texts(), (QStringList{kQuestion, kDeleteFailed}));
    QCOMPARE(boxes->boxes[1].kind, BoxKind::Information);
    QVERIFY(w.isVisible());
  }
};

QTEST_MAIN(TestSubscriptions)
#include "tst_subscriptions.moc"
