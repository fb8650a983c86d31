// Stock: the card window, the new-movement window and the movements browser.
#include <QtTest>

#include "boxrecorder.h"
#include "drive.h"
#include "stock/tarvstokhareketunit.h"
#include "stock/tarvstokkartunit.h"
#include "stock/tarvyenistokhareketiunit.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

// The full set of navigator buttons; the card window and the movements browser must show all of
// these, while the new-movement window is checked against its own smaller set.
const QSet<NavButton> kAllButtons{NavButton::First, NavButton::Prior,  NavButton::Next, NavButton::Last,
                                  NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post,
                                  NavButton::Cancel, NavButton::Refresh};

} // namespace

// Qt Test runs init before and cleanup after each private slot, so every test starts from setUp
// with the three customers written and ends in tearDown. Data-driven tests run once per row of
// their _data slot, and each row gets that fresh start.
class TestStock : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  // The ids of the customers init() writes.
  qint64 ahmet = 0, ayse = 0, mehmet = 0;

  // Reads every stock movement in id order as six columns: product, date, direction, description,
  // quantity, counterparty. Tests compare whole lists in that column order, and the rows pass
  // through withNulls first, so an absent value is written as QVariant() in the expected lists.
  QList<QVariantList> movements() {
    return withNulls(db->rows("SELECT urunid, tarih, gelengiden, aciklama, miktar, kimekimdenid FROM tarvstokhareket ORDER BY id"));
  }

