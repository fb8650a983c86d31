// The customer card and the authorised persons window.
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "boxrecorder.h"
#include "drive.h"
#include "customers/musteriyetkilisitanimlama.h"
#include "customers/yenimusteri.h"
#include "frame/characters.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

// Returns the adi value of every row in the data set, in its row order.
QStringList personNames(DataSet *persons) {
  QStringList names;
  const int adi = persons->fieldIndex("adi");
  for (int r = 0; r < persons->rowCount(); ++r)
    names << persons->rowValue(r, adi).toString();
  return names;
}

} // namespace

class TestCustomers : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
private Q_SLOTS:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // A new card opens in Insert state. Posting it untouched stores one row whose every column after
  // the first is NULL, and the service number box shows that first column of the stored row.
  void aCardPostedEmptyInsertsOnlyAnId() {
    Tyenimusteri w;
    w.show();
    QCOMPARE(w.customers->state(), DataSetState::Insert);
    w.navigator->click(NavButton::Post);
    const QList<QVariantList> rows = db->rows("SELECT * FROM tarvcustomers");
    QCOMPARE(rows.size(), 1);
    for (int c = 1; c < rows[0].size(); ++c)
      QVERIFY2(rows[0][c].isNull(), qPrintable(QString::number(c)));
    QCOMPARE(w.serviceNumber->text(), rows[0][0].toString());
    QVERIFY(boxes->boxes.isEmpty());
  }

  void theCardStoresWhatIsTyped() {
    Tyenimusteri w;
    w.show();
    typeText(w.customerType->lineEdit(), "Bayi");
    typeText(w.firstName, "Şükrü");
    typeText(w.surname, "Işıkçı");
    typeText(w.companyTitle, "Işıkçı İletişim");
    // 255 characters are typed into the address but 250 are stored, so the address is cut at 250
    // characters.
    typeText(w.address, QString(255, QLatin1Char('a')));
    QTest::keyClicks(w.identityNumber, "12345678901");
    typeText(w.taxOffice, "Kadıköy");
    QTest::keyClicks(w.taxNumber, "1234567890");
    QTest::keyClicks(w.phone, "0216 555 00 00");
    QTest::keyClicks(w.email, "sukru@example.com");
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT musteritipi, adi, soyadi, unvani, adres, tcno, vergidairesi, verginumarasi, telefon, "
                      "eposta FROM tarvcustomers"),
             (QList<QVariantList>{{"Bayi", "Şükrü", "Işıkçı", "Işıkçı İletişim", QString(250, QLatin1Char('a')),
                                   "12345678901", "Kadıköy", "1234567890", "0216 555 00 00", "sukru@example.com"}}));
    QVERIFY(boxes->boxes.isEmpty());
  }

  // A pasted text that crosses a box's length limit is cut at a whole character: a cut in the
  // middle of an emoji keeps the text up to the character before it (the database would store
  // half of one as "?"). The address box counts characters as its column does, an emoji as one.
  void aPasteIsCutAtAWholeCharacter_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("stored");
    const QString emoji = QStringLiteral("😀");
    QTest::newRow("phone: the limit falls inside the emoji")
        << "phone" << "telefon" << QString(29, QLatin1Char('5')) + emoji + "1" << QString(29, QLatin1Char('5'));
    QTest::newRow("phone: the limit falls after it")
        << "phone" << "telefon" << QString(28, QLatin1Char('5')) + emoji + "12" << QString(28, QLatin1Char('5')) + emoji;
    QTest::newRow("first name: Turkish letters and an emoji")
        << "firstName" << "adi" << QString(49, QChar(u'ş')) + emoji << QString(49, QChar(u'ş'));
    QTest::newRow("address: one emoji is one character")
        << "address" << "adres" << QString(249, QLatin1Char('a')) + emoji + emoji
        << QString(249, QLatin1Char('a')) + emoji;
    QTest::newRow("address: 250 emoji fit")
        << "address" << "adres" << emoji.repeated(251) << emoji.repeated(250);
  }
  void aPasteIsCutAtAWholeCharacter() {
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, stored);
    Tyenimusteri w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A box name missing from the hash gives nullptr, which QVERIFY(target) stops on.
    QWidget *target = QHash<QString, QWidget *>{{"phone", w.phone}, {"firstName", w.firstName}, {"address", w.address}}
                          .value(box);
    QVERIFY(target);
    target->setFocus();
    QApplication::clipboard()->setText(pasted);
    // The paste goes through Ctrl+V into the focused box, so the cut is made while typing and is
    // visible in the field before posting.
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.customers->fieldByName(field).asString(), stored);
    w.navigator->click(NavButton::Post);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(db->scalar("SELECT " + field + " FROM tarvcustomers").toString(), stored);
    // CHAR_LENGTH on the stored value must equal characterCount(stored), so the database sees each
    // emoji as a single character and not as halves.
    QCOMPARE(db->scalar("SELECT CHAR_LENGTH(" + field + ") FROM tarvcustomers").toInt(), characterCount(stored));
  }

  // Tab in the address box moves on to the next box, Shift+Tab back; neither types a tab.
  void tabLeavesTheAddressBox() {
    Tyenimusteri w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.address->setFocus();
    typeText(w.address, "Moda Cad.");
    // Tab from the address must land on identityNumber, and Shift+Tab from there must come back,
    // with the address text unchanged.
    QTest::keyClick(w.address, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.identityNumber);
    QTest::keyClick(w.identityNumber, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.address);
    QCOMPARE(w.address->toPlainText(), QStringLiteral("Moda Cad."));
    // Enter still starts a new line.
    QTest::keyClick(w.address, Qt::Key_Return);
    typeText(w.address, "No 5");
    w.navigator->click(NavButton::Post);
    // The stored address holds the newline from Return and no tab character.
    QCOMPARE(db->scalar("SELECT adres FROM tarvcustomers").toString(), QStringLiteral("Moda Cad.\nNo 5"));
    QVERIFY(boxes->boxes.isEmpty());
  }

  void cancelOfANewCardShowsACustomerThatEditChanges() {
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Yılmaz'), ('Ayşe', 'Kaya')");
    Tyenimusteri w;
    w.show();
    QCOMPARE(w.firstName->text(), QString());
    // Cancel on the new, empty card falls back to the first stored customer, Ahmet; Edit then
    // changes that row only, leaving Ayşe's row as it was.
    w.navigator->click(NavButton::Cancel);
    QCOMPARE(w.firstName->text(), QStringLiteral("Ahmet"));
    w.navigator->click(NavButton::Edit);
    w.surname->clear();
    QTest::keyClicks(w.surname, "Kaplan");
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT adi, soyadi FROM tarvcustomers ORDER BY id"),
             (QList<QVariantList>{{"Ahmet", "Kaplan"}, {"Ayşe", "Kaya"}}));
  }

  // Ahmet has Ali and Efe, and Ayşe has Can. The persons list follows the current customer through
  // a click, a search that finds Mehmet (who has none), a mode-0 search that returns to Ahmet, and
  // a search with no match that leaves the persons grid empty.
  void personsFollowTheCurrentCustomer() {
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe'), ('Mehmet')");
    const qint64 ahmet = db->idOf("tarvcustomers", "adi", "Ahmet"), ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    db->exec("INSERT INTO tarvmusteriyetkili (carihesapid, adi) VALUES (?, 'Ali'), (?, 'Can'), (?, 'Efe')",
             {ahmet, ayse, ahmet});
    Tmusteriyetkilisitanimlama w;
    w.show();
    QCOMPARE(personNames(w.persons), (QStringList{"Ali", "Efe"}));
    w.customerSearch->customerGrid->clickRow(1);
    QCOMPARE(personNames(w.persons), QStringList{"Can"});
    search(w.customerSearch, 1, "Meh");
    QCOMPARE(personNames(w.persons), QStringList{});
    search(w.customerSearch, 0, "");
    QCOMPARE(personNames(w.persons), (QStringList{"Ali", "Efe"}));
    search(w.customerSearch, 1, "Zeytin");
    QCOMPARE(w.personsGrid->model()->rowCount(), 0);
  }

  void aNewPersonGetsTheCurrentCustomersId_data() {
    QTest::addColumn<bool>("bySearch");
    QTest::addColumn<QString>("customer");
    QTest::newRow("clicked") << false << "Ayşe";
    QTest::newRow("searched") << true << "Mehmet";
  }
  // The customer is chosen either by clicking row 1 (Ayşe) or by a first-name search for "Meh"
  // (Mehmet). Either way, the posted person must carry that customer's id.
  void aNewPersonGetsTheCurrentCustomersId() {
    QFETCH(bool, bySearch);
    QFETCH(QString, customer);
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe'), ('Mehmet')");
    Tmusteriyetkilisitanimlama w;
    w.show();
    if (bySearch)
      search(w.customerSearch, 1, "Meh");
    else
      w.customerSearch->customerGrid->clickRow(1);
    w.personsNavigator->click(NavButton::Insert);
    // Cell column 0 holds yetkisi and column 1 holds adi, matching the stored row compared below.
    typeIntoCell(w.personsGrid, 0, 0, QStringLiteral("Teknik-Genel"));
    typeIntoCell(w.personsGrid, 0, 1, QStringLiteral("Şule"));
    w.personsNavigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT carihesapid, yetkisi, adi FROM tarvmusteriyetkili"),
             (QList<QVariantList>{{db->idOf("tarvcustomers", "adi", customer), "Teknik-Genel", "Şule"}}));
    QVERIFY(boxes->boxes.isEmpty());
  }

  void aPersonBeingTypedIsSavedBeforeASearch() {
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe'), ('Mehmet')");
    Tmusteriyetkilisitanimlama w;
    w.show();
    w.customerSearch->customerGrid->clickRow(1);
    w.personsNavigator->click(NavButton::Insert);
    typeIntoCell(w.personsGrid, 0, 1, QStringLiteral("Can"));
    // The person typed for Ayşe is still unposted when the search runs. The search must store it
    // under Ayşe before Mehmet becomes current, after which Mehmet lists no persons.
    search(w.customerSearch, 1, "Meh");
    QCOMPARE(db->rows("SELECT carihesapid, adi FROM tarvmusteriyetkili"),
             (QList<QVariantList>{{db->idOf("tarvcustomers", "adi", "Ayşe"), "Can"}}));
    QCOMPARE(w.customerSearch->currentCustomerId(), db->idOf("tarvcustomers", "adi", "Mehmet"));
    QCOMPARE(w.persons->rowCount(), 0);
  }

  // The persons window is left open on Ayşe's person Can while a second operator deletes Ayşe,
  // or changes or deletes Can. A new person for Ayşe, a change of Can and Can's delete act only
  // on the rows shown: otherwise they are refused and the other operator's rows are untouched.
  void aPersonsWriteActsOnTheRowsShown_data() {
    QTest::addColumn<QString>("action");  // "new", "edit" or "delete"
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("told");    // a part of the box's text; empty: none but the confirmation
    QTest::addColumn<QList<QVariantList>>("persons"); // name and phone; every one is Ayşe's
    const QVariantList can{"Can", "111"};
    // The new person Şule has no phone typed, so that column is expected to be NULL.
    QTest::newRow("new, untouched") << "new" << "" << "" << QList<QVariantList>{can, {"Şule", QVariant()}};
    QTest::newRow("new, customer deleted")
        << "new" << "DELETE FROM tarvcustomers WHERE adi = 'Ayşe'"
        << "Seçili müşteri, liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; yetkili kaydedilmedi."
        << QList<QVariantList>{can};
    QTest::newRow("edit, person deleted") << "edit" << "DELETE FROM tarvmusteriyetkili WHERE adi = 'Can'"
                                          << "başka bir kullanıcı tarafından silinmiş" << QList<QVariantList>{};
    QTest::newRow("edit, phone changed") << "edit" << "UPDATE tarvmusteriyetkili SET telefon = '222' WHERE adi = 'Can'"
                                         << "başka bir kullanıcı tarafından değiştirilmiş"
                                         << QList<QVariantList>{{"Can", "222"}};
    QTest::newRow("delete, untouched") << "delete" << "" << "" << QList<QVariantList>{};
    QTest::newRow("delete, name changed") << "delete" << "UPDATE tarvmusteriyetkili SET adi = 'Cem' WHERE adi = 'Can'"
                                          << "değiştirilmiş; silinmedi" << QList<QVariantList>{{"Cem", "111"}};
    QTest::newRow("delete, already deleted") << "delete" << "DELETE FROM tarvmusteriyetkili WHERE adi = 'Can'"
                                             << "zaten silinmiş" << QList<QVariantList>{};
  }
  void aPersonsWriteActsOnTheRowsShown() {
    QFETCH(QString, action);
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    QFETCH(QList<QVariantList>, persons);
    db->exec("INSERT INTO tarvcustomers (adi) VALUES ('Ahmet'), ('Ayşe')");
    const qint64 ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    // Ayşe has one person, Can, with phone 111, and clicking row 1 shows Can before the other
    // operator acts.
    db->exec("INSERT INTO tarvmusteriyetkili (carihesapid, adi, telefon) VALUES (?, 'Can', '111')", {ayse});
    Tmusteriyetkilisitanimlama w;
    w.show();
    w.customerSearch->customerGrid->clickRow(1);
    QCOMPARE(personNames(w.persons), QStringList{"Can"});
    if (!meanwhile.isEmpty())
      QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), {meanwhile}));
    if (action == "new") {
      w.personsNavigator->click(NavButton::Insert);
      // Row 1 is the inserted row below Can, and column 1 is its name.
      typeIntoCell(w.personsGrid, 1, 1, QStringLiteral("Şule"));
      w.personsNavigator->click(NavButton::Post);
    } else if (action == "edit") {
      // Column 4 is the phone cell of Can's row. When no refusal is expected, the stored phone
      // becomes 999.
      typeIntoCell(w.personsGrid, 0, 4, QStringLiteral("999"));
      w.personsNavigator->click(NavButton::Post);
      if (told.isEmpty())
        persons = {{"Can", "999"}};
    } else {
      w.personsNavigator->click(NavButton::Delete); // confirmed
    }
    QStringList shown = boxes->texts();
    // A delete always raises its confirmation box first, so that box is dropped before counting
    // the others.
    if (action == "delete")
      shown.removeFirst(); // the confirmation
    // At most one message beyond the confirmation is expected, and it must contain the row's text
    // fragment.
    QCOMPARE(shown.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
      QVERIFY2(shown[0].contains(told), qPrintable(shown[0]));
    // Every expected person belongs to Ayşe, so her id is put in front to match the carihesapid
    // column.
    for (QVariantList &person : persons)
      person.prepend(ayse);
    QCOMPARE(withNulls(db->rows("SELECT carihesapid, adi, telefon FROM tarvmusteriyetkili ORDER BY id")), persons);
    // Only the rows whose statement deletes from tarvcustomers remove Ayşe; in every other row
    // both customers remain.
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvcustomers").toInt(), meanwhile.contains("tarvcustomers") ? 1 : 2);
  }
};

QTEST_MAIN(TestCustomers)
#include "tst_customers.moc"
