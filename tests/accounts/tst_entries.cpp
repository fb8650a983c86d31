// The entry windows of cash and bank movements: customer and non-customer cash receipts and
// payments, customer bank transfers, deposits and withdrawals.
#include <QCalendarWidget>
#include <QtTest>

#include "accounts/tarvbankadanparacekme.h"
#include "accounts/tarvbankatahsilattediye.h"
#include "accounts/tarvbankayatirmacekme.h"
#include "accounts/tarvdigertahsilattediye.h"
#include "accounts/tarvtahsilattediye.h"
#include "boxrecorder.h"
#include "drive.h"
#include "frame/calendardialog.h"
#include "frame/clock.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;

namespace {

// One entry window and the controls every test drives, whichever window it is.
struct Entry {
  std::unique_ptr<Window> window;
  QString table;
  Table *movements = nullptr;
  DBNavigator *nav = nullptr;
  DateEdit *date = nullptr;
  DBComboBox *kind = nullptr;          // none where the window stamps the kind
  DBEdit *evrakno = nullptr;
  DBEdit *tutar = nullptr;
  DBMemo *aciklama = nullptr;
  DBLookupComboBox *account = nullptr; // none in the cash windows
  Cariarama *customers = nullptr;      // none where no customer is involved
  bool opensOnNewRow = true;
  QPushButton *closeButton = nullptr;
};

Entry makeEntry(const QString &name) {
  movemententry::MovementEntryForm *w = nullptr;
  QString table = "tarvcarihareket";
  bool opensOnNewRow = true;
  if (name == "cari") {
    w = new Tcaritahsilattediye;
  } else if (name == "diger") {
    w = new Tdigertahsilattediye;
    table = "tarvkasahareket";
  } else if (name == "havale") {
    w = new Tbankatahsilattediye;
  } else if (name == "yatirma") {
    w = new Tbankayaparayatirma;
    table = "tarvbankahareket";
    opensOnNewRow = false;
  } else if (name == "cekme") {
    w = new Tbankadanparacekme;
    table = "tarvbankahareket";
  }
  return Entry{std::unique_ptr<Window>(w), table, w->movements, w->navigator, w->dateBox, w->kindBox,
               w->documentNumber, w->amount, w->description, w->bankAccount, w->customerSearch, opensOnNewRow,
               w->closeButton};
}

// Starts a new row where the window does not open on one.
void startRow(Entry &e) {
  if (e.movements->state() != DataSetState::Insert)
    e.nav->click(NavButton::Insert);
}

const QStringList kMovementTables = {"tarvcarihareket", "tarvkasahareket", "tarvbankahareket"};

} // namespace

class TestEntries : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
  // The ids of the customers and the bank accounts init() writes.
  qint64 ahmet = 0, ayse = 0, mehmet = 0, ziraat = 0, vakif = 0;

  int count(const QString &table) { return db->scalar("SELECT COUNT(*) FROM " + table).toInt(); }

