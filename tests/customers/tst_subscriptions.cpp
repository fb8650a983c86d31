// Starting and ending subscriptions.
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "drive.h"
#include "customers/abonelikbaslatma.h"
#include "customers/aboneliksonlandirma.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

// Box texts the tests compare with what the recorder caught; the four taken from the window
// classes are read as UTF-8, so a change to a window's sentence is followed here.
const QString kSaved = QStringLiteral("Abonelik kayıt edilmiştir.");
const QString kQuestion = QStringLiteral("Müşterinin bu hizmete olan üyeliğini silmek istediğinizden emin misiniz?");
const QString kDeleteFailed = QStringLiteral("Silme işleminde hata oluştu!!!");
const QString kNoSubscription = QString::fromUtf8(Taboneliksonlandirmaform::kNoSubscription);
const QString kAlreadyEnded = QString::fromUtf8(Taboneliksonlandirmaform::kAlreadyEnded);
const QString kEndChanged = QString::fromUtf8(Taboneliksonlandirmaform::kChangedMeanwhile);
const QString kTariffGone = QString::fromUtf8(Tabonelikbaslatmaform::kTariffGone);

// Collects one field's value from every row of the data set, as text and in row order. The field's
// index is looked up once and used for each row; an empty data set gives an empty list.
QStringList listed(DataSet *ds, const QString &field) {
  QStringList r;
  const int f = ds->fieldIndex(field);
  for (int i = 0; i < ds->rowCount(); ++i)
    r << ds->rowValue(i, f).toString();
  return r;
}

} // namespace

// Tests the start window (Tabonelikbaslatmaform) and the end window (Taboneliksonlandirmaform)
// against the fixture's database, with every message box caught in boxes, so a test reads what the
// user would have been told.
class TestSubscriptions : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
  // The ids of the customers init() writes.
  qint64 ahmet = 0, ayse = 0, mehmet = 0;

  // A tariff's id, found by its name.
  qint64 tariff(const QString &name) { return db->idOf("tarvtarife", "tarifeadi", name); }

  // Each subscription as customer id, tariff id, start date and starting user, then 1 while
  // sonhesapbitis is NULL (0 otherwise). Rows are ordered by id, so a comparison also checks the
  // order of writing.
  QList<QVariantList> subscriptions() {
    return db->rows("SELECT carihesapid, tarifeid, baslangictarihi, baslatankullanici, sonhesapbitis IS NULL "
                    "FROM tarvaboneler ORDER BY id");
  }

