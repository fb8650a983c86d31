// The bank accounts editor, the editable customer list and the viewers of customer, cash book
// and bank account movements.
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "accounts/tarvbankahesaphareketleri.h"
#include "accounts/tarvbankalarhesaplar.h"
#include "accounts/tarvcarihesaphareketleri.h"
#include "accounts/tarvcarilistesi.h"
#include "accounts/tarvkasaunit.h"
#include "boxrecorder.h"
#include "drive.h"
#include "frame/calendardialog.h"
#include "frame/clock.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

// The texts of one grid column, as shown.
QStringList shown(DBGrid *grid, int column) {
  QStringList r;
  // Reads the display text of each model row in order, so the result follows whatever filter the
  // window has applied; a model with no rows gives an empty list.
  for (int i = 0; i < grid->model()->rowCount(); ++i)
    r << grid->model()->index(i, column).data().toString();
  return r;
}

// Takes the caption of each configured column in column order, so a comparison checks both the
// headings and their order.
QStringList captions(DBGrid *grid) {
  QStringList r;
  for (const GridColumn &c : grid->columns())
    r << c.caption;
  return r;
}

} // namespace

// Every test reaches the database through db and checks message boxes through boxes, both from
// SuiteFixture; the tests compare boxes' texts with "Delete record?" after a delete, and check
// that it is empty when no question may appear.
class TestViewers : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
private Q_SLOTS:
  // QtTest calls init before and cleanup after every test function, so each test gets its own
  // setUp and tearDown pair.
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void bankAccountsAreKeptInTheGridWithExactBalances() {
    db->exec("INSERT INTO tarvbankalar (bankaadi, hesapno, sondurum) VALUES ('Ziraat', 'TR-1', 10)");
    // The movement points at the account just inserted; the delete below checks that it outlives
    // its account.
    db->exec("INSERT INTO tarvbankahareket (bankaid, tutar) VALUES (?, 5)", {db->lastInsertId()});
    Tbankalarhesaplar w;
    w.show();
    QCOMPARE(w.table->state(), DataSetState::Browse);
    QCOMPARE(captions(w.grid), (QStringList{"Banka Adı", "Şube Adı", "Hesap No", "Açıklama", "Bakiye"}));
    // Column 4 is Bakiye; the comma is taken as the decimal separator, so 12,50 is stored as
    // 12.5000.
    typeIntoCell(w.grid, 0, 4, "12,50");
    // Typing into row 1 of a one-row grid yields a second account; the query below shows both rows
    // were saved, so the edit of row 0 was kept when the grid moved on.
    typeIntoCell(w.grid, 1, 0, "Vakıf");
    // A point-separated value with four decimals is kept exactly, as 1234.5678.
    typeIntoCell(w.grid, 1, 4, "1234.5678");
    w.navigator->click(NavButton::Post);
    // CAST to CHAR shows the stored decimals, so a rounded balance would fail here.
    QCOMPARE(db->rows("SELECT bankaadi, CAST(sondurum AS CHAR) FROM tarvbankalar ORDER BY id"),
             (QList<QVariantList>{{"Ziraat", "12.5000"}, {"Vakıf", "1234.5678"}}));
    // Deleting an account leaves its movements as they are.
    w.navigator->click(NavButton::First);
    // The delete asks "Delete record?" before removing the first account.
    w.navigator->click(NavButton::Delete);
    QCOMPARE(db->rows("SELECT bankaadi FROM tarvbankalar"), (QList<QVariantList>{{"Vakıf"}}));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvbankahareket").toInt(), 1);
    QCOMPARE(boxes->texts(), QStringList{"Delete record?"});
  }

  // The customer list writes a changed cell to its own customer's row, named by the key, also
  // among customers that look alike; a search narrows the editable list.
  void theCustomerListWritesChangesByKey() {
    // The first two customers are identical, so a write matched on the shown values instead of the
    // key would change both rows.
    db->exec("INSERT INTO tarvcustomers (adi, soyadi, telefon) VALUES ('Ali', 'Can', '1'), ('Ali', 'Can', '1'), "
             "('Veli', 'Er', '2')");
    const QList<qint64> customers = db->ids("tarvcustomers");
    QCOMPARE(customers.size(), 3);
    // A movement of the third customer, used later to show that deleting a customer leaves its
    // movements.
    db->exec("INSERT INTO tarvcarihareket (carihesapid, tutar) VALUES (?, 1)", {customers[2]});
    Tcarilistesi w;
    w.show();
    // There is no Insert button, so the list only edits and deletes existing customers.
    QVERIFY(!w.navigator->hasButton(NavButton::Insert));
    QCOMPARE(captions(w.customerSearch->customerGrid), (QStringList{"Adı", "Soyadı", "T.C No.", "Ünvanı", "Vergi Dairesi", "Vergi Numarası",
                                                "Müşteri Tipi", "Telefon", "E-Posta"}));
    // Column 6, Müşteri Tipi, offers only these two values.
    QCOMPARE(w.customerSearch->customerGrid->columns()[6].pickList, (QStringList{"Bireysel", "Kurumsal"}));
    typeIntoCell(w.customerSearch->customerGrid, 1, 7, "0555");
    typeIntoCell(w.customerSearch->customerGrid, 1, 6, "Kurumsal");
    w.navigator->click(NavButton::Post);
    // IFNULL turns an untouched NULL type into '-', so only customers[1] may show a change.
    QCOMPARE(db->rows("SELECT id, telefon, IFNULL(musteritipi, '-') FROM tarvcustomers ORDER BY id"),
             (QList<QVariantList>{{customers[0], "1", "-"}, {customers[1], "0555", "Kurumsal"}, {customers[2], "2", "-"}}));

    search(w.customerSearch, 1, "Vel");
    QCOMPARE(shown(w.customerSearch->customerGrid, 0), QStringList{"Veli"});
    typeIntoCell(w.customerSearch->customerGrid, 0, 1, "Eren");
    // A search that matches nobody makes the grid leave the edited row, and that save is what the
    // next check reads.
    search(w.customerSearch, 1, "Zeynep"); // leaving the row saves it
    QCOMPARE(db->scalar("SELECT soyadi FROM tarvcustomers WHERE id = ?", {customers[2]}).toString(), QString("Eren"));
    QCOMPARE(w.customerSearch->customerGrid->model()->rowCount(), 0);

    // An empty search brings back all three customers.
    search(w.customerSearch, 0, "");
    // Row 2 is the third customer, the one with a movement; after the delete, its movement row is
    // still counted.
    w.customerSearch->customerGrid->clickRow(2);
    w.navigator->click(NavButton::Delete);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvcustomers").toInt(), 2);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvcarihareket WHERE carihesapid = ?", {customers[2]}).toInt(), 1);
    QCOMPARE(boxes->texts(), QStringList{"Delete record?"});
  }

  void closingTheCustomerListDropsAnUnpostedChange() {
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ali')");
    {
      Tcarilistesi w;
      w.show();
      // Typing without posting leaves the list in Edit state.
      typeIntoCell(w.customerSearch->customerGrid, 0, 0, "Alper");
      QCOMPARE(w.customerSearch->list->state(), DataSetState::Edit);
      // The window is closed with the change still in Edit state and is destroyed at the end of
      // the block; the change is dropped without a question.
      w.closeButton->click();
    }
    QCOMPARE(db->scalar("SELECT adi FROM tarvcustomers").toString(), QString("Ali"));
    QVERIFY(boxes->boxes.isEmpty());
  }

  void customerMovementsFollowTheChosenCustomer() {
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe'), ('Mehmet')");
    const qint64 ahmet = db->idOf("tarvcustomers", "adi", "Ahmet"), ayse = db->idOf("tarvcustomers", "adi", "Ayşe"),
                 mehmet = db->idOf("tarvcustomers", "adi", "Mehmet");
    // Ayşe has two movements, Ahmet and Mehmet one each; the bound values follow the VALUES rows
    // in order.
    db->exec("INSERT INTO tarvcarihareket (tarih, carihesapid, hareketturu, borcalacak, tutar, faturano, evrakno) VALUES "
             "('2024-01-01', ?, 'Fatura', 'borc', 118, '7', NULL), "
             "('2024-01-02', ?, 'Tahsilat', 'alacak', 5, NULL, 'A-1'), "
             "('2024-01-03', ?, 'BTahsilat', 'alacak', 1234.5678, NULL, 'H-1'), "
             "('2024-01-04', ?, 'Tediye', 'borc', 9, NULL, 'M-1')",
             {ayse, ahmet, ayse, mehmet});
    // A cash-book row with the same day and amount as Ahmet's collection must not show among his
    // movements.
    db->exec("INSERT INTO tarvkasahareket (tarih, evrakno, tutar) VALUES ('2024-01-02', 'K-1', 5)");
    Tcarihesaphareketleri w;
    w.show();
    QCOMPARE(captions(w.movementGrid), (QStringList{"Tarih", "Hareket", "Tutar", "Açıklama", "Faturano", "Evrakno"}));
    // On opening, the movements of the first customer in the list, Ahmet, are shown.
    QCOMPARE(shown(w.movementGrid, 5), QStringList{"A-1"});
    w.customerSearch->customerGrid->clickRow(1);
    QCOMPARE(shown(w.movementGrid, 1), (QStringList{"Fatura", "BTahsilat"}));
    // Amounts use Turkish grouping and decimal signs with at least two decimals: 118 becomes
    // 118,00, 1234.5678 becomes 1.234,5678.
    QCOMPARE(shown(w.movementGrid, 2), (QStringList{"118,00", "1.234,5678"}));
    // A NULL invoice number shows as an empty cell.
    QCOMPARE(shown(w.movementGrid, 4), (QStringList{"7", ""}));
    // Narrowing the customer list moves the current customer, and the movement grid follows it.
    search(w.customerSearch, 1, "Meh");
    QCOMPARE(shown(w.movementGrid, 5), QStringList{"M-1"});
    QVERIFY(boxes->boxes.isEmpty());
  }

  // The cash book opens on every row; each picked day narrows it to that day's rows, read
  // anew and page by page; no date stands for today.
  void theCashBookShowsThePickedDayOnly() {
    // seq_1_to_250 gives 250 rows, A1 to A250, all on 2024-03-01, more than one page.
    db->exec("INSERT INTO tarvkasahareket (tarih, evrakno, tutar) SELECT '2024-03-01', CONCAT('A', seq), seq "
             "FROM seq_1_to_250");
    db->exec("INSERT INTO tarvkasahareket (tarih, evrakno, tutar) VALUES ('2024-03-02', 'B1', 1), (?, 'T1', 1)",
             {QDate::currentDate()});
    // A customer movement on the same day must not appear in the cash book.
    db->exec("INSERT INTO tarvcarihareket (tarih, carihesapid, evrakno, tutar) VALUES ('2024-03-02', 1, 'C1', 1)");
    Ttarvkasa w;
    w.show();
    // rowCount counts all 252 rows (250 + B1 + T1), while only the first page is read in.
    QCOMPARE(w.movements->rowCount(), 252);
    QVERIFY(w.movements->loadedRowCount() <= Table::pageSize());
    QCOMPARE(captions(w.movementGrid), (QStringList{"Tarih", "Açıklama", "Evrak no", "Borc/Alacak", "Tutar"}));

    w.dateBox->setDate(QDate(2024, 3, 2));
    QCOMPARE(shown(w.movementGrid, 2), QStringList{"B1"});
    w.dateBox->setDate(QDate(2024, 3, 1));
    // The 250 rows of 1 March are again read page by page.
    QCOMPARE(w.movements->rowCount(), 250);
    QVERIFY(w.movements->loadedRowCount() <= Table::pageSize());
    // Moving to the end reads in the remaining pages, so the last row, A250, is reached.
    w.movements->last();
    QCOMPARE(w.movements->fieldByName("evrakno").asString(), QString("A250"));
    w.dateBox->setDate(QDate(2024, 3, 5));
    QCOMPARE(w.movements->rowCount(), 0);
    // This row is added after 2 March was first shown; picking the day again lists it, so each
    // pick reads the table anew.
    db->exec("INSERT INTO tarvkasahareket (tarih, evrakno) VALUES ('2024-03-02', 'B2')");
    w.dateBox->setDate(QDate(2024, 3, 2));
    QCOMPARE(shown(w.movementGrid, 2), (QStringList{"B1", "B2"}));
    // With no date, the list narrows to today's row, T1.
    w.dateBox->clearDate();
    QCOMPARE(shown(w.movementGrid, 2), QStringList{"T1"});
    QVERIFY(boxes->boxes.isEmpty());
  }

  // A day typed key by key into the box (which has the focus and is empty when the window
  // opens) narrows the list to that day's rows; a text that is not (yet) a date stands for today.
  void theCashBookShowsTheTypedDay_data() {
    // keys are pressed in order, shown is the box's text afterwards, and listed holds the evrakno
    // values of the rows left.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("listed");
    const QStringList day{"D1", "D2"}, today{"T1"};
    QTest::newRow("with its points") << "15.12.2026" << "15.12.2026" << day;
    QTest::newRow("digits only") << "15122026" << "15.12.2026" << day;
    QTest::newRow("over another day") << "16.12.2026A15.12.2026" << "15.12.2026" << day;
    QTest::newRow("the day retyped") << "16.12.2026H15" << "15.12.2026" << day;
    QTest::newRow("the other day") << "16.12.2026" << "16.12.2026" << QStringList{"E1"};
    QTest::newRow("a day with no rows") << "17.12.2026" << "17.12.2026" << QStringList{};
    // An incomplete date shows the mask's underscores and lists today's row.
    QTest::newRow("halfway") << "15.12" << "15.12.____" << today;
    // 31 February is no valid date, so today's row is listed.
    QTest::newRow("no day of the calendar") << "31.02.2026" << "31.02.2026" << today;
    QTest::newRow("emptied again") << "15.12.2026A>" << "__.__.____" << today;
  }
  void theCashBookShowsTheTypedDay() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QStringList, listed);
    // A fixed today of 2031-07-14 makes T1 today's row; the scope guard resets it even when a
    // check fails.
    setTodayFunction([] { return QDate(2031, 7, 14); });
    const auto restore = qScopeGuard([] { setTodayFunction({}); });
    db->exec("INSERT INTO tarvkasahareket (tarih, evrakno, tutar) VALUES ('2026-12-15', 'D1', 1), "
             "('2026-12-16', 'E1', 1), ('2026-12-15', 'D2', 1), ('2031-07-14', 'T1', 1), ('2024-03-02', 'B1', 1)");
    Ttarvkasa w;
    w.show();
    // The window must be active, or the focus check and the key presses would not reach the date
    // box.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.dateBox);
    // The empty box does not filter yet, so all five rows are listed.
    QCOMPARE(w.movements->rowCount(), 5);
    pressKeys(w.dateBox, keys);
    QCOMPARE(w.dateBox->displayText(), shown);
    // The scope prefix reaches the helper, which the fetched QString named shown hides.
    QCOMPARE(::shown(w.movementGrid, 2), listed);
    QVERIFY(boxes->boxes.isEmpty());
  }

  // The date box's calendar, titled "Bir Tarih Seçiniz", names the months as the regional
  // settings do; its OK takes the day chosen, its Cancel leaves the box and the list as they were.
  void theCashBookCalendarTakesTheDayOnOkOnly_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("calendar button") << "button";
    QTest::newRow("the box's button end") << "end";
    QTest::newRow("F4") << "F4";
  }
  void theCashBookCalendarTakesTheDayOnOkOnly() {
    QFETCH(QString, opener);
    const QLocale before;
    // The Turkish locale makes the month button read "Mart"; the guard below restores the old
    // default even when a QVERIFY returns early.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    db->exec("INSERT INTO tarvkasahareket (tarih, evrakno, tutar) VALUES ('2024-03-01', 'A1', 1), "
             "('2024-03-02', 'B1', 1)");
    Ttarvkasa w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.dateBox->setDate(QDate(2024, 3, 2));
    // Opens the calendar the way the data row names and returns the dialog only if it is visible,
    // so the QVERIFY after each call catches a failure.
    auto openCalendar = [&]() -> CalendarDialog * {
      if (opener == QLatin1String("button")) {
        QToolButton *button = w.dateBox->calendarButton();
        if (!button || !button->isVisible())
          return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
      } else if (opener == QLatin1String("end")) {
        // A click 4 pixels from the right edge, halfway down, lands on the box's button end.
        QTest::mouseClick(w.dateBox, Qt::LeftButton, {}, QPoint(w.dateBox->width() - 4, w.dateBox->height() / 2));
      } else {
        QTest::keyClick(w.dateBox, Qt::Key_F4);
      }
      CalendarDialog *dialog = w.dateBox->calendarDialog();
      return dialog && dialog->isVisible() ? dialog : nullptr;
    };
    CalendarDialog *dialog = openCalendar();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Bir Tarih Seçiniz"));
    // The button texts stay in English while the month name follows the locale.
    QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    // qt_calendar_monthbutton is the object name QCalendarWidget gives its month button.
    auto *month = dialog->calendar()->findChild<QToolButton *>("qt_calendar_monthbutton");
    QVERIFY(month);
    QCOMPARE(month->text(), QStringLiteral("Mart"));
    // The calendar opens on the date already in the box.
    QCOMPARE(dialog->calendar()->selectedDate(), QDate(2024, 3, 2));
    dialog->calendar()->setSelectedDate(QDate(2024, 3, 1));
    dialog->cancelButton()->click();
    // The check is retried until the dialog is gone.
    QTRY_VERIFY(!w.dateBox->calendarDialog());
    QCOMPARE(w.dateBox->date(), QDate(2024, 3, 2));
    QCOMPARE(shown(w.movementGrid, 2), QStringList{"B1"});

    dialog = openCalendar();
    QVERIFY(dialog);
    dialog->calendar()->setSelectedDate(QDate(2024, 3, 1));
    dialog->okButton()->click();
    QCOMPARE(w.dateBox->date(), QDate(2024, 3, 1));
    QCOMPARE(shown(w.movementGrid, 2), QStringList{"A1"});
    QVERIFY(boxes->boxes.isEmpty());
  }

  void bankMovementsFollowTheChosenAccount() {
    db->exec("INSERT INTO tarvbankalar (bankaadi, hesapno, sondurum) VALUES ('Ziraat', 'TR-1', 100), "
             "('Vakıf', 'TR-2', 200)");
    // The ids are looked up by account number.
    const qint64 ziraat = db->idOf("tarvbankalar", "hesapno", "TR-1"), vakif = db->idOf("tarvbankalar", "hesapno", "TR-2");
    // Vakıf gets two movements (Y-1, C-2), Ziraat one (C-1).
    db->exec("INSERT INTO tarvbankahareket (bankaid, tarih, hareketturu, borcalacak, evrakno, tutar) VALUES "
             "(?, '2024-01-01', 'BTahsilat', 'borc', 'Y-1', 50), (?, '2024-01-02', 'BTediye', 'alacak', 'C-1', 50), "
             "(?, '2024-01-03', 'BTediye', 'alacak', 'C-2', 50)",
             {vakif, ziraat, vakif});
    // A customer's bank transfer to the first account is no movement of the account's own.
    db->exec("INSERT INTO tarvcarihareket (carihesapid, bankaid, hareketturu, evrakno) VALUES (1, ?, 'BTahsilat', 'H-1')",
             {ziraat});
    Tbankahesaphareketleri w;
    w.show();
    QCOMPARE(captions(w.accountGrid), (QStringList{"Banka Adı", "Açıklama", "Hesap No", "Şube Adı", "Bakiye"}));
    QCOMPARE(captions(w.movementGrid), (QStringList{"Açıklama", "Borç/Alacak", "Evrak No", "Tarih", "Tutar"}));
    // The first account, Ziraat, lists only C-1; the customer transfer H-1 is left out.
    QCOMPARE(shown(w.movementGrid, 2), QStringList{"C-1"});
    w.accountGrid->clickRow(1);
    QCOMPARE(shown(w.movementGrid, 2), (QStringList{"Y-1", "C-2"}));
    // The debit/credit value is shown as stored.
    QCOMPARE(shown(w.movementGrid, 1), (QStringList{"borc", "alacak"}));
    // Balances are shown with two decimals and a decimal comma: 100 becomes 100,00.
    QCOMPARE(shown(w.accountGrid, 4), (QStringList{"100,00", "200,00"}));
    QVERIFY(boxes->boxes.isEmpty());
  }
};

// QTEST_MAIN builds the application object and runs each private slot as a test.
QTEST_MAIN(TestViewers)
#include "tst_viewers.moc"