private Q_SLOTS:
  // setUp comes first because the inserts below already use db.
  void init() {
    setUp();
    db->exec("INSERT INTO tarvcustomers (adi, unvani) VALUES ('Ahmet', 'Ahmet Ltd'), ('Ayşe', 'Ayşe AŞ'), "
             "('Mehmet', 'Mehmet Tic')");
    // The ids are read back by first name rather than assumed, so expected counterparties match
    // whatever ids the server gave. Customer grid row 2 is Mehmet in the tests that click it.
    ahmet = db->idOf("tarvcustomers", "adi", "Ahmet");
    ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    mehmet = db->idOf("tarvcustomers", "adi", "Mehmet");
  }
  void cleanup() { tearDown(); }

  // Each window lives in its own block, so it is destroyed before the next one is built.
  void windows() {
    {
      Tstokkart w;
      QCOMPARE(w.windowTitle(), QStringLiteral("Yeni Stok Kartı"));
      QCOMPARE(w.size(), QSize(636, 272));
      QCOMPARE(shownButtons(w.navigator), kAllButtons);
      QCOMPARE(w.productNameEdit->maxLength(), 30);
      QCOMPARE(w.descriptionEdit->maxLength(), 20);
      QCOMPARE(w.barcodeEdit->maxLength(), 30);
      QCOMPARE(w.closeButton->text(), QStringLiteral("&Close"));
    }
    {
      Tstokhareketleri w;
      QCOMPARE(w.windowTitle(), QStringLiteral("Stok Hareketleri"));
      QCOMPARE(w.size(), QSize(1069, 596));
      QCOMPARE(shownButtons(w.navigator), kAllButtons);
      // Only the movement grid is editable. The card and counterparty grids just follow the
      // current rows.
      QVERIFY(w.cardGrid->isReadOnly() && w.counterpartyGrid->isReadOnly() && !w.movementGrid->isReadOnly());
      // Later tests type into columns 0 (date), 1 (direction) and 3 (quantity); column 1 carries
      // the direction caption checked below.
      QCOMPARE(w.movementGrid->columns().size(), 4);
      QCOMPARE(w.movementGrid->columns()[1].caption, QStringLiteral("Gelen / Giden"));
    }
    {
      Tyenistokhareketi w;
      QCOMPARE(w.windowTitle(), QStringLiteral("Yeni Stok Hareketi"));
      QCOMPARE(w.size(), QSize(940, 485));
      // The new-movement window offers no record navigation and no Delete, only starting, editing,
      // posting, cancelling and refreshing.
      QCOMPARE(shownButtons(w.navigator), (QSet<NavButton>{NavButton::Insert, NavButton::Edit, NavButton::Post,
                                                           NavButton::Cancel, NavButton::Refresh}));
      QCOMPARE(w.customerSearch->list->objectName(), QStringLiteral("customers"));
      QCOMPARE(w.customerSearch->searchModes->columns(), 6);
      // The date box takes no typed input; tests set it with setDate or clear it with clearDate.
      QVERIFY(!w.dateBox->directInput());
    }
  }

  // The card id is typed; left empty (or typed as 0) the database gives the next free one.
  void theCardIdIsTypedOrGenerated_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored"); // 0: the id the server generates after 10 (11 on a plain server)
    QTest::newRow("typed") << "42" << qint64(42);
    QTest::newRow("typed below the others") << "3" << qint64(3);
    QTest::newRow("left empty") << "" << qint64(0);
    // "-" is a marker, not an id: the test types 9 and then empties the field, so the edit has
    // been touched but ends empty.
    QTest::newRow("typed and emptied") << "-" << qint64(0);
    // A typed 0 is expected to behave like an empty field and get a generated id.
    QTest::newRow("zero") << "0" << qint64(0);
  }
  // Cards 5 and 10 exist before every row, so a generated id must come after 10. Rows with stored
  // 0 ask nextGeneratedId(10) for the expected value instead of fixing it, since the next id
  // depends on the server.
  void theCardIdIsTypedOrGenerated() {
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    db->exec("INSERT INTO tarvstokkart (id, urunadi, sondurum) VALUES (5, 'Modem', 4), (10, 'Kablo', 100)");
    if (stored == 0)
      stored = db->nextGeneratedId(10);
    Tstokkart w;
    w.show();
    // Opens on the first stored card.
    QCOMPARE(w.cards->state(), DataSetState::Browse);
    // The window opens on the lowest id, card 5.
    QCOMPARE(w.productIdEdit->text(), QStringLiteral("5"));
    QCOMPARE(w.productNameEdit->text(), QStringLiteral("Modem"));
    press(w.navigator, NavButton::Insert);
    if (typed == "-") {
      retype(w.productIdEdit, "9");
      retype(w.productIdEdit, "");
    } else if (!typed.isEmpty()) {
      retype(w.productIdEdit, typed);
    }
    typeText(w.productNameEdit, "Anten");
    // The unit combo accepts free text as well as its offered items.
    typeText(w.unitCombo->lineEdit(), "koli");   // another unit than the offered ones
    // The quantity is typed with a decimal comma: "2,5" is expected back as "2.5000" from the
    // four-decimal column.
    retype(w.onHandEdit, "2,5");
    press(w.navigator, NavButton::Post);
    // Any recorded box fails the test, and the failure message lists every box text.
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(db->rows("SELECT id, urunadi, birim, sondurum FROM tarvstokkart WHERE urunadi = 'Anten'"),
             (QList<QVariantList>{{stored, "Anten", "koli", "2.5000"}}));
    // The card shown is the one stored, and it can be changed again under its id.
    QCOMPARE(w.productIdEdit->text(), QString::number(stored));
    retype(w.productNameEdit, "Anten2");
    // The second post must update the same row: the check looks the card up by stored id and finds
    // the new name, not a second card.
    press(w.navigator, NavButton::Post);
    QCOMPARE(db->scalar("SELECT urunadi FROM tarvstokkart WHERE id = ?", {stored}).toString(),
             QStringLiteral("Anten2"));
  }

  void aDuplicateCardIdIsRefusedAndTheCardStaysInEditing() {
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (5, 'Modem')");
    Tstokkart w;
    w.show();
    press(w.navigator, NavButton::Insert);
    retype(w.productIdEdit, "5");
    typeText(w.productNameEdit, "Anten");
    press(w.navigator, NavButton::Post);
    // Exactly one box, of error kind: the duplicate key is refused by the server, not checked
    // before posting.
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    // In Turkish, the server's own text after it.
    QVERIFY2(boxes->boxes[0].text.startsWith(
                 "Bu değer başka bir kayıtta zaten var; aynı değer ikinci kez yazılamaz. (Duplicate entry '5'"),
             qPrintable(boxes->boxes[0].text));
    // The card stays in Insert with the typed name kept, so the operator only has to correct the
    // id.
    QCOMPARE(w.cards->state(), DataSetState::Insert);
    QCOMPARE(w.productNameEdit->text(), QStringLiteral("Anten"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvstokkart").toInt(), 1);
    // Posting again with id 6 succeeds without retyping the name, and only then is a second card
    // written.
    retype(w.productIdEdit, "6");
    press(w.navigator, NavButton::Post);
    QCOMPARE(db->rows("SELECT id, urunadi FROM tarvstokkart ORDER BY id"),
             (QList<QVariantList>{{5, "Modem"}, {6, "Anten"}}));
  }

  void aMovementIsStampedWithTheDateBoxAndTheChosenCustomer_data() {
    QTest::addColumn<int>("customerRow");    // -1: no click
    QTest::addColumn<QString>("searchFor");  // a first-name search before the post
    QTest::addColumn<QDate>("date");         // invalid: the box left empty
    QTest::addColumn<QString>("counterparty"); // the customer's first name; empty: none, kimekimdenid 0
    // No search and a click on row 2: the counterparty is Mehmet.
    QTest::newRow("clicked customer") << 2 << "" << QDate(2024, 2, 29) << "Mehmet";
    // With no click the first customer in the list, Ahmet, is taken, and the empty date box stamps
    // today's date.
    QTest::newRow("first customer, empty date box") << -1 << "" << QDate() << "Ahmet";
    // A first-name search for "Ay" leaves Ayşe as the chosen customer without a click.
    QTest::newRow("after a search") << -1 << "Ay" << QDate(2023, 12, 31) << "Ayşe";
    // A search that finds nobody stores kimekimdenid 0, not NULL.
    QTest::newRow("nobody found") << -1 << "Zeytin" << QDate(2024, 1, 2) << "";
  }
  void aMovementIsStampedWithTheDateBoxAndTheChosenCustomer() {
    QFETCH(int, customerRow);
    QFETCH(QString, searchFor);
    QFETCH(QDate, date);
    QFETCH(QString, counterparty);
    // Ids 1 to 3 are Router, Kablo and Anten, while the combo lists them by name.
    db->exec("INSERT INTO tarvstokkart (id, urunadi, sondurum) VALUES (1, 'Router', 7), (2, 'Kablo', 3), "
             "(3, 'Anten', 0)");
    Tyenistokhareketi w;
    w.show();
    QCOMPARE(w.movements->state(), DataSetState::Browse);   // no new movement started
    // The products are offered by name.
    QStringList offered;
    for (int i = 0; i < w.productCombo->count(); ++i)
      offered << w.productCombo->itemText(i);
    // Sorted by name, so combo index 1 is Kablo, card 2, not the card with id 2 in list position
    // 2.
    QCOMPARE(offered, (QStringList{"Anten", "Kablo", "Router"}));

    press(w.navigator, NavButton::Insert);
    w.productCombo->chooseIndex(1);   // "Kablo"
    typeText(w.directionCombo->lineEdit(), "Giden");
    w.descriptionMemo->setPlainText("Müşteriye teslim");
    // Keyed in as "12,5"; the expected stored value is "12.5000".
    QTest::keyClicks(w.quantityEdit, "12,5");
    if (!searchFor.isEmpty())
      search(w.customerSearch, 1, searchFor);
    if (customerRow >= 0)
      w.customerSearch->customerGrid->clickRow(customerRow);
    if (date.isValid())
      w.dateBox->setDate(date);
    else
      w.dateBox->clearDate();
    press(w.navigator, NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    // An empty date box means today. The movement row is compared against that date.
    const QDate stamped = date.isValid() ? date : QDate::currentDate();
    QCOMPARE(movements(),
             (QList<QVariantList>{{2, stamped, "Giden", QStringLiteral("Müşteriye teslim"), "12.5000",
                                   counterparty.isEmpty() ? 0 : db->idOf("tarvcustomers", "adi", counterparty)}}));
    // The card's quantity on hand is typed on the card only.
    QCOMPARE(db->scalar("SELECT sondurum FROM tarvstokkart WHERE id = 2").toString(), QStringLiteral("3.0000"));
  }

  void editingAMovementOverwritesItsDateAndCounterparty() {
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (1, 'Router')");
    // Both movements start with Ahmet as counterparty and no description.
    db->exec("INSERT INTO tarvstokhareket (urunid, tarih, gelengiden, miktar, kimekimdenid) VALUES "
             "(1, '2020-01-01', 'Gelen', 5, ?), (1, '2020-02-01', 'Transfer', 2, ?)",
             {ahmet, ahmet});
    Tyenistokhareketi w;
    w.show();
    // The first stored movement is shown.
    QCOMPARE(w.directionCombo->currentText(), QStringLiteral("Gelen"));
    QCOMPARE(w.productCombo->currentText(), QStringLiteral("Router"));
    // The customer and date are picked while still browsing, before Edit. Posting then writes both
    // onto the shown movement and leaves its direction and quantity as they were.
    w.customerSearch->customerGrid->clickRow(2);
    w.dateBox->setDate(QDate(2024, 6, 1));
    press(w.navigator, NavButton::Edit);
    press(w.navigator, NavButton::Post);
    // Only the first movement changes, to the new date and Mehmet. The second keeps its 2020 date
    // and Ahmet.
    QCOMPARE(movements(), (QList<QVariantList>{{1, QDate(2024, 6, 1), "Gelen", QVariant(), "5.0000", mehmet},
                                               {1, QDate(2020, 2, 1), "Transfer", QVariant(), "2.0000", ahmet}}));
    // The same date goes on every movement until another is picked.
    press(w.navigator, NavButton::Insert);
    // Posting a new movement with nothing typed still writes a row: it carries only the kept date
    // and customer, and every other column is NULL.
    press(w.navigator, NavButton::Post);
    QCOMPARE(movements().last(), (QVariantList{QVariant(), QDate(2024, 6, 1), QVariant(), QVariant(), QVariant(), mehmet}));
  }

  void closingTheMovementWindowDropsTheUnpostedMovement() {
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (1, 'Router')");
    {
      Tyenistokhareketi w;
      w.show();
      press(w.navigator, NavButton::Insert);
      w.productCombo->chooseIndex(0);
      QTest::keyClicks(w.quantityEdit, "3");
      // Closing in Insert state asks nothing and posts nothing. The count and the empty box list
      // below check both.
      w.closeButton->click();
      QVERIFY(!w.isVisible());
    }
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvstokhareket").toInt(), 0);
    QVERIFY(boxes->boxes.isEmpty());
  }

  void theBrowserFollowsCardAndMovement() {
    db->exec("INSERT INTO tarvstokkart (id, urunadi, birim, sondurum) VALUES (1, 'Router', 'adet', 7), "
             "(2, 'Kablo', 'metre', 30)");
    // Card 1 gets two movements (Gelen with Ayşe, Giden with counterparty 0) and card 2 one (Giden
    // with Mehmet).
    db->exec("INSERT INTO tarvstokhareket (urunid, tarih, gelengiden, miktar, kimekimdenid) VALUES "
             "(1, '2024-01-01', 'Gelen', 5, ?), (2, '2024-01-02', 'Giden', 10, ?), (1, '2024-01-03', 'Giden', 1, 0)",
             {ayse, mehmet});
    Tstokhareketleri w;
    w.show();
    QCOMPARE(column(w.cards, "urunadi"), (QStringList{"Router", "Kablo"}));
    // Only the first card's movements are listed: the movement list is filtered by the current
    // card.
    QCOMPARE(column(w.movements, "gelengiden"), (QStringList{"Gelen", "Giden"}));
    // The counterparty list follows the current movement, here card 1's first, with Ayşe.
    QCOMPARE(column(w.counterparty, "unvani"), QStringList{"Ayşe AŞ"});
    // Row 1 is card 1's movement with kimekimdenid 0, which matches no customer, so the list
    // empties.
    w.movementGrid->clickRow(1);   // no counterparty
    QCOMPARE(w.counterparty->rowCount(), 0);
    // Row 1 of the card grid is Kablo, whose single movement is the 10 with Mehmet.
    w.cardGrid->clickRow(1);
    QCOMPARE(column(w.movements, "miktar"), QStringList{"10.0000"});
    QCOMPARE(column(w.counterparty, "unvani"), QStringList{"Mehmet Tic"});

    // A movement entered here takes the card, the typed cells and no counterparty.
    press(w.navigator, NavButton::Insert);
    // Row 1 because Kablo already has one movement in row 0. The date is typed here in ISO form
    // and is accepted too.
    typeIntoCell(w.movementGrid, 1, 0, "2024-05-06");
    typeIntoCell(w.movementGrid, 1, 1, "Sayım");
    typeIntoCell(w.movementGrid, 1, 3, "4");
    press(w.navigator, NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    // The product comes from the current card (2), and the counterparty is NULL here, unlike the 0
    // the new-movement window writes when nobody is found.
    QCOMPARE(movements().last(),
             (QVariantList{2, QDate(2024, 5, 6), QStringLiteral("Sayım"), QVariant(), "4.0000", QVariant()}));
    QCOMPARE(w.counterparty->rowCount(), 0);
  }

  // The browser's cells take a date and a quantity as they show them, the Turkish way.
  void aMovementTypedAsTheCellsShowIt() {
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (1, 'Router')");
    db->exec("INSERT INTO tarvstokhareket (urunid, tarih, gelengiden, miktar) VALUES (1, '2024-01-01', 'Gelen', 5)");
    Tstokhareketleri w;
    w.show();
    // Waits until the window is active before reading and editing cells.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Dates are shown day first with dots, and quantities with two decimals and a decimal comma: 5
    // reads "5,00".
    QCOMPARE(w.movementGrid->model()->index(0, 0).data().toString(), QStringLiteral("01.01.2024"));
    QCOMPARE(w.movementGrid->model()->index(0, 3).data().toString(), QStringLiteral("5,00"));
    press(w.navigator, NavButton::Insert);
    // Read day first: 5 March 2026.
    typeIntoCell(w.movementGrid, 1, 0, "05.03.2026");
    typeIntoCell(w.movementGrid, 1, 1, "Gelen");
    // Dot as thousands separator and comma as decimal: "1.234,5" is stored as 1234.5000 and shown
    // again as "1.234,50".
    typeIntoCell(w.movementGrid, 1, 3, "1.234,5");
    press(w.navigator, NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(movements().last(),
             (QVariantList{1, QDate(2026, 3, 5), QStringLiteral("Gelen"), QVariant(), "1234.5000", QVariant()}));
    QCOMPARE(w.movementGrid->model()->index(1, 0).data().toString(), QStringLiteral("05.03.2026"));
    QCOMPARE(w.movementGrid->model()->index(1, 3).data().toString(), QStringLiteral("1.234,50"));
    QCOMPARE(w.movementGrid->model()->index(1, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // A quantity that is no number is refused in its cell, before the server sees it.
    typeIntoCell(w.movementGrid, 1, 3, "1.2.3");
    // The bad quantity gives exactly one box with the cell's own message, and no server error
    // follows it.
    QCOMPARE(boxes->texts(), QStringList{"\"1.2.3\" geçerli bir tutar değil"});
    // After the post, typing into the cell put the movement back into Edit, and the refused value
    // does not post it.
    QCOMPARE(w.movements->state(), DataSetState::Edit);
  }

  void aDeletedCardLeavesItsMovements() {
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (1, 'Router'), (2, 'Kablo')");
    // Card 1 gets two movements and card 2 one.
    db->exec("INSERT INTO tarvstokhareket (urunid, gelengiden) VALUES (1, 'Gelen'), (1, 'Giden'), (2, 'Gelen')");
    {
      Tstokkart w;
      w.show();
      // The only box is the delete confirmation, which the recorder answers with yes, and the
      // window then moves on to the next card.
      press(w.navigator, NavButton::Delete);   // confirmed
      QCOMPARE(boxes->texts(), QStringList{"Delete record?"});
      QCOMPARE(w.productNameEdit->text(), QStringLiteral("Kablo"));
    }
    // Deleting card 1 leaves its two movements in place.
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvstokhareket WHERE urunid = 1").toInt(), 2);
    Tstokhareketleri b;
    b.show();
    // The browser lists only the remaining card and its single movement; card 1's orphaned
    // movements are not shown.
    QCOMPARE(column(b.cards, "urunadi"), QStringList{"Kablo"});
    QCOMPARE(column(b.movements, "gelengiden"), QStringList{"Gelen"});
  }

  // ------------------------------------------------------------ a second operator meanwhile

  // The card window is left open on card 5 ("Modem") while a second operator deletes it, or
  // deletes it and opens card 5 again as another product, or changes it; then the operator
  // changes the quantity on hand or deletes the card. The write reaches only the card shown:
  // otherwise it is refused, and the other operator's card is left as it is.
  void aCardChangedMeanwhileIsNeitherWrittenNorDeleted_data() {
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<bool>("deletes");   // Delete, or else a new quantity posted
    QTest::addColumn<QString>("told");   // a part of the box after the confirmation; empty: none
    QTest::addColumn<QList<QVariantList>>("cards");
    // Card 5 removed and written again as Router with the same on-hand 4, so only the name differs
    // from the Modem shown.
    const QStringList reopened{"DELETE FROM tarvstokkart WHERE id = 5",
                               "INSERT INTO tarvstokkart (id, urunadi, sondurum) VALUES (5, 'Router', 4)"};
    // The same quantity on hand as the card shown: only the name tells them apart.
    const QVariantList router{5, "Router", "4.0000"};
    const QVariantList cable{10, "Kablo", "100.0000"};
    // Nobody interferes: the new quantity 9 is written to Modem.
    QTest::newRow("changed, untouched") << QStringList{} << false << "" << QList<QVariantList>{{5, "Modem", "9.0000"}, cable};
    QTest::newRow("changed, card opened again as another product")
        << reopened << false << "başka bir kullanıcı tarafından değiştirilmiş" << QList<QVariantList>{router, cable};
    QTest::newRow("changed, card deleted") << QStringList{"DELETE FROM tarvstokkart WHERE id = 5"} << false
                                           << "başka bir kullanıcı tarafından silinmiş" << QList<QVariantList>{cable};
    // Nobody interferes: the delete removes Modem and only Kablo remains.
    QTest::newRow("deleted, untouched") << QStringList{} << true << "" << QList<QVariantList>{cable};
    QTest::newRow("deleted, card opened again as another product")
        << reopened << true << "başka bir kullanıcı tarafından değiştirilmiş; silinmedi"
        << QList<QVariantList>{router, cable};
    // Only the quantity changed meanwhile, yet the delete is still refused and the other
    // operator's 3 stays.
    QTest::newRow("deleted, its quantity changed")
        << QStringList{"UPDATE tarvstokkart SET sondurum = 3 WHERE id = 5"} << true
        << "başka bir kullanıcı tarafından değiştirilmiş; silinmedi" << QList<QVariantList>{{5, "Modem", "3.0000"}, cable};
    // The card is gone already; the delete reports that, and the table is left holding only Kablo.
    QTest::newRow("deleted, already deleted") << QStringList{"DELETE FROM tarvstokkart WHERE id = 5"} << true
                                              << "zaten silinmiş" << QList<QVariantList>{cable};
  }
  void aCardChangedMeanwhileIsNeitherWrittenNorDeleted() {
    QFETCH(QStringList, meanwhile);
    QFETCH(bool, deletes);
    QFETCH(QString, told);
    QFETCH(QList<QVariantList>, cards);
    db->exec("INSERT INTO tarvstokkart (id, urunadi, sondurum) VALUES (5, 'Modem', 4), (10, 'Kablo', 100)");
    Tstokkart w;
    w.show();
    QCOMPARE(w.productNameEdit->text(), QStringLiteral("Modem"));
    // Runs the meanwhile statements as a second operator against the same database; an empty list
    // changes nothing, and the macro fails the test if the call throws.
    QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), meanwhile));
    if (deletes) {
      press(w.navigator, NavButton::Delete); // confirmed
      // The first box is always the delete confirmation, so a refusal shows up as a second box.
      QCOMPARE(boxes->boxes.size(), told.isEmpty() ? 1 : 2);
      if (!told.isEmpty())
        QVERIFY2(boxes->boxes[1].text.contains(told), qPrintable(boxes->boxes[1].text));
      // The cards are read again: the window shows what stands.
      QCOMPARE(w.productNameEdit->text(), cards.first().at(1).toString());
    } else {
      retype(w.onHandEdit, "9");
      press(w.navigator, NavButton::Post);
      // A refused post shows one box and leaves the card in Edit, with the operator's 9 not
      // written.
      QCOMPARE(boxes->boxes.size(), told.isEmpty() ? 0 : 1);
      if (!told.isEmpty()) {
        QVERIFY2(boxes->boxes[0].text.contains(told), qPrintable(boxes->boxes[0].text));
        QCOMPARE(w.cards->state(), DataSetState::Edit);
        // Cancel reads the cards again.
        press(w.navigator, NavButton::Cancel);
        // After Cancel the window shows the first card still standing: Router when reopened, Kablo
        // when deleted.
        QCOMPARE(w.productNameEdit->text(), cards.first().at(1).toString());
      }
    }
    // Every row ends by checking the whole card table against what the data row says stands.
    QCOMPARE(db->rows("SELECT id, urunadi, sondurum FROM tarvstokkart ORDER BY id"), cards);
  }

  // The movements browser is left open on card 5 ("Modem") while a second operator deletes the
  // card, or deletes it and opens card 5 again as another product; a movement then entered for
  // the card shown is refused, and no movement is written for the other product.
  void aMovementForACardGoneOrReopenedIsRefused_data() {
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<QString>("told");
    QTest::newRow("untouched") << QStringList{} << "";
    // Both messages name the card as it was read (Modem), not as it stands now.
    QTest::newRow("card deleted") << QStringList{"DELETE FROM tarvstokkart WHERE id = 5"}
                                  << "Seçili stok kartı (Modem), liste okunduktan sonra başka bir kullanıcı tarafından "
                                     "silinmiş; stok hareketi kaydedilmedi.";
    QTest::newRow("card opened again as another product")
        << QStringList{"DELETE FROM tarvstokkart WHERE id = 5",
                       "INSERT INTO tarvstokkart (id, urunadi) VALUES (5, 'Router')"}
        << "Seçili stok kartı (Modem), liste okunduktan sonra başka bir kullanıcı tarafından değiştirilmiş ya da "
           "silinip aynı numarayla başka bir ürün olarak açılmış; stok hareketi kaydedilmedi.";
  }
  void aMovementForACardGoneOrReopenedIsRefused() {
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, told);
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (5, 'Modem'), (10, 'Kablo')");
    Tstokhareketleri w;
    w.show();
    // The browser opens on card 5, which has no movements yet.
    QCOMPARE(w.cards->fieldByName("urunadi").asString(), QStringLiteral("Modem"));
    QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), meanwhile));
    press(w.navigator, NavButton::Insert);
    // Row 0, since card 5 has no movements to list above the new one.
    typeIntoCell(w.movementGrid, 0, 1, "Gelen");
    typeIntoCell(w.movementGrid, 0, 3, "4");
    press(w.navigator, NavButton::Post);
    if (told.isEmpty()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      // Untouched, the movement posts and is the only one.
      QCOMPARE(movements().size(), 1);
      return;
    }
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QVERIFY2(boxes->boxes[0].text.startsWith(told), qPrintable(boxes->boxes[0].text));
    // A refusal keeps the movement in Insert with nothing written, so the operator can still
    // cancel or change it.
    QCOMPARE(w.movements->state(), DataSetState::Insert);
    QCOMPARE(movements().size(), 0);
  }

  // The new-movement window is left open with "Kablo" (card 2) and the third customer chosen
  // while a second operator deletes that customer, or opens card 2 again as another product:
  // the movement is refused and nothing is written.
  void aNewMovementForARowGoneIsRefused_data() {
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<QString>("told");
    QTest::newRow("untouched") << QStringList{} << "";
    // Mehmet is the customer chosen below by clicking row 2.
    QTest::newRow("customer deleted") << QStringList{"DELETE FROM tarvcustomers WHERE adi = 'Mehmet'"}
                                      << "Seçili müşteri, liste okunduktan sonra başka bir kullanıcı tarafından "
                                         "silinmiş; stok hareketi kaydedilmedi.";
    QTest::newRow("card opened again as another product")
        << QStringList{"DELETE FROM tarvstokkart WHERE id = 2",
                       "INSERT INTO tarvstokkart (id, urunadi) VALUES (2, 'Modem')"}
        << "Seçili stok kartı (Kablo), liste okunduktan sonra başka bir kullanıcı tarafından değiştirilmiş";
  }
  void aNewMovementForARowGoneIsRefused() {
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, told);
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (1, 'Router'), (2, 'Kablo'), (3, 'Anten')");
    Tyenistokhareketi w;
    w.show();
    press(w.navigator, NavButton::Insert);
    // Index 1 is Kablo, card 2, by the name order of the combo.
    w.productCombo->chooseIndex(1); // "Kablo"
    typeText(w.directionCombo->lineEdit(), "Giden");
    QTest::keyClicks(w.quantityEdit, "2");
    w.customerSearch->customerGrid->clickRow(2);
    w.dateBox->setDate(QDate(2024, 2, 29));
    // The second operator acts after every choice is made and before Post.
    QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), meanwhile));
    press(w.navigator, NavButton::Post);
    if (told.isEmpty()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
      // Untouched, the movement carries card 2, the picked date, Giden, quantity 2 and Mehmet.
      QCOMPARE(movements(), (QList<QVariantList>{{2, QDate(2024, 2, 29), "Giden", QVariant(), "2.0000", mehmet}}));
      return;
    }
    QCOMPARE(boxes->boxes.size(), 1);
    QVERIFY2(boxes->boxes[0].text.startsWith(told), qPrintable(boxes->boxes[0].text));
    // The refused movement stays in Insert, and no row is written, whichever of the two rows
    // refused it.
    QCOMPARE(w.movements->state(), DataSetState::Insert);
    QCOMPARE(movements().size(), 0);
  }
};

// Builds main for this test object; the moc include below is needed because TestStock is declared
// with Q_OBJECT in this source file.
QTEST_MAIN(TestStock)
#include "tst_stock.moc"