private Q_SLOTS:
  // The current user is the name the start window stamps into baslatankullanici. The customers are
  // inserted in one statement, in the order the tests rely on: rows 0, 1 and 2 of the customer
  // grid are Ahmet, Ayşe and Mehmet.
  void init() {
    setUp();
    tarvglobals::currentuser = QStringLiteral("operatör");
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe'), ('Mehmet')");
    ahmet = db->idOf("tarvcustomers", "adi", "Ahmet");
    ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    mehmet = db->idOf("tarvcustomers", "adi", "Mehmet");
  }
  void cleanup() { tearDown(); }

  // A row of -1 leaves that grid unclicked; tariffs false leaves the tariff table empty. The
  // expected names are turned into ids at comparison time, and an empty one stands for id 0.
  void startStampsTheChosenCustomerTariffAndUser_data() {
    QTest::addColumn<int>("customerRow");   // -1: no click
    QTest::addColumn<int>("tariffRow");
    QTest::addColumn<QString>("searchFor"); // a first-name search before the start
    QTest::addColumn<bool>("tariffs");
    QTest::addColumn<QString>("customer"); // the first name; empty: none, carihesapid 0
    QTest::addColumn<QString>("tariff");   // empty: none, tarifeid 0
    // Row 1 in each grid: the second customer (Ayşe) and the second tariff (İş).
    QTest::newRow("clicked rows") << 1 << 1 << "" << true << "Ayşe" << "İş";
    // With no click, the first row of each list is what gets written.
    QTest::newRow("no click: the first rows") << -1 << -1 << "" << true << "Ahmet" << "Ev";
    // The search leaves Mehmet as the first listed customer.
    QTest::newRow("after a search") << -1 << -1 << "Meh" << true << "Mehmet" << "Ev";
    // A search that finds nobody leaves no customer chosen: carihesapid 0 is written, while the
    // clicked tariff (İş) still is.
    QTest::newRow("no customer found") << -1 << 1 << "Zeytin" << true << "" << "İş";
    // With no tariffs at all, tarifeid 0 is written next to the clicked customer.
    QTest::newRow("no tariff") << 2 << -1 << "" << false << "Mehmet" << "";
  }
  void startStampsTheChosenCustomerTariffAndUser() {
    QFETCH(int, customerRow);
    QFETCH(int, tariffRow);
    QFETCH(QString, searchFor);
    QFETCH(bool, tariffs);
    QFETCH(QString, customer);
    QFETCH(QString, tariff);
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
    // A leap day is written as picked, with no shift.
    w.startDate->setDate(QDate(2024, 2, 29));
    w.startButton->click();
    QCOMPARE(subscriptions(),
             (QList<QVariantList>{{customer.isEmpty() ? 0 : db->idOf("tarvcustomers", "adi", customer),
                                   tariff.isEmpty() ? 0 : this->tariff(tariff), QDate(2024, 2, 29), "operatör", 1}}));
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    // After a save the new-subscription data set is back in Insert, ready for a second press.
    QCOMPARE(w.newSubscription->state(), DataSetState::Insert);
  }

  // Two presses with no clicks write two identical rows for the first customer and tariff. A
  // cleared date is written as today's date.
  void startingTwiceWritesTwoAndNoDateMeansToday() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    Tabonelikbaslatmaform w;
    w.show();
    w.startDate->clearDate();
    w.startButton->click();
    w.startButton->click();
    const QVariantList row{ahmet, tariff("Ev"), QDate::currentDate(), "operatör", 1};
    QCOMPARE(subscriptions(), (QList<QVariantList>{row, row}));
    QCOMPARE(boxes->texts(), (QStringList{kSaved, kSaved}));
  }

  // Typed digits and the Up key leave the date as it was: only a pick from the calendar changes
  // it.
  void theDateIsPickedOnlyFromTheCalendar() {
    Tabonelikbaslatmaform w;
    w.show();
    w.startDate->setDate(QDate(2024, 5, 10));
    w.startDate->setFocus();
    QTest::keyClicks(w.startDate, "01.01.2020");
    QTest::keyClick(w.startDate, Qt::Key_Up);
    QCOMPARE(w.startDate->dateValue(), QDate(2024, 5, 10));
  }

  // Renaming the table away makes the insert fail with one error box. The data set stays in
  // Insert, so the second press, once the table is back, writes the same customer (row 2, Mehmet)
  // exactly once.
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
    QCOMPARE(db->scalar("SELECT carihesapid FROM tarvaboneler").toLongLong(), mehmet);
    QCOMPARE(boxes->texts().last(), kSaved);
  }

  // Closing hides the window and cancels the pending insert (Browse). No row is written and no box
  // is shown.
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

  // Ayşe holds a (Ev), b (Eski) and d (İş); c is Ahmet's; e belongs to customer 0. Once Eski's
  // tariff row is deleted, b is not listed, so only a and d appear, with their tariff names.
  void theEndWindowListsTheLastClickedCustomersSubscriptions() {
    db->exec("INSERT INTO tarvtarife (tarifeadi, fiyat) VALUES ('Ev', 100), ('İş', 250), ('Eski', 50)");
    const qint64 ev = tariff("Ev"), is = tariff("İş"), eski = tariff("Eski");
    // The last one belongs to no customer (carihesapid 0).
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid, baslangictarihi, baslatankullanici) VALUES "
             "(?, ?, '2024-01-01', 'a'), (?, ?, '2024-02-01', 'b'), (?, ?, '2024-03-01', 'c'), "
             "(?, ?, '2024-04-01', 'd'), (0, ?, '2024-05-01', 'e')",
             {ayse, ev, ayse, eski, ahmet, is, ayse, is, ev});
    db->exec("DELETE FROM tarvtarife WHERE tarifeadi = 'Eski'");
    Taboneliksonlandirmaform w;
    w.show();
    // Nothing is listed until a customer is clicked.
    QCOMPARE(w.subscriptions->rowCount(), 0);
    w.customerSearch->customerGrid->clickRow(1);
    QCOMPARE(listed(w.subscriptions, "baslatankullanici"), (QStringList{"a", "d"}));
    QCOMPARE(listed(w.subscriptions, "tarifeadi"), (QStringList{"Ev", "İş"}));
    // A search moves the current customer to Mehmet, but the list stays on Ayşe, the last one
    // clicked.
    search(w.customerSearch, 1, "Meh");
    QCOMPARE(w.customerSearch->currentCustomerId(), mehmet);
    QCOMPARE(listed(w.subscriptions, "baslatankullanici"), (QStringList{"a", "d"}));
    QVERIFY(boxes->boxes.isEmpty());
  }

  // Row 1 is Ayşe, who holds b and c; yes ends the first listed one, b. left is baslatankullanici
  // of every stored row, by id.
  void endingDeletesTheChosenSubscriptionOnlyAfterYes_data() {
    QTest::addColumn<int>("customerRow"); // -1: no click
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("yes") << 1 << true << QStringList{"a", "c"};
    QTest::newRow("no") << 1 << false << QStringList{"a", "b", "c"};
    // With no customer clicked nothing is listed, so even a yes deletes nothing.
    QTest::newRow("no customer clicked") << -1 << true << QStringList{"a", "b", "c"};
  }
  void endingDeletesTheChosenSubscriptionOnlyAfterYes() {
    QFETCH(int, customerRow);
    QFETCH(bool, yes);
    QFETCH(QStringList, left);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid, baslatankullanici) VALUES "
             "(?, ?, 'a'), (?, ?, 'b'), (?, ?, 'c')",
             {ahmet, tariff("Ev"), ayse, tariff("Ev"), ayse, tariff("Ev")});
    Taboneliksonlandirmaform w;
    w.show();
    if (customerRow >= 0)
      w.customerSearch->customerGrid->clickRow(customerRow);
    // Sets the answer the recorder gives to the yes/no question raised by the click.
    boxes->answer(yes);
    w.endButton->click();
    // After a delete the list is read again: the ended subscription is no longer shown.
    QCOMPARE(listed(w.subscriptions, "baslatankullanici").size(), customerRow < 0 ? 0 : yes ? 1 : 2);
    // The question comes first in every case, even when nothing is listed.
    QCOMPARE(boxes->boxes[0].kind, BoxKind::YesNo);
    QCOMPARE(boxes->boxes[0].text, kQuestion);
    // With nothing listed the window says that nothing was deleted.
    QCOMPARE(boxes->texts().mid(1), customerRow < 0 && yes ? QStringList{kNoSubscription} : QStringList{});
    QStringList stored;
    for (const QVariantList &r : db->rows("SELECT baslatankullanici FROM tarvaboneler ORDER BY id"))
      stored << r[0].toString();
    QCOMPARE(stored, left);
  }

  // The end window is left open on a customer's subscriptions while a second operator ends
  // (deletes) the one shown, or deletes it and a subscription of another customer takes its id,
  // or changes it. The window then deletes nothing, says why and lists what stands; the other
  // customer's subscription is untouched.
  void aStaleEndIsRefused_data() {
    QTest::addColumn<QStringList>("meanwhile"); // what the second operator does
    QTest::addColumn<QString>("told");          // the box after the question, if any
    QTest::addColumn<QStringList>("stored");    // baslatankullanici of every row, by id
    QTest::addColumn<QStringList>("shown");     // what the window lists afterwards
    // Left alone, b is ended normally: a and c stay and the window lists Ayşe's remaining c.
    QTest::newRow("untouched") << QStringList{} << "" << QStringList{"a", "c"} << QStringList{"c"};
    QTest::newRow("ended by another operator")
        << QStringList{"DELETE FROM tarvaboneler WHERE baslatankullanici = 'b'"} << kAlreadyEnded << QStringList{"a", "c"}
        << QStringList{"c"};
    // b's row is deleted and re-inserted under the same id for Ahmet as x. A check by id alone
    // would delete Ahmet's subscription; the refusal keeps it, as the last check of the test
    // confirms.
    QTest::newRow("ended, its id another customer's")
        << QStringList{"SET @b = (SELECT id FROM tarvaboneler WHERE baslatankullanici = 'b')",
                       "DELETE FROM tarvaboneler WHERE id = @b",
                       "INSERT INTO tarvaboneler (id, carihesapid, tarifeid, baslatankullanici) "
                       "SELECT @b, c.id, t.id, 'x' FROM tarvcustomers c, tarvtarife t WHERE c.adi = 'Ahmet'"}
        << kEndChanged << QStringList{"a", "x", "c"} << QStringList{"c"};
    // The row still exists but no longer matches what the window read, so it is refused; the
    // re-read list shows b again, with its new date.
    QTest::newRow("its start date changed")
        << QStringList{"UPDATE tarvaboneler SET baslangictarihi = '2025-01-01' WHERE baslatankullanici = 'b'"}
        << kEndChanged << QStringList{"a", "b", "c"} << QStringList{"b", "c"};
  }
  void aStaleEndIsRefused() {
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, told);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    const qint64 ev = tariff("Ev");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid, baslangictarihi, baslatankullanici) VALUES "
             "(?, ?, '2024-01-01', 'a'), (?, ?, '2024-02-01', 'b'), (?, ?, '2024-03-01', 'c')",
             {ahmet, ev, ayse, ev, ayse, ev});
    // b's id, kept so that after a reuse of that id the new row can be checked to be Ahmet's.
    const qint64 b = db->idOf("tarvaboneler", "baslatankullanici", "b");
    Taboneliksonlandirmaform w;
    w.show();
    w.customerSearch->customerGrid->clickRow(1);
    // Ayşe's first listed subscription, b, is the current row that the end button acts on.
    QCOMPARE(w.subscriptions->fieldByName("baslatankullanici").asString(), QStringLiteral("b"));
    QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), meanwhile));
    w.endButton->click();
    // Only the question is shown when nothing changed; a refusal adds its own sentence after it.
    QCOMPARE(boxes->texts(), told.isEmpty() ? QStringList{kQuestion} : (QStringList{kQuestion, told}));
    QStringList rows;
    for (const QVariantList &r : db->rows("SELECT baslatankullanici FROM tarvaboneler ORDER BY id"))
      rows << r[0].toString();
    QCOMPARE(rows, stored);
    QCOMPARE(listed(w.subscriptions, "baslatankullanici"), shown);
    if (stored.contains("x"))
      QCOMPARE(db->scalar("SELECT carihesapid FROM tarvaboneler WHERE id = ?", {b}).toLongLong(), ahmet);
  }

  // The start window is left open while a second operator deletes the customer or the tariff
  // it shows: the subscription is refused, nothing is written, the lists are read again and the
  // new row stays for a second press.
  void aStartForADeletedCustomerOrTariffIsRefused_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("customersListed");
    QTest::addColumn<int>("tariffsListed");
    // Ayşe's deletion leaves 2 customers listed after the re-read, while both tariffs stay.
    QTest::newRow("customer deleted")
        << "DELETE FROM tarvcustomers WHERE adi = 'Ayşe'"
        << "Seçili müşteri, liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; abonelik kaydedilmedi. "
           "Müşteri ve tarife listeleri yeniden okundu."
        << 2 << 2;
    // İş's deletion leaves all 3 customers and 1 tariff listed.
    QTest::newRow("tariff deleted") << "DELETE FROM tarvtarife WHERE tarifeadi = 'İş'" << kTariffGone << 3 << 1;
  }
  void aStartForADeletedCustomerOrTariffIsRefused() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    QFETCH(int, customersListed);
    QFETCH(int, tariffsListed);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev'), ('İş')");
    Tabonelikbaslatmaform w;
    w.show();
    // Ayşe and İş are chosen: the rows the two cases delete.
    w.customerSearch->customerGrid->clickRow(1);
    w.tariffGrid->clickRow(1);
    QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), {meanwhile}));
    w.startButton->click();
    QCOMPARE(boxes->texts(), QStringList{told});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvaboneler").toInt(), 0);
    // The refused insert stays pending, so the next press can still write it.
    QCOMPARE(w.newSubscription->state(), DataSetState::Insert);
    QCOMPARE(w.customerSearch->list->rowCount(), customersListed);
    QCOMPARE(w.tariffs->rowCount(), tariffsListed);
    // Pressed again, on what the lists now show, the subscription is written.
    boxes->clear();
    // The second press uses the rows the re-read lists now show as current, and writes exactly one
    // subscription.
    w.startButton->click();
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvaboneler").toInt(), 1);
  }

  // The table is dropped after the list is read, so the delete fails. After the question, only the
  // window's own sentence appears, as an Information box, and the window stays open.
  void aFailedEndShowsOnlyItsSentence() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    db->exec("INSERT INTO tarvaboneler (carihesapid, tarifeid) VALUES (?, ?)", {ahmet, tariff("Ev")});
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