private Q_SLOTS:
  void init() {
    setUp();
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe'), ('Mehmet')");
    db->exec("INSERT INTO tarvbankalar (bankaadi, hesapno, sondurum) VALUES ('Ziraat', 'TR-1', 100), "
             "('Vakıf', 'TR-2', 200)");
    ahmet = db->idOf("tarvcustomers", "adi", "Ahmet");
    ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    mehmet = db->idOf("tarvcustomers", "adi", "Mehmet");
    ziraat = db->idOf("tarvbankalar", "hesapno", "TR-1");
    vakif = db->idOf("tarvbankalar", "hesapno", "TR-2");
  }
  void cleanup() { tearDown(); }

  // A window left open past midnight: with no day picked the box is empty, and each post stamps
  // the day the post is made, not the day the window opened.
  void anEmptyDateBoxStampsTheDayOfEachPost_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("cash receipt") << "cari";
    QTest::newRow("other cash receipt") << "diger";
    QTest::newRow("bank transfer") << "havale";
    QTest::newRow("deposit") << "yatirma";
    QTest::newRow("withdrawal") << "cekme";
  }
  void anEmptyDateBoxStampsTheDayOfEachPost() {
    QFETCH(QString, window);
    QDate day(2030, 1, 31);
    setTodayFunction([&day] { return day; });
    const auto restore = qScopeGuard([] { setTodayFunction({}); });
    Entry e = makeEntry(window);
    e.window->show();
    QVERIFY(!e.date->hasDate());
    QVERIFY(e.date->isBlank());
    const QString table = e.table;
    for (const char *amount : {"1", "2"}) {
      startRow(e);
      if (e.kind)
        QTest::keyClicks(e.kind->lineEdit(), "Tahsilat");
      QTest::keyClicks(e.tutar, amount);
      e.nav->click(NavButton::Post);
      QCOMPARE(e.movements->state(), DataSetState::Browse);
      day = day.addDays(1); // midnight passes
    }
    QCOMPARE(db->rows("SELECT tarih FROM " + table + " ORDER BY id"),
             (QList<QVariantList>{{QDate(2030, 1, 31)}, {QDate(2030, 2, 1)}}));
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
  }

  // Each window writes its own table only, with the kind and side its rule gives, the picked
  // date, the chosen customer and account, and the amount exactly as typed.
  void aPostStampsKindSideDateCustomerAndAccount_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typedKind"); // not typed where the window has no kind box
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("stored");
    QTest::newRow("cash receipt") << "cari" << "Tahsilat" << "12,50" << "Tahsilat" << "alacak" << "12.5000";
    QTest::newRow("cash payment") << "cari" << "Tediye" << "1234.5678" << "Tediye" << "borc" << "1234.5678";
    QTest::newRow("receipt in lower case") << "cari" << "tahsilat" << "1" << "tahsilat" << "borc" << "1.0000";
    QTest::newRow("receipt with a blank") << "cari" << "Tahsilat " << "1" << "Tahsilat " << "borc" << "1.0000";
    QTest::newRow("no kind") << "cari" << "" << "-0,0001" << "(null)" << "borc" << "-0.0001";
    QTest::newRow("other receipt") << "diger" << "Tahsilat" << "0,5" << "Tahsilat" << "alacak" << "0.5000";
    QTest::newRow("other payment") << "diger" << "Tediye" << "99999.9999" << "Tediye" << "borc" << "99999.9999";
    QTest::newRow("other, another kind") << "diger" << "Avans" << "7" << "Avans" << "borc" << "7.0000";
    QTest::newRow("transfer in") << "havale" << "BTahsilat" << "1234.5678" << "BTahsilat" << "alacak"
                                 << "1234.5678";
    QTest::newRow("transfer out") << "havale" << "BTediye" << "12,50" << "BTediye" << "borc" << "12.5000";
    QTest::newRow("transfer, cash kind") << "havale" << "Tahsilat" << "1" << "Tahsilat" << "borc" << "1.0000";
    QTest::newRow("transfer in lower case") << "havale" << "btahsilat" << "1" << "btahsilat" << "borc" << "1.0000";
    QTest::newRow("transfer, no kind") << "havale" << "" << "1" << "(null)" << "borc" << "1.0000";
    QTest::newRow("deposit") << "yatirma" << "" << "12,50" << "BTahsilat" << "borc" << "12.5000";
    QTest::newRow("withdrawal") << "cekme" << "" << "1234.5678" << "BTediye" << "alacak" << "1234.5678";
  }
  void aPostStampsKindSideDateCustomerAndAccount() {
    QFETCH(QString, window);
    QFETCH(QString, typedKind);
    QFETCH(QString, amount);
    QFETCH(QString, kind);
    QFETCH(QString, side);
    QFETCH(QString, stored);
    Entry e = makeEntry(window);
    e.window->show();
    startRow(e);
    e.date->setDate(QDate(2024, 2, 29));
    if (e.kind)
      QTest::keyClicks(e.kind->lineEdit(), typedKind);
    QTest::keyClicks(e.evrakno, "M-001");
    QTest::keyClicks(e.aciklama, "kira");
    QTest::keyClicks(e.tutar, amount);
    if (e.customers)
      e.customers->customerGrid->clickRow(1);
    if (e.account)
      e.account->chooseIndex(1);
    e.nav->click(NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('|')));
    QCOMPARE(e.movements->state(), DataSetState::Browse);

    for (const QString &t : kMovementTables)
      QCOMPARE(count(t), t == e.table ? 1 : 0);
    const QList<QVariantList> rows =
        db->rows("SELECT tarih, IFNULL(hareketturu, '(null)'), borcalacak, evrakno, aciklama, CAST(tutar AS CHAR) FROM " + e.table);
    QCOMPARE(rows, (QList<QVariantList>{{QDate(2024, 2, 29), kind, side, "M-001", "kira", stored}}));
    if (e.table == "tarvcarihareket") {
      const qint64 bank = e.account ? vakif : 0;
      QCOMPARE(db->rows("SELECT carihesapid, IFNULL(bankaid, 0), faturano IS NULL FROM tarvcarihareket"),
               (QList<QVariantList>{{ayse, bank, 1}}));
    } else if (e.table == "tarvbankahareket") {
      QCOMPARE(db->scalar("SELECT bankaid FROM tarvbankahareket").toLongLong(), vakif);
    }
    // Nothing changes the hand-typed balances.
    QCOMPARE(db->rows("SELECT CAST(sondurum AS CHAR) FROM tarvbankalar ORDER BY id"),
             (QList<QVariantList>{{"100.0000"}, {"200.0000"}}));
  }

  void aWindowOpensOnANewRowAndClosingWritesNothing_data() {
    QTest::addColumn<QString>("window");
    for (const char *w : {"cari", "diger", "havale", "yatirma", "cekme"})
      QTest::newRow(w) << QString(w);
  }
  void aWindowOpensOnANewRowAndClosingWritesNothing() {
    QFETCH(QString, window);
    for (const QString &t : kMovementTables)
      db->exec("INSERT INTO " + t + " (evrakno, tutar) VALUES ('eski', 5)");
    {
      Entry e = makeEntry(window);
      e.window->show();
      if (e.opensOnNewRow) {
        QCOMPARE(e.movements->state(), DataSetState::Insert);
        QCOMPARE(e.evrakno->text(), QString());
      } else {
        // The deposit window shows the first stored row, whatever its kind.
        QCOMPARE(e.movements->state(), DataSetState::Browse);
        QCOMPARE(e.evrakno->text(), QString("eski"));
        e.nav->click(NavButton::Insert);
      }
      QTest::keyClicks(e.evrakno, "yeni");
      QTest::keyClicks(e.tutar, "10");
      QVERIFY(e.movements->editing());
      e.closeButton->click();
      QVERIFY(!e.window->isVisible());
    }
    for (const QString &t : kMovementTables)
      QCOMPARE(db->rows("SELECT evrakno FROM " + t), (QList<QVariantList>{{"eski"}}));
    QVERIFY(boxes->boxes.isEmpty());
  }

  // An amount that is no number is refused by the database: the error box, and the row stays
  // in editing until it is put right.
  void aRefusedPostStaysInEditing_data() { aWindowOpensOnANewRowAndClosingWritesNothing_data(); }
  void aRefusedPostStaysInEditing() {
    QFETCH(QString, window);
    Entry e = makeEntry(window);
    e.window->show();
    startRow(e);
    QTest::keyClicks(e.evrakno, "E-7");
    QTest::keyClicks(e.tutar, "on iki");
    e.nav->click(NavButton::Post);
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(e.movements->state(), DataSetState::Insert);
    QCOMPARE(count(e.table), 0);
    e.tutar->clear();
    QTest::keyClicks(e.tutar, "12,00");
    e.nav->click(NavButton::Post);
    QCOMPARE(e.movements->state(), DataSetState::Browse);
    QCOMPARE(db->rows("SELECT evrakno, CAST(tutar AS CHAR) FROM " + e.table),
             (QList<QVariantList>{{"E-7", "12.0000"}}));
  }

  // A description longer than its column is refused at the post with the field, by the caption
  // the operator sees beside the memo, and its limit named, before the server sees it; the row
  // stays in editing with what was typed, and a shorter one then posts. A TEXT column's limit
  // is in bytes, which a Turkish letter takes two of.
  void aTooLongDescriptionIsRefusedInTurkish_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString over30 = QStringLiteral("Ekim ayı aidatı, iki aylık ödeme"); // 32 characters
    const QString carihareket = QStringLiteral("'Açıklama' alanı en çok 30 karakter alabilir; girilen metin 32 karakter.");
    const QString text = QStringLiteral("'Açıklama' alanı en çok 65535 bayt alabilir; girilen metin 65536 bayt.");
    QTest::newRow("cari") << "cari" << over30 << carihareket;
    QTest::newRow("havale") << "havale" << over30 << carihareket;
    QTest::newRow("diger, TEXT") << "diger" << QString(32768, QChar(u'ş')) << text;
    QTest::newRow("yatirma, TEXT") << "yatirma" << QString(32768, QChar(u'ş')) << text;
  }
  void aTooLongDescriptionIsRefusedInTurkish() {
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Entry e = makeEntry(window);
    e.window->show();
    startRow(e);
    QTest::keyClicks(e.evrakno, "E-7");
    QTest::keyClicks(e.tutar, "12,00");
    e.aciklama->setFocus();
    if (typed.size() < 100)
      testsupport::typeText(e.aciklama, typed);
    else
      e.aciklama->setPlainText(typed); // as a paste would
    e.nav->click(NavButton::Post);
    QCOMPARE(boxes->texts(), QStringList{message});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(e.movements->state(), DataSetState::Insert);
    QCOMPARE(e.aciklama->toPlainText(), typed);
    QCOMPARE(count(e.table), 0);
    boxes->clear();
    e.aciklama->setPlainText(QStringLiteral("Ekim ayı aidatı"));
    e.nav->click(NavButton::Post);
    QVERIFY2(!boxes->texts().contains(message), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(db->rows("SELECT evrakno, aciklama FROM " + e.table),
             (QList<QVariantList>{{"E-7", "Ekim ayı aidatı"}}));
  }

  // Typing into the date box is off in every receipt window, so the calendar is the only way in:
  // a date typed into it is the day the post stamps; one it refuses leaves the box empty, and
  // the post stamps the day it is made.
  void aDateTypedIntoTheCalendarIsTheDayPosted_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("stored");
    const QDate today(2030, 1, 31);
    for (const char *w : {"cari", "diger", "havale", "yatirma", "cekme"}) {
      const auto row = [&](const char *name) -> QTestData & {
        return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(w, name))) << QString(w);
      };
      row("31.01.2027") << "31.01.2027" << QDate(2027, 1, 31);
      row("05.01.2027") << "05.01.2027" << QDate(2027, 1, 5);
      row("no such day") << "31.02.2027" << today;
    }
  }
  void aDateTypedIntoTheCalendarIsTheDayPosted() {
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QDate, stored);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    setTodayFunction([] { return QDate(2030, 1, 31); });
    const auto restore = qScopeGuard([&] {
      setTodayFunction({});
      QLocale::setDefault(before);
    });
    Entry e = makeEntry(window);
    e.window->show();
    QVERIFY(QTest::qWaitForWindowActive(e.window.get()));
    startRow(e);
    QVERIFY(e.date->isReadOnly());
    e.date->setFocus();
    testsupport::typeAtFocus("01012029"); // typing into the box itself changes nothing
    QVERIFY(e.date->isBlank());
    QTest::keyClick(e.date, Qt::Key_F4);
    QPointer<CalendarDialog> calendar = e.date->calendarDialog();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->calendar()->hasFocus());
    testsupport::typeAtFocus(typed);
    testsupport::pressAtFocus(Qt::Key_Return);
    if (calendar && calendar->isVisible()) {
      QVERIFY(calendar->typing()); // refused, the text kept
      calendar->cancelButton()->click();
      QTRY_VERIFY(!calendar);
    }
    if (e.kind)
      QTest::keyClicks(e.kind->lineEdit(), "Tahsilat");
    QTest::keyClicks(e.tutar, "1");
    e.nav->click(NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(db->rows("SELECT tarih FROM " + e.table), (QList<QVariantList>{{stored}}));
  }

  // The amount box takes an amount typed the Turkish way and shows it so after the post; text
  // that is no amount is refused with a Turkish message before anything reaches the server.
  void anAmountTypedTheTurkishWay_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: refused
    QTest::addColumn<QString>("shown");
    QTest::newRow("grouped") << "1.234,56" << "1234.5600" << "1.234,56";
    QTest::newRow("ungrouped") << "1234,5" << "1234.5000" << "1.234,50";
    QTest::newRow("negative") << "-0,5" << "-0.5000" << "-0,50";
    QTest::newRow("four decimals") << "12,3456" << "12.3456" << "12,3456";
    QTest::newRow("american grouping") << "1,234.56" << "" << "";
    QTest::newRow("two commas") << "12,34,5" << "" << "";
    QTest::newRow("words") << "on iki" << "" << "";
  }
  void anAmountTypedTheTurkishWay() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Tcaritahsilattediye w;
    w.show();
    QTest::keyClicks(w.kindBox->lineEdit(), "Tahsilat");
    QTest::keyClicks(w.amount, typed);
    w.navigator->click(NavButton::Post);
    if (stored.isEmpty()) {
      QCOMPARE(boxes->texts(), QStringList{QStringLiteral("\"%1\" geçerli bir tutar değil").arg(typed)});
      QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
      QCOMPARE(w.movements->state(), DataSetState::Insert);
      QCOMPARE(count("tarvcarihareket"), 0);
      return;
    }
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('|')));
    QCOMPARE(db->scalar("SELECT CAST(tutar AS CHAR) FROM tarvcarihareket").toString(), stored);
    QCOMPARE(w.amount->text(), shown);
  }

  // After a post the window stays on the posted row: a further change updates that row and
  // stamps it again with the date box and the customer chosen now; no date means today.
  void aSecondPostUpdatesThePostedRowAndStampsItAgain() {
    Tcaritahsilattediye w;
    w.show();
    QTest::keyClicks(w.kindBox->lineEdit(), "Tediye");
    QTest::keyClicks(w.amount, "50");
    w.dateBox->setDate(QDate(2023, 12, 31));
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT carihesapid, tarih, borcalacak FROM tarvcarihareket"),
             (QList<QVariantList>{{ahmet, QDate(2023, 12, 31), "borc"}}));

    w.customerSearch->customerGrid->clickRow(2);
    w.dateBox->clearDate();
    w.kindBox->lineEdit()->selectAll();
    QTest::keyClicks(w.kindBox->lineEdit(), "Tahsilat");
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT carihesapid, tarih, hareketturu, borcalacak, CAST(tutar AS CHAR) FROM tarvcarihareket"),
             (QList<QVariantList>{{mehmet, QDate::currentDate(), "Tahsilat", "alacak", "50.0000"}}));

    // A search that finds nobody books the next movement to no customer.
    w.navigator->click(NavButton::Insert);
    w.customerSearch->searchModes->button(1)->click();
    QTest::mouseClick(w.customerSearch->searchBox, Qt::LeftButton);
    QTest::keyClicks(w.customerSearch->searchBox, "Zeynep");
    QTest::keyClick(w.customerSearch->searchBox, Qt::Key_Return);
    QCOMPARE(w.movements->state(), DataSetState::Insert);
    QTest::keyClicks(w.documentNumber, "yok");
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->scalar("SELECT carihesapid FROM tarvcarihareket WHERE evrakno = 'yok'").toInt(), 0);
    QCOMPARE(count("tarvcarihareket"), 2);
    QVERIFY(boxes->boxes.isEmpty());
  }

  // Cancel on the new row goes back to the first stored row of the whole table, an invoice
  // posting of another customer here; typing edits it and its post stamps it as a receipt.
  void cancelShowsTheFirstStoredRowWhichTypingEdits() {
    db->exec("INSERT INTO tarvcarihareket (tarih, carihesapid, hareketturu, borcalacak, tutar, faturano) "
             "VALUES ('2024-01-10', ?, 'Fatura', 'borc', 118, '41')",
             {ahmet});
    Tcaritahsilattediye w;
    w.show();
    w.navigator->click(NavButton::Cancel);
    QCOMPARE(w.movements->state(), DataSetState::Browse);
    QCOMPARE(w.kindBox->currentText(), QString("Fatura"));
    w.customerSearch->customerGrid->clickRow(1);
    w.dateBox->setDate(QDate(2024, 1, 11));
    w.kindBox->lineEdit()->selectAll();
    QTest::keyClicks(w.kindBox->lineEdit(), "Tahsilat");
    QCOMPARE(w.movements->state(), DataSetState::Edit);
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT tarih, carihesapid, hareketturu, borcalacak, faturano FROM tarvcarihareket"),
             (QList<QVariantList>{{QDate(2024, 1, 11), ayse, "Tahsilat", "alacak", "41"}}));
  }

  // The deposit window opens on the first stored row; Edit and Post make it a deposit. On an
  // empty table nothing can be typed before Insert.
  void theDepositWindowTurnsAnEditedRowIntoADeposit() {
    {
      Tbankayaparayatirma empty;
      empty.show();
      QCOMPARE(empty.movements->state(), DataSetState::Browse);
      QVERIFY(!empty.amount->isEnabled());
      QVERIFY(!empty.bankAccount->isEnabled());
      empty.navigator->click(NavButton::Insert);
      QVERIFY(empty.amount->isEnabled());
    }
    db->exec("INSERT INTO tarvbankahareket (bankaid, tarih, hareketturu, borcalacak, evrakno, tutar) VALUES "
             "(?, '2020-01-01', 'BTediye', 'alacak', 'C-1', 40), (?, '2020-01-02', 'BTediye', 'alacak', 'C-2', 60)",
             {ziraat, vakif});
    Tbankayaparayatirma w;
    w.show();
    QCOMPARE(w.documentNumber->text(), QString("C-1"));
    QCOMPARE(w.bankAccount->currentText(), QString("TR-1"));
    w.navigator->click(NavButton::Edit);
    w.dateBox->setDate(QDate(2024, 6, 1));
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT bankaid, tarih, hareketturu, borcalacak, evrakno FROM tarvbankahareket ORDER BY id"),
             (QList<QVariantList>{{ziraat, QDate(2024, 6, 1), "BTahsilat", "borc", "C-1"},
                                  {vakif, QDate(2020, 1, 2), "BTediye", "alacak", "C-2"}}));
    QVERIFY(boxes->boxes.isEmpty());
  }

  // In the withdrawal window, Cancel right after opening and Delete remove the first stored
  // row, whichever kind it is, after the confirmation.
  void theWithdrawalWindowDeletesTheShownRowAfterTheQuestion() {
    db->exec("INSERT INTO tarvbankahareket (hareketturu, evrakno) VALUES ('BTahsilat', 'Y-1'), ('BTediye', 'C-1')");
    Tbankadanparacekme w;
    w.show();
    w.navigator->click(NavButton::Cancel);
    boxes->answer(false);
    w.navigator->click(NavButton::Delete);
    QCOMPARE(count("tarvbankahareket"), 2);
    w.navigator->click(NavButton::Delete);
    QCOMPARE(boxes->texts(), (QStringList{"Delete record?", "Delete record?"}));
    QCOMPARE(db->rows("SELECT evrakno FROM tarvbankahareket"), (QList<QVariantList>{{"C-1"}}));
  }

  // A movement typed while a second operator deletes the customer or the bank account chosen:
  // the post is refused, nothing is written, and the row stays for the operator to correct.
  void aMovementForARowGoneIsRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("told"); // the start of the error box's text; empty: no box
    const QString customerGone =
        "Seçili müşteri, liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; hareket kaydedilmedi.";
    const QString accountGone =
        "Seçili banka hesabı, liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; hareket kaydedilmedi.";
    QTest::newRow("cash, untouched") << "cari" << "" << "";
    QTest::newRow("cash, customer deleted") << "cari" << "DELETE FROM tarvcustomers WHERE adi = 'Ayşe'" << customerGone;
    QTest::newRow("transfer, customer deleted") << "havale" << "DELETE FROM tarvcustomers WHERE adi = 'Ayşe'" << customerGone;
    QTest::newRow("transfer, account deleted") << "havale" << "DELETE FROM tarvbankalar WHERE hesapno = 'TR-2'" << accountGone;
    QTest::newRow("deposit, account deleted") << "yatirma" << "DELETE FROM tarvbankalar WHERE hesapno = 'TR-2'" << accountGone;
    QTest::newRow("other receipt, nothing to check") << "diger" << "DELETE FROM tarvcustomers WHERE adi = 'Ayşe'" << "";
  }
  void aMovementForARowGoneIsRefused() {
    QFETCH(QString, window);
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    Entry e = makeEntry(window);
    e.window->show();
    startRow(e);
    e.date->setDate(QDate(2024, 2, 29));
    QTest::keyClicks(e.tutar, "10");
    if (e.customers)
      e.customers->customerGrid->clickRow(1);
    if (e.account)
      e.account->chooseIndex(1);
    if (!meanwhile.isEmpty())
      QVERIFY_THROWS_NO_EXCEPTION(testsupport::asOtherOperator(db->name(), {meanwhile}));
    e.nav->click(NavButton::Post);
    if (told.isEmpty()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('|')));
      QCOMPARE(count(e.table), 1);
      return;
    }
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QVERIFY2(boxes->boxes[0].text.startsWith(told), qPrintable(boxes->boxes[0].text));
    QCOMPARE(e.movements->state(), DataSetState::Insert);
    QCOMPARE(count(e.table), 0);
  }
};

QTEST_MAIN(TestEntries)
#include "tst_entries.moc"
