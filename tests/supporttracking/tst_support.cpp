// Support tracking: the call types, the new-record window, the open list and a customer's
// records, and the main window's chart counting what they write.
#include <QtTest>

#include "app/mainform.h"
#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "drive.h"
#include "frame/application.h"
#include "suitefixture.h"
#include "support/tarvaktifdesteklistesi.h"
#include "support/tarvdesteksonlandirma.h"
#include "support/tarvhataturleri.h"
#include "support/tarvyenihatakaydi.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

// Returns each column's caption in the grid's column order, so a test can compare a grid's headers
// as one list.
QStringList captions(DBGrid *grid) {
  QStringList r;
  for (const GridColumn &c : grid->columns())
    r << c.caption;
  return r;
}

// Renders each bar of the main window's call chart as "name=value" in the chart's own order, so
// one comparison checks names, counts and order at once.
QStringList barsOf(const Tmainscreen &w) {
  QStringList r;
  for (const ChartBar &b : w.callChart->bars())
    r << QStringLiteral("%1=%2").arg(b.name).arg(b.value);
  return r;
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and once per row for a
// data-driven one, so every case starts on a database that setUp has just prepared and init has
// filled with three customers, two users and two call types; db and boxes are the fixture's.
class TestSupport : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  // The ids of the customers and the call types init() writes.
  qint64 ahmet = 0, ayse = 0, mehmet = 0, noConnection = 0, slowness = 0;

  // Every support record in id order, as the columns the windows stamp: customer, date, call type,
  // responsible user, description, customer note and status; the expectations below write a null
  // column as QVariant().
  QList<QVariantList> records() {
    return withNulls(db->rows("SELECT carihesapid, tarih, hataturuid, kimsorumlu, aciklama, musterinotu, durum "
                              "FROM tarvhatalistesi ORDER BY id"));
  }
  // A record of `customer` (0: of none).
  void addRecord(qint64 customer, const QString &durum, const QString &aciklama) {
    // The date is always 2024-01-15, which the date-cell tests read back as "15.01.2024"; call
    // type, responsible user and customer note are not written, and the expectations treat them as
    // null.
    db->exec("INSERT INTO tarvhatalistesi (carihesapid, tarih, durum, aciklama) VALUES (?, '2024-01-15', ?, ?)",
             {customer, durum, aciklama});
  }

private Q_SLOTS:
  void init() {
    // setUp must come first, since it provides db, which every statement below runs on.
    setUp();
    db->exec("INSERT INTO tarvcustomers (adi, unvani, telefon) VALUES ('Ahmet', 'Ahmet Ltd', '111'), "
             "('Ayşe', 'Ayşe AŞ', '222'), ('Mehmet', 'Mehmet Tic', '333')");
    db->exec("INSERT INTO tarvusers (username) VALUES ('zeynep'), ('ali')");
    db->exec("INSERT INTO tarvhataturleri (hataturuadi) VALUES ('Bağlantı yok'), ('Yavaşlık')");
    // The ids are looked up by value rather than assumed, and the members keep them for the
    // expectations of every test.
    ahmet = db->idOf("tarvcustomers", "adi", "Ahmet");
    ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    mehmet = db->idOf("tarvcustomers", "adi", "Mehmet");
    noConnection = db->idOf("tarvhataturleri", "hataturuadi", "Bağlantı yok");
    slowness = db->idOf("tarvhataturleri", "hataturuadi", "Yavaşlık");
  }
  void cleanup() { tearDown(); }

  // Checks each window's fixed layout: title, size, the navigator buttons shown and the grid
  // captions; the caption order fixes the column numbers other tests type into, e.g. "Durum" is
  // column 0 in the open list and column 4 in a customer's records.
  void windows() {
    {
      Thataturleri w;
      QCOMPARE(w.windowTitle(), QStringLiteral("Hata Türleri"));
      QCOMPARE(w.size(), QSize(400, 314));
      QCOMPARE(shownButtons(w.navigator),
               (QSet<NavButton>{NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Insert,
                                NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel}));
      QCOMPARE(captions(w.grid), QStringList{"Hata Türünün Adı"});
    }
    {
      Tyenihatakaydi w;
      QCOMPARE(w.windowTitle(), QStringLiteral("Yeni Destek Kaydı"));
      QCOMPARE(w.size(), QSize(1116, 453));
      // The new-record window is kept above the other windows.
      QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
      QCOMPARE(shownButtons(w.navigator), (QSet<NavButton>{NavButton::Insert, NavButton::Delete, NavButton::Edit,
                                                           NavButton::Post, NavButton::Cancel}));
      QCOMPARE(w.customerSearch->list->objectName(), QStringLiteral("customers"));
      QCOMPARE(w.customerSearch->searchModes->columns(), 1);
      // The date box takes no typed input, so the tests set it only through setDate and clearDate.
      QVERIFY(!w.dateBox->directInput());
    }
    {
      Taktifdesteklistesi w;
      QCOMPARE(w.windowTitle(), QStringLiteral("Aktif Desktek Listesi"));
      QCOMPARE(w.size(), QSize(1204, 567));
      QVERIFY(!w.navigator->hasButton(NavButton::Insert));
      // Nine buttons are shown and Insert is not among them: the open list edits and deletes
      // records but never creates one.
      QCOMPARE(shownButtons(w.navigator).size(), 9);
      QCOMPARE(captions(w.recordGrid), (QStringList{"Durum", "Açıklama", "Müşteri Notu", "Sorumlu"}));
      QCOMPARE(w.recordGrid->columns()[0].pickList, (QStringList{"Aktif", "Pasif"}));
      // The customer strip shows the raw column names as its captions and cannot be edited.
      QCOMPARE(captions(w.customerGrid), (QStringList{"unvani", "adi", "soyadi", "telefon", "eposta", "adres"}));
      QVERIFY(w.customerGrid->isReadOnly());
    }
    {
      Tdesteksonlandirma w;
      QCOMPARE(w.windowTitle(), QStringLiteral("Destek Kaydı Sonlandırma"));
      QCOMPARE(w.size(), QSize(1027, 635));
      QCOMPARE(shownButtons(w.navigator),
               (QSet<NavButton>{NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh}));
      QCOMPARE(captions(w.recordGrid), (QStringList{"Tarih", "Sorumlu", "Müşteri Notu", "Açıklama", "Durum"}));
      QCOMPARE(w.customerSearch->list->objectName(), QStringLiteral("customers"));
      QCOMPARE(w.customerSearch->searchModes->columns(), 6);
    }
  }

  // A call type still in use is deleted here; the record linked to it keeps its hataturuid
  // afterwards, so the delete neither cascades nor clears the reference.
  void typesAreEditedInTheGrid() {
    addRecord(ahmet, "Aktif", "eski tür");
    db->exec("UPDATE tarvhatalistesi SET hataturuid = ?", {noConnection});
    Thataturleri w;
    w.show();
    QCOMPARE(column(w.table, "hataturuadi"), (QStringList{"Bağlantı yok", "Yavaşlık"}));
    // Row 2 is the row after the two fixture types, so the new type is appended at the end; the
    // Post writes it.
    typeIntoCell(w.grid, 2, 0, QStringLiteral("Fatura sorusu"));
    press(w.navigator, NavButton::Post);
    w.grid->clickRow(0);
    press(w.navigator, NavButton::Delete);
    // The delete asks exactly once, and the fixture's default answer lets it go through.
    QCOMPARE(boxes->texts(), QStringList{"Delete record?"});
    // The new type's id is looked up rather than computed, for the same reason as in init.
    QCOMPARE(db->rows("SELECT id, hataturuadi FROM tarvhataturleri ORDER BY id"),
             (QList<QVariantList>{{slowness, "Yavaşlık"},
                                  {db->idOf("tarvhataturleri", "hataturuadi", "Fatura sorusu"), "Fatura sorusu"}}));
    QCOMPARE(db->scalar("SELECT hataturuid FROM tarvhatalistesi").toLongLong(), noConnection);
  }

  // Each row sets how the customer and the date are chosen before the Post; the stored customer is
  // the customer grid's current row at Post time.
  void aNewRecordIsStampedBeforeItsPost_data() {
    QTest::addColumn<int>("customerRow");    // -1: no click
    QTest::addColumn<QString>("searchFor");  // a first-name search before the post
    QTest::addColumn<QDate>("date");         // invalid: the box left empty
    QTest::addColumn<QString>("customer"); // the first name; empty: none, carihesapid 0
    // Row 2 of the customer grid is the third customer written, Mehmet; 29 February 2024 checks a
    // leap day.
    QTest::newRow("clicked customer") << 2 << "" << QDate(2024, 2, 29) << "Mehmet";
    // With no click the first row, Ahmet, is current, and an empty date box stamps today's date.
    QTest::newRow("first customer, empty date box") << -1 << "" << QDate() << "Ahmet";
    QTest::newRow("after a search") << -1 << "Ay" << QDate(2023, 12, 31) << "Ayşe";
    // A search that finds nobody leaves no current customer, so carihesapid is stored as 0.
    QTest::newRow("nobody found") << -1 << "Zeytin" << QDate(2024, 1, 2) << "";
  }
  void aNewRecordIsStampedBeforeItsPost() {
    QFETCH(int, customerRow);
    QFETCH(QString, searchFor);
    QFETCH(QDate, date);
    QFETCH(QString, customer);
    Tyenihatakaydi w;
    w.show();
    // The window opens already inserting a new record, so the Post below writes it without Insert
    // being pressed.
    QCOMPARE(w.records->state(), DataSetState::Insert);
    w.callTypeCombo->chooseIndex(1);   // "Yavaşlık"
    w.responsibleCombo->chooseIndex(1);   // "ali"
    w.customerNoteMemo->setPlainText("Akşamları kopuyor");
    w.descriptionMemo->setPlainText("Hat kontrol edilecek");
    if (!searchFor.isEmpty())
      search(w.customerSearch, 1, searchFor);
    if (customerRow >= 0)
      w.customerSearch->customerGrid->clickRow(customerRow);
    if (date.isValid())
      w.dateBox->setDate(date);
    else
      w.dateBox->clearDate();
    press(w.navigator, NavButton::Post);
    // No box of any kind may appear; when one does, its text is printed with the failure.
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    // The status is always stamped "Aktif", whatever was chosen; the date falls back to today when
    // the box was left empty.
    QCOMPARE(records(), (QList<QVariantList>{{customer.isEmpty() ? 0 : db->idOf("tarvcustomers", "adi", customer),
                                              date.isValid() ? date : QDate::currentDate(), slowness, "ali",
                                              QStringLiteral("Hat kontrol edilecek"),
                                              QStringLiteral("Akşamları kopuyor"), "Aktif"}}));
    // After a successful Post the dataset is back in browsing.
    QCOMPARE(w.records->state(), DataSetState::Browse);
  }

  void severalRecordsAndAnEditStampedAgain() {
    // This record is the fixture's own; records().mid(1) below skips it and checks only the two
    // the window writes.
    addRecord(ahmet, "Pasif", "kapanmış");
    Tyenihatakaydi w;
    w.show();
    w.dateBox->setDate(QDate(2024, 3, 1));
    // A record with nothing chosen is stored all the same, with the stamps.
    press(w.navigator, NavButton::Post);
    // Insert keeps the date box at 2024-03-01 and the first customer current, so the second record
    // gets the same stamps as the first.
    press(w.navigator, NavButton::Insert);
    w.descriptionMemo->setPlainText("ikinci");
    press(w.navigator, NavButton::Post);
    QCOMPARE(records().mid(1), (QList<QVariantList>{{ahmet, QDate(2024, 3, 1), QVariant(), QVariant(), QVariant(),
                                                     QVariant(), "Aktif"},
                                                    {ahmet, QDate(2024, 3, 1), QVariant(), QVariant(), "ikinci",
                                                     QVariant(), "Aktif"}}));
    // Cancel on a new record goes back to the row before it; Edit and Post stamp that row again.
    press(w.navigator, NavButton::Insert);
    press(w.navigator, NavButton::Cancel);
    // After the cancelled insert the memo shows the previous row's "ikinci" again.
    QCOMPARE(w.descriptionMemo->toPlainText(), QStringLiteral("ikinci"));
    // Row 1 is Ayşe; choosing her and a new date before Edit and Post replaces both stamps on the
    // current record.
    w.customerSearch->customerGrid->clickRow(1);
    w.dateBox->setDate(QDate(2024, 4, 2));
    press(w.navigator, NavButton::Edit);
    press(w.navigator, NavButton::Post);
    QCOMPARE(records().last(), (QVariantList{ayse, QDate(2024, 4, 2), QVariant(), QVariant(), "ikinci", QVariant(), "Aktif"}));
    QVERIFY(boxes->boxes.isEmpty());
  }

  // A closed record edited here gets "Aktif" again, and its customer is replaced by the grid's
  // current one, the first customer Ahmet rather than Mehmet.
  void anEditedClosedRecordIsOpenAgain() {
    addRecord(mehmet, "Pasif", "kapanmış");
    Tyenihatakaydi w;
    w.show();
    press(w.navigator, NavButton::Cancel);   // back on the stored record
    QCOMPARE(w.descriptionMemo->toPlainText(), QStringLiteral("kapanmış"));
    w.dateBox->setDate(QDate(2024, 5, 5));
    press(w.navigator, NavButton::Edit);
    press(w.navigator, NavButton::Post);
    QCOMPARE(records(), (QList<QVariantList>{{ahmet, QDate(2024, 5, 5), QVariant(), QVariant(), "kapanmış", QVariant(),
                                              "Aktif"}}));
  }

  // Both ways out of the window are checked: the Close button and the window's own close box.
  void closingTheNewRecordWindowWritesNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Close button") << false;
    QTest::newRow("close box") << true;
  }
  void closingTheNewRecordWindowWritesNothing() {
    QFETCH(bool, closeBox);
    {
      Tyenihatakaydi w;
      w.show();
      w.callTypeCombo->chooseIndex(0);
      w.descriptionMemo->setPlainText("yazıldı ama kaydedilmedi");
      if (closeBox)
        w.close();
      else
        w.closeButton->click();
      // Either way the window is hidden, its connection closed and its dataset inactive, and the
      // typed but unposted record is dropped without a prompt.
      QVERIFY(!w.isVisible());
      QVERIFY(!w.connection->connected());
      QVERIFY(!w.records->active());
    }
    // Checked after the window's scope has ended, so destroying it wrote nothing either.
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvhatalistesi").toInt(), 0);
    QVERIFY(boxes->boxes.isEmpty());
  }

  void aRefusedPostStaysInEditing() {
    Tyenihatakaydi w;
    w.show();
    w.descriptionMemo->setPlainText("tekrar denenecek");
    // Renaming the table makes the server itself refuse the insert.
    db->exec("RENAME TABLE tarvhatalistesi TO tarvhatalistesi_away");
    press(w.navigator, NavButton::Post);
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    // The refused Post leaves the record inserting with the operator's text kept, so the second
    // Post, after the table is back, writes it exactly once.
    QCOMPARE(w.records->state(), DataSetState::Insert);
    QCOMPARE(w.descriptionMemo->toPlainText(), QStringLiteral("tekrar denenecek"));
    db->exec("RENAME TABLE tarvhatalistesi_away TO tarvhatalistesi");
    press(w.navigator, NavButton::Post);
    QCOMPARE(column(w.records, "aciklama"), QStringList{"tekrar denenecek"});
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvhatalistesi").toInt(), 1);
  }

  // Of the five records only the "Aktif" ones are listed: "kapalı" (Pasif) and "başka durum"
  // (Kapalı) are left out, leaving bir, müşterisiz and üç in id order.
  void theOpenListHoldsOnlyOpenRecordsUntilRefresh() {
    addRecord(ayse, "Aktif", "bir");
    addRecord(ahmet, "Pasif", "kapalı");
    addRecord(0, "Aktif", "müşterisiz");
    addRecord(mehmet, "Kapalı", "başka durum");
    addRecord(mehmet, "Aktif", "üç");
    Taktifdesteklistesi w;
    w.show();
    QCOMPARE(column(w.openRecords, "aciklama"), (QStringList{"bir", "müşterisiz", "üç"}));
    // The customer strip follows the current record, here the first one, Ayşe's.
    QCOMPARE(column(w.customer, "unvani"), QStringList{"Ayşe AŞ"});
    // Only the status cell of a record row is painted red, while the customer strip's column 1 is
    // silver.
    QCOMPARE(w.recordGrid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    QVERIFY(!w.recordGrid->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    QCOMPARE(w.customerGrid->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));
    w.recordGrid->clickRow(1);
    // The record with customer 0 matches no customer row.
    QCOMPARE(w.customer->rowCount(), 0);   // no such customer: an empty strip
    w.recordGrid->clickRow(2);
    QCOMPARE(column(w.customer, "unvani"), QStringList{"Mehmet Tic"});

    // Closing: the cell, then moving to another row posts it; the row stays until Refresh.
    typeIntoCell(w.recordGrid, 0, 0, QStringLiteral("Pasif"));
    // Column 3 is "Sorumlu"; both typed cells are posted together when the row is left.
    typeIntoCell(w.recordGrid, 0, 3, QStringLiteral("zeynep"));
    // Moving to another row posts the edited one, and the two checks below read the server.
    w.recordGrid->clickRow(2);
    QCOMPARE(db->scalar("SELECT durum FROM tarvhatalistesi WHERE aciklama = 'bir'").toString(), QStringLiteral("Pasif"));
    QCOMPARE(db->scalar("SELECT kimsorumlu FROM tarvhatalistesi WHERE aciklama = 'bir'").toString(),
             QStringLiteral("zeynep"));
    // The closed row stays listed, showing "Pasif", until Refresh reads the list again.
    QCOMPARE(column(w.openRecords, "durum"), (QStringList{"Pasif", "Aktif", "Aktif"}));
    press(w.navigator, NavButton::Refresh);
    QCOMPARE(column(w.openRecords, "aciklama"), (QStringList{"müşterisiz", "üç"}));
    QCOMPARE(column(w.customer, "unvani"), QStringList{"Mehmet Tic"});   // still on the same record

    // Delete asks first.
    boxes->answer(false);
    // The false answer declines this first prompt, so all 5 records are still stored.
    press(w.navigator, NavButton::Delete);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvhatalistesi").toInt(), 5);
    // The second Delete is asked again and goes through, as the two prompt texts and the missing
    // "üç" show; the list drops the row at once.
    press(w.navigator, NavButton::Delete);
    QCOMPARE(boxes->texts(), (QStringList{"Delete record?", "Delete record?"}));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvhatalistesi WHERE aciklama = 'üç'").toInt(), 0);
    QCOMPARE(column(w.openRecords, "aciklama"), QStringList{"müşterisiz"});
  }

  // A record's close ("Pasif" posted in its "Durum" cell) in the open list and in a customer's
  // records, with the window left open while a second operator closes the record or deletes it:
  // the close acts on the record shown only while it stands as read; otherwise it is refused
  // and the other record is untouched.
  void aCloseActsOnlyOnTheRecordAsShown_data() {
    QTest::addColumn<bool>("openList");  // the open list, or else a customer's records
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("told");   // a part of the error box's text; empty: no box
    QTest::addColumn<QStringList>("stored"); // aciklama=durum of every record, by id
    // Each of the three cases runs in both windows, six rows in all.
    for (const bool openList : {true, false}) {
      const char *window = openList ? "open list" : "customer's records";
      // Untouched, the close goes through and a1 is stored as "Pasif".
      QTest::addRow("%s, untouched", window) << openList << "" << "" << QStringList{"a1=Pasif", "b1=Aktif"};
      // The other operator closes a1 and names ali; the window's own close is then refused and a1
      // keeps the other operator's values.
      QTest::addRow("%s, closed by another operator", window)
          << openList << "UPDATE tarvhatalistesi SET durum = 'Pasif', kimsorumlu = 'ali' WHERE aciklama = 'a1'"
          << "başka bir kullanıcı tarafından değiştirilmiş" << QStringList{"a1=Pasif", "b1=Aktif"};
      QTest::addRow("%s, deleted by another operator", window)
          << openList << "DELETE FROM tarvhatalistesi WHERE aciklama = 'a1'" << "başka bir kullanıcı tarafından silinmiş"
          << QStringList{"b1=Aktif"};
    }
  }
  void aCloseActsOnlyOnTheRecordAsShown() {
    QFETCH(bool, openList);
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    QFETCH(QStringList, stored);
    addRecord(ahmet, "Aktif", "a1");
    // a1's id, read right after its insert, for the kimsorumlu check at the end.
    const qint64 a1 = db->lastInsertId();
    addRecord(ayse, "Aktif", "b1");
    // Both windows are built but only the one under test is shown; the three pointers below pick
    // its grid, navigator and dataset.
    Taktifdesteklistesi list;
    Tdesteksonlandirma customers;
    DBGrid *grid = openList ? list.recordGrid : customers.recordGrid;
    DBNavigator *navigator = openList ? list.navigator : customers.navigator;
    Table *records = openList ? list.openRecords : customers.records;
    if (openList)
      list.show();
    else
      customers.show();
    // Both windows start on a1: it is the open list's first record, and Ahmet, the first customer,
    // owns it.
    QCOMPARE(records->fieldByName("aciklama").asString(), QStringLiteral("a1"));
    if (!meanwhile.isEmpty())
      QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), {meanwhile}));
    // Column 0 is the open list's "Durum", column 4 that of a customer's records.
    typeIntoCell(grid, 0, openList ? 0 : 4, QStringLiteral("Pasif"));
    press(navigator, NavButton::Post);
    if (told.isEmpty()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    } else {
      QCOMPARE(boxes->boxes.size(), 1);
      QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
      // Only a part of the text is matched, the part naming what the other operator did.
      QVERIFY2(boxes->boxes[0].text.contains(told), qPrintable(boxes->boxes[0].text));
      QCOMPARE(records->state(), DataSetState::Edit);
      // Cancel reads the records again.
      press(navigator, NavButton::Cancel);
      // After Cancel the open list holds only b1, since in both refused cases a1 is either closed
      // or gone.
      if (openList)
        QCOMPARE(column(records, "aciklama"), QStringList{"b1"});
    }
    QStringList rows;
    // Builds "aciklama=durum" for each stored row in id order, to compare with the data row's
    // list.
    for (const QVariantList &r : db->rows("SELECT aciklama, durum FROM tarvhatalistesi ORDER BY id"))
      rows << r[0].toString() + "=" + r[1].toString();
    QCOMPARE(rows, stored);
    // When the other operator closed the record, kimsorumlu is still ali, so the refused close
    // wrote nothing over it.
    if (meanwhile.startsWith("UPDATE"))
      QCOMPARE(db->scalar("SELECT kimsorumlu FROM tarvhatalistesi WHERE id = ?", {a1}).toString(), QStringLiteral("ali"));
  }

  // The new-record window is left open with the third customer and "ali" chosen while a second
  // operator deletes that customer or the operator ali: the record is refused, nothing written.
  void aNewRecordForARowGoneIsRefused_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("told");
    QTest::newRow("untouched") << "" << "";
    QTest::newRow("customer deleted") << "DELETE FROM tarvcustomers WHERE adi = 'Mehmet'"
                                      << "Seçili müşteri, liste okunduktan sonra başka bir kullanıcı tarafından "
                                         "silinmiş; destek kaydı kaydedilmedi.";
    QTest::newRow("responsible operator deleted")
        << "DELETE FROM tarvusers WHERE username = 'ali'"
        << "Sorumlu olarak seçilen kullanıcı (ali), liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; "
           "destek kaydı kaydedilmedi.";
  }
  void aNewRecordForARowGoneIsRefused() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    Tyenihatakaydi w;
    w.show();
    w.callTypeCombo->chooseIndex(1);
    w.responsibleCombo->chooseIndex(1); // "ali"
    w.descriptionMemo->setPlainText("Hat kontrol edilecek");
    // Row 2 is Mehmet, the customer one data row deletes; responsibleCombo index 1 is ali, whom
    // the other row deletes.
    w.customerSearch->customerGrid->clickRow(2);
    w.dateBox->setDate(QDate(2024, 2, 29));
    // The delete runs after the window has read its lists and before the Post.
    if (!meanwhile.isEmpty())
      QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), {meanwhile}));
    press(w.navigator, NavButton::Post);
    if (told.isEmpty()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      QCOMPARE(records().size(), 1);
      return;
    }
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    // The message must begin with the given text; the window stays inserting and no record is
    // stored.
    QVERIFY2(boxes->boxes[0].text.startsWith(told), qPrintable(boxes->boxes[0].text));
    QCOMPARE(w.records->state(), DataSetState::Insert);
    QCOMPARE(records().size(), 0);
  }

  void theOpenListIsReadInPages() {
    // i % 5 is 0 for every fifth i, so 50 of the 250 records are "Pasif" and 200 are "Aktif".
    for (int i = 0; i < 250; ++i)
      addRecord(ahmet, i % 5 ? "Aktif" : "Pasif", QString::number(i));
    Taktifdesteklistesi w;
    w.show();
    QCOMPARE(w.openRecords->rowCount(), 200);
    // The list counts all 200 open rows but has read only one page of them.
    QCOMPARE(w.openRecords->loadedRowCount(), Table::pageSize());
    // Going to the last row reads the rest; record 249 is "Aktif" since 249 % 5 is 4.
    w.openRecords->last();
    QCOMPARE(w.openRecords->fieldByName("aciklama").asString(), QStringLiteral("249"));
    QCOMPARE(w.openRecords->fieldByName("durum").asString(), QStringLiteral("Aktif"));
  }

  void aCustomersRecordsFollowTheSearch() {
    addRecord(ahmet, "Aktif", "a1");
    addRecord(ayse, "Pasif", "b1");
    addRecord(ahmet, "Pasif", "a2");
    addRecord(ahmet, "Beklemede", "a3");
    Tdesteksonlandirma w;
    w.show();
    // The window starts on the first customer, Ahmet, and lists his records of every status,
    // "Pasif" and "Beklemede" included.
    QCOMPARE(column(w.records, "aciklama"), (QStringList{"a1", "a2", "a3"}));
    w.customerSearch->customerGrid->clickRow(1);
    QCOMPARE(column(w.records, "aciklama"), QStringList{"b1"});
    // A search that finds nobody empties the records grid as well.
    search(w.customerSearch, 1, "Zeytin");
    QCOMPARE(w.records->rowCount(), 0);
    search(w.customerSearch, 1, "Ay");
    QCOMPARE(column(w.records, "aciklama"), QStringList{"b1"});

    // Reopened here, the record is in the open list the next time it is loaded; nothing is stamped.
    typeIntoCell(w.recordGrid, 0, 4, QStringLiteral("Aktif"));
    // Column 4 is "Durum" and column 0 "Tarih"; the cell also takes the yyyy-mm-dd form.
    typeIntoCell(w.recordGrid, 0, 0, QStringLiteral("2024-07-08"));
    press(w.navigator, NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    // Only the typed status and date change: the customer stays Ayşe and no responsible user is
    // written.
    QCOMPARE(records()[1], (QVariantList{ayse, QDate(2024, 7, 8), QVariant(), QVariant(), "b1", QVariant(), "Aktif"}));
    QCOMPARE(column(w.records, "durum"), QStringList{"Aktif"});
    Taktifdesteklistesi list;
    list.show();
    // A newly opened list reads b1 as open again, after a1.
    QCOMPARE(column(list.openRecords, "aciklama"), (QStringList{"a1", "b1"}));
  }

  void aRefusedPostInTheRecordsGridStaysInEditing() {
    addRecord(ahmet, "Aktif", "a1");
    Tdesteksonlandirma w;
    w.show();
    typeIntoCell(w.recordGrid, 0, 0, QStringLiteral("2024-02-01"));
    typeIntoCell(w.recordGrid, 0, 1, QString(101, QChar(u'x')));  // longer than the column: the server refuses it
    press(w.navigator, NavButton::Post);
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    // The error leaves the row in editing; Cancel drops both typed cells, so the date is still the
    // one addRecord wrote.
    QCOMPARE(w.records->state(), DataSetState::Edit);
    press(w.navigator, NavButton::Cancel);
    QCOMPARE(db->scalar("SELECT tarih FROM tarvhatalistesi").toDate(), QDate(2024, 1, 15));
  }

  // A date cell takes the date as it shows it (and the yyyy-mm-dd form); an impossible date is
  // refused with a Turkish message before the server sees it, and the row stays in editing.
  void aDateTypedAsTheCellShowsItIsStored_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("stored"); // invalid: refused
    QTest::newRow("as shown") << "05.03.2026" << QDate(2026, 3, 5);
    QTest::newRow("single digits") << "5.3.2026" << QDate(2026, 3, 5);
    QTest::newRow("yyyy-mm-dd") << "2026-03-05" << QDate(2026, 3, 5);
    QTest::newRow("29 February of a leap year") << "29.02.2024" << QDate(2024, 2, 29);
    // Each invalid row expects exactly one box whose text quotes the typed value, e.g.
    // "\"31.02.2026\" geçerli bir tarih değil".
    QTest::newRow("31 February") << "31.02.2026" << QDate();
    QTest::newRow("29 February of a common year") << "29.02.2026" << QDate();
    QTest::newRow("month 13") << "05.13.2026" << QDate();
    QTest::newRow("day 32") << "32.01.2026" << QDate();
    QTest::newRow("not a date") << "yarın" << QDate();
  }
  void aDateTypedAsTheCellShowsItIsStored() {
    QFETCH(QString, typed);
    QFETCH(QDate, stored);
    addRecord(ahmet, "Aktif", "a1");
    addRecord(ahmet, "Aktif", "a2");
    Tdesteksonlandirma w;
    w.show();
    // Waits until the window is active; the row fails if it never becomes so.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // addRecord's 2024-01-15 is shown in the dd.MM.yyyy form as "15.01.2024".
    QCOMPARE(w.recordGrid->model()->index(0, 0).data().toString(), QStringLiteral("15.01.2024"));
    typeIntoCell(w.recordGrid, 0, 0, typed);
    if (stored.isValid()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      // A valid date is shown at once in the cell's own form, before any Post; "5.3.2026" shows as
      // "05.03.2026".
      QCOMPARE(w.recordGrid->model()->index(0, 0).data().toString(), stored.toString("dd.MM.yyyy"));
      press(w.navigator, NavButton::Post);
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      QCOMPARE(records()[0][1], QVariant(stored));
      return;
    }
    const QString refusal = QStringLiteral("\"%1\" geçerli bir tarih değil").arg(typed);
    QCOMPARE(boxes->texts(), QStringList{refusal});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(w.records->state(), DataSetState::Edit);
    // The refused value never reaches the cell, which still shows the stored date.
    QCOMPARE(w.recordGrid->model()->index(0, 0).data().toString(), QStringLiteral("15.01.2024"));
    // Leaving the row with the impossible date still in the cell keeps the operator on the row.
    boxes->clear();
    // Opens the cell's editor directly and types the impossible date again without committing it,
    // then moves the current index to row 1.
    w.recordGrid->edit(w.recordGrid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(openEditor(w.recordGrid));
    QVERIFY(editor);
    editor->selectAll();
    typeText(editor, typed);
    w.recordGrid->setCurrentIndex(w.recordGrid->model()->index(1, 0));
    // Runs pending events, so the move to row 1 is handled before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(boxes->texts(), QStringList{refusal});
    // The move is refused: one refusal box again, with the dataset and the grid both still on row
    // 0 and in editing.
    QCOMPARE(w.records->recNo(), 0);
    QCOMPARE(w.recordGrid->currentIndex().row(), 0);
    QCOMPARE(w.records->state(), DataSetState::Edit);
    press(w.navigator, NavButton::Post);
    // Posting now stores the original date, since the impossible one never reached the record.
    QCOMPARE(records()[0][1], QVariant(QDate(2024, 1, 15)));
  }

  void theChartCountsWhatTheWindowsWrite() {
    // A global current user is set for the windows and the chart, and cleared again on the test's
    // last line.
    tarvglobals::currentuser = QStringLiteral("zeynep");
    {
      Tyenihatakaydi w;
      w.show();
      // Each Post stores a record and Insert starts the next one, so three "Aktif" records are
      // written; the last Insert is left unposted when the window goes.
      for (int i = 0; i < 3; ++i) {
        press(w.navigator, NavButton::Post);
        press(w.navigator, NavButton::Insert);
      }
    }
    {
      Taktifdesteklistesi w;
      w.show();
      // Closing the first record leaves one "Pasif" and two "Aktif", which the chart shows as 1
      // solved and 2 waiting.
      typeIntoCell(w.recordGrid, 0, 0, QStringLiteral("Pasif"));
      press(w.navigator, NavButton::Post);
    }
    QVERIFY(boxes->boxes.isEmpty());
    frame::resetTerminated();
    Tmainscreen m;
    m.show();
    // In both checks the bar with the smaller count comes first.
    QCOMPARE(barsOf(m), (QStringList{"Çözülen Çağrılar=1", "Bekleyen Çağrılar=2"}));
    {
      Tdesteksonlandirma w;
      w.show();
      // Row 1 of the first customer's records is the second, still open record; clicking row 0
      // posts its close, leaving 2 solved and 1 waiting.
      typeIntoCell(w.recordGrid, 1, 4, QStringLiteral("Pasif"));
      w.recordGrid->clickRow(0);
    }
    // refreshChart reads the counts again for the main window that is already open.
    m.refreshChart();
    QCOMPARE(barsOf(m), (QStringList{"Bekleyen Çağrılar=1", "Çözülen Çağrılar=2"}));
    tarvglobals::currentuser.clear();
  }
};

// QTEST_MAIN builds the application object and runs each private slot of TestSupport as a test,
// each one between init and cleanup.
QTEST_MAIN(TestSupport)
#include "tst_support.moc"
