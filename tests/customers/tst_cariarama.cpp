// The customer search panel, driven through the authorised persons window that carries it, and
// the windows that carry it through their base.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "accounts/tarvbankadanparacekme.h"
#include "accounts/tarvbankatahsilattediye.h"
#include "accounts/tarvbankayatirmacekme.h"
#include "accounts/tarvcarihesaphareketleri.h"
#include "accounts/tarvcarilistesi.h"
#include "accounts/tarvdigertahsilattediye.h"
#include "accounts/tarvtahsilattediye.h"
#include "boxrecorder.h"
#include "drive.h"
#include "customers/abonelikbaslatma.h"
#include "customers/aboneliksonlandirma.h"
#include "customers/musteriyetkilisitanimlama.h"
#include "customers/tarverisimradiusayarlari.h"
#include "customers/tarverisimsonladirma.h"
#include "invoicing/tarvfaturakesme.h"
#include "invoicing/tarvfaturakesmemal.h"
#include "stock/tarvyenistokhareketiunit.h"
#include "suitefixture.h"
#include "support/tarvdesteksonlandirma.h"
#include "support/tarvyenihatakaydi.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

// The ids of the customers a panel lists, in its order.
QList<qint64> listedIds(Cariarama *panel) {
  // The list is read in the panel's own row order, so the result also checks ordering; the id
  // column index is looked up once, and every row's value is read as a 64-bit id.
  QList<qint64> ids;
  Query *list = panel->list;
  const int id = list->fieldIndex("id");
  for (int r = 0; r < list->rowCount(); ++r)
    ids << list->rowValue(r, id).toLongLong();
  return ids;
}

// The windows built on CustomerWindow, by their class names.
std::unique_ptr<CustomerWindow> windowNamed(const QString &name) {
  if (name == "Tabonelikbaslatmaform") return std::make_unique<Tabonelikbaslatmaform>();
  if (name == "Taboneliksonlandirmaform") return std::make_unique<Taboneliksonlandirmaform>();
  if (name == "Tmusteriyetkilisitanimlama") return std::make_unique<Tmusteriyetkilisitanimlama>();
  if (name == "Terisimradiusayarlari") return std::make_unique<Terisimradiusayarlari>();
  if (name == "Terisimsonladirma") return std::make_unique<Terisimsonladirma>();
  if (name == "Tcaritahsilattediye") return std::make_unique<Tcaritahsilattediye>();
  if (name == "Tbankatahsilattediye") return std::make_unique<Tbankatahsilattediye>();
  if (name == "Tdigertahsilattediye") return std::make_unique<Tdigertahsilattediye>();
  if (name == "Tbankayaparayatirma") return std::make_unique<Tbankayaparayatirma>();
  if (name == "Tbankadanparacekme") return std::make_unique<Tbankadanparacekme>();
  if (name == "Tcarihesaphareketleri") return std::make_unique<Tcarihesaphareketleri>();
  if (name == "Tcarilistesi") return std::make_unique<Tcarilistesi>();
  if (name == "Tfaturakesmehizmet") return std::make_unique<Tfaturakesmehizmet>();
  if (name == "Tfaturakesmemal") return std::make_unique<Tfaturakesmemal>();
  if (name == "Tyenistokhareketi") return std::make_unique<Tyenistokhareketi>();
  if (name == "Tdesteksonlandirma") return std::make_unique<Tdesteksonlandirma>();
  if (name == "Tyenihatakaydi") return std::make_unique<Tyenihatakaydi>();
  // An unknown name gives nullptr, which theWindowsReachThePanelThroughTheirBase stops on at
  // QVERIFY(w), so a row added to its data table needs a matching branch here.
  return nullptr;
}

// Indexed by search mode 0 to 5: the exact SQL the panel's list must hold after a search in that
// mode. Mode 0 has no placeholder and ends in a semicolon while the others do not, so comparisons
// are character for character. Every statement caps the list with LIMIT 0,100.
const QString kStatements[6] = {
    "select * from tarvcustomers LIMIT 0,100;",
    "select * from tarvcustomers where adi like ? LIMIT 0,100",
    "select * from tarvcustomers where soyadi like ? LIMIT 0,100",
    "select * from tarvcustomers where unvani like ? LIMIT 0,100",
    "select * from tarvcustomers where tcno like ? LIMIT 0,100",
    "select * from tarvcustomers where verginumarasi like ? LIMIT 0,100",
};

} // namespace

// init and cleanup wrap every test slot in the fixture's setUp and tearDown, so each test starts
// from its own database and an empty box record.
class TestCariarama : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
  // The ids the six customers of addCustomers() got, in their order there.
  QList<qint64> customerIds;

  // The customers a panel lists, each by its place (1 to 6) in addCustomers(); 0 for another.
  QList<int> listed(Cariarama *panel) const {
    // An id missing from customerIds gives indexOf -1, so +1 turns it into place 0. For example, a
    // list holding the third customer and then the first gives {3, 1}.
    QList<int> places;
    for (const qint64 id : listedIds(panel))
      places << int(customerIds.indexOf(id) + 1);
    return places;
  }
  // The id of customer `place` (1 to 6) of addCustomers().
  qint64 customer(int place) const { return customerIds.value(place - 1, -1); }

  // Six customers.
  void addCustomers() {
    // A default QVariant is null, so the columns it fills are stored as NULL; the empty-text
    // search rows depend on exactly which columns are NULL here.
    const QVariant null;
    const QList<QVariantList> rows = {
        {"Ahmet", "Yılmaz", "Yılmaz Ltd", "11111111111", "1234567890"},
        {"Ayşe", "DAĞ", null, "22222222222", null},
        {"Mehmet", "IŞIK", "Işık Bilişim", "33333333333", "9876543210"},
        {"İsmail", "Öztürk", "%50 İndirim", null, "555_000"},
        {"Irmak", "O'Brien", "Back\\slash \"Co\"", "44444444444", "5559000"},
        {null, null, "Ara... Ajans", null, null},
    };
    // Cleared first so that places 1 to 6 refer only to the rows inserted by this call.
    customerIds.clear();
    for (const QVariantList &r : rows) {
      db->exec("INSERT INTO tarvcustomers (adi, soyadi, unvani, tcno, verginumarasi) VALUES (?, ?, ?, ?, ?)", r);
      // Read right after each insert, so customerIds keeps the same order as rows and place n maps
      // to the nth row.
      customerIds << db->lastInsertId();
    }
  }

private Q_SLOTS:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // Expected lists hold places from addCustomers(). With empty text, a row whose column is NULL is
  // never listed, because LIKE against NULL is never true. Mode 1 drops customer 6, mode 3 drops
  // customer 2, and mode 4 drops customers 4 and 6. Customer 2's unvani is also NULL, but mode 3
  // with "" still lists 1, 3, 4, 5 and 6 because only the title column is tested.
  void searchModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected"); // places in addCustomers()
    QTest::newRow("Filtre yok ignores the text") << 0 << "IŞIK" << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("first name") << 1 << "me" << QList<int>{1, 3};
    QTest::newRow("surname, ış finds IŞIK") << 2 << "ış" << QList<int>{3};
    QTest::newRow("surname, ğ finds DAĞ") << 2 << "ğ" << QList<int>{2};
    QTest::newRow("i finds İ") << 1 << "ism" << QList<int>{4};
    QTest::newRow("ı finds I") << 1 << "ırm" << QList<int>{5};
    QTest::newRow("i does not find I") << 1 << "irm" << QList<int>{};
    QTest::newRow("title") << 3 << "bilişim" << QList<int>{3};
    QTest::newRow("identity number") << 4 << "3333" << QList<int>{3};
    QTest::newRow("tax number") << 5 << "98765" << QList<int>{3};
    QTest::newRow("empty first name: not NULL") << 1 << "" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("empty title: not NULL") << 3 << "" << QList<int>{1, 3, 4, 5, 6};
    QTest::newRow("empty identity number: not NULL") << 4 << "" << QList<int>{1, 2, 3, 5};
    // "Yıl%Ltd" reaches "Yılmaz Ltd" only because % matches "maz ".
    QTest::newRow("% is a wildcard") << 3 << "Yıl%Ltd" << QList<int>{1};
    QTest::newRow("% standing for itself") << 3 << "%50" << QList<int>{4};
    // _ matches any single character, so "555_000" finds customer 4's "555_000" and also customer
    // 5's "5559000".
    QTest::newRow("_ is a wildcard") << 5 << "555_000" << QList<int>{4, 5};
    QTest::newRow("single quote") << 2 << "O'B" << QList<int>{5};
    QTest::newRow("double quotes") << 3 << "\"Co\"" << QList<int>{5};
    QTest::newRow("backslash") << 3 << "k\\s" << QList<int>{5};
    QTest::newRow("no match") << 2 << "Zeytin" << QList<int>{};
  }
  // Beyond the listed places, the box must keep the searched text, the SQL must be the one for the
  // mode, the current customer must be the first listed row (0 when nothing matches), and the grid
  // must show as many rows as the list holds, all without any message box.
  void searchModes() {
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    addCustomers();
    Tmusteriyetkilisitanimlama w;
    w.show();
    search(w.customerSearch, mode, text);
    QCOMPARE(w.customerSearch->searchBox->text(), text);
    QCOMPARE(listed(w.customerSearch), expected);
    QCOMPARE(w.customerSearch->list->sql(), kStatements[mode]);
    QCOMPARE(w.customerSearch->currentCustomerId(), expected.isEmpty() ? 0 : customer(expected.first()));
    QCOMPARE(w.customerSearch->customerGrid->model()->rowCount(), expected.size());
    QVERIFY(boxes->boxes.isEmpty());
  }

  // Rows with carriesPanel false expect no panel at all; their other columns are ignored.
  // Tyenihatakaydi is the only window that lays out its modes in a single column.
  void theWindowsReachThePanelThroughTheirBase_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("carriesPanel");
    QTest::addColumn<int>("modeColumns");  // 6: the modes in one row; 1: in one column
    QTest::addColumn<bool>("readOnlyList"); // or a query the window may make editable
    QTest::addColumn<bool>("startsOnFirstMode"); // the focus on "Filtre yok" when the window opens
    QTest::newRow("subscription start") << "Tabonelikbaslatmaform" << true << 6 << true << false;
    QTest::newRow("subscription end") << "Taboneliksonlandirmaform" << true << 6 << true << false;
    QTest::newRow("authorised persons") << "Tmusteriyetkilisitanimlama" << true << 6 << true << false;
    QTest::newRow("access creation") << "Terisimradiusayarlari" << true << 6 << true << true;
    QTest::newRow("access removal") << "Terisimsonladirma" << true << 6 << false << true;
    QTest::newRow("customer receipts and payments") << "Tcaritahsilattediye" << true << 6 << true << false;
    QTest::newRow("customer bank transfers") << "Tbankatahsilattediye" << true << 6 << true << false;
    QTest::newRow("other receipts: no customer") << "Tdigertahsilattediye" << false << 0 << false << false;
    QTest::newRow("bank deposit: no customer") << "Tbankayaparayatirma" << false << 0 << false << false;
    QTest::newRow("bank withdrawal: no customer") << "Tbankadanparacekme" << false << 0 << false << false;
    QTest::newRow("customer account movements") << "Tcarihesaphareketleri" << true << 6 << true << false;
    QTest::newRow("customer list") << "Tcarilistesi" << true << 6 << false << false;
    QTest::newRow("service invoice") << "Tfaturakesmehizmet" << true << 6 << true << true;
    QTest::newRow("goods invoice") << "Tfaturakesmemal" << true << 6 << true << true;
    QTest::newRow("new stock movement") << "Tyenistokhareketi" << true << 6 << false << false;
    QTest::newRow("support record end") << "Tdesteksonlandirma" << true << 6 << false << true;
    QTest::newRow("new support record") << "Tyenihatakaydi" << true << 1 << false << false;
  }
  void theWindowsReachThePanelThroughTheirBase() {
    QFETCH(QString, window);
    QFETCH(bool, carriesPanel);
    QFETCH(int, modeColumns);
    QFETCH(bool, readOnlyList);
    QFETCH(bool, startsOnFirstMode);
    addCustomers();
    std::unique_ptr<CustomerWindow> w = windowNamed(window);
    QVERIFY(w);
    w->show();
    // The window must be active before button(0)->hasFocus() is compared, otherwise focus reads
    // false on every row.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(boxes->boxes.isEmpty());
    // These windows must expose a null customerSearch and also have no Cariarama child anywhere,
    // so a panel cannot be created without being exposed through the base.
    if (!carriesPanel) {
      QVERIFY(!w->customerSearch);
      QVERIFY(!w->findChild<Cariarama *>());
      return;
    }
    Cariarama *panel = w->customerSearch;
    QVERIFY(panel);
    // The child named "cariarama" must be the same object the base exposes, not a second panel.
    QCOMPARE(w->findChild<Cariarama *>("cariarama"), panel);
    QCOMPARE(panel->list->objectName(), QStringLiteral("customers"));
    QCOMPARE(qobject_cast<ReadOnlyQuery *>(panel->list) != nullptr, readOnlyList);
    QCOMPARE(panel->searchModes->columns(), modeColumns);
    QCOMPARE(panel->searchModes->button(0)->hasFocus(), startsOnFirstMode);
    // The window opens unfiltered, so all six customers are listed before any search.
    QCOMPARE(listed(panel), (QList<int>{1, 2, 3, 4, 5, 6}));
    // Surname mode with "ış" matches only IŞIK, customer 3, which then becomes the current
    // customer.
    search(panel, 2, "ış");
    QCOMPARE(listed(panel), QList<int>{3});
    QCOMPARE(panel->currentCustomerId(), customer(3));
    QVERIFY(boxes->boxes.isEmpty());
  }

  // The box opens with the text "Ara..." in mode 0. Pressing Return without first clicking the box
  // searches that text itself, so in title mode it finds customer 6, "Ara... Ajans", and in
  // first-name mode it finds nothing, which leaves current id 0.
  void opensOnTheFirstCustomersAndSearchesAraBeforeAnyClick() {
    addCustomers();
    Tmusteriyetkilisitanimlama w;
    w.show();
    QCOMPARE(w.customerSearch->searchBox->text(), QStringLiteral("Ara..."));
    QCOMPARE(w.customerSearch->searchModes->itemIndex(), 0);
    QCOMPARE(listed(w.customerSearch), (QList<int>{1, 2, 3, 4, 5, 6}));
    w.customerSearch->searchModes->button(3)->click();
    QTest::keyClick(w.customerSearch->searchBox, Qt::Key_Return);
    QCOMPARE(listed(w.customerSearch), QList<int>{6});
    w.customerSearch->searchModes->button(1)->click();
    QTest::keyClick(w.customerSearch->searchBox, Qt::Key_Return);
    QCOMPARE(listed(w.customerSearch), QList<int>{});
    QCOMPARE(w.customerSearch->currentCustomerId(), 0);
  }

  // Clicking the box empties it, and choosing a mode without pressing Return does not requery: the
  // list stays at all six rows under statement 0 even though the box holds "Zeytin". A second
  // click empties the box again.
  void aClickEmptiesTheBoxAndAModeChangeAloneChangesNothing() {
    addCustomers();
    Tmusteriyetkilisitanimlama w;
    w.show();
    QTest::mouseClick(w.customerSearch->searchBox, Qt::LeftButton);
    QCOMPARE(w.customerSearch->searchBox->text(), QString());
    QTest::keyClicks(w.customerSearch->searchBox, "Zeytin");
    w.customerSearch->searchModes->button(2)->click();
    QCOMPARE(listedIds(w.customerSearch).size(), 6);
    QCOMPARE(w.customerSearch->list->sql(), kStatements[0]);
    QTest::mouseClick(w.customerSearch->searchBox, Qt::LeftButton);
    QCOMPARE(w.customerSearch->searchBox->text(), QString());
  }

  void moreThan100MatchesListExactly100() {
    // Inserts 150 customers whose first names begin with "Ali ", so both the unfiltered list and a
    // first-name search match more rows than LIMIT 0,100 lets through.
    db->exec("INSERT INTO tarvcustomers (adi) SELECT CONCAT('Ali ', seq) FROM seq_1_to_150");
    Tmusteriyetkilisitanimlama w;
    w.show();
    QCOMPARE(w.customerSearch->list->rowCount(), 100);
    search(w.customerSearch, 1, "Ali");
    QCOMPARE(w.customerSearch->list->rowCount(), 100);
  }

  void afterASearchTheCurrentCustomerIsTheFirstRow() {
    addCustomers();
    Tmusteriyetkilisitanimlama w;
    w.show();
    // Rows are counted from zero, so row 3 is the fourth customer.
    w.customerSearch->customerGrid->clickRow(3);
    QCOMPARE(w.customerSearch->currentCustomerId(), customer(4));
    // After the search, the list record, the current customer id and the grid's current row must
    // all move back to the first match, not stay on the row clicked before.
    search(w.customerSearch, 1, "me");
    QCOMPARE(w.customerSearch->list->recNo(), 0);
    QCOMPARE(w.customerSearch->currentCustomerId(), customer(1));
    QCOMPARE(w.customerSearch->customerGrid->currentIndex().row(), 0);
  }

  void enterInTheSearchBoxPressesNoDefaultButton() {
    addCustomers();
    Tmusteriyetkilisitanimlama w;
    // An Ok button named "defaultButton" is added to the window. Return in the plain line edit
    // presses it once, proving it acts as the default, and Return inside the search box must leave
    // the count at 1 and the window open.
    QPushButton *ok = makeBitBtn(&w, "defaultButton", BitBtnKind::Ok);
    int pressed = 0;
    connect(ok, &QPushButton::clicked, [&] { ++pressed; });
    auto *other = new QLineEdit(&w);
    w.show();
    QTest::keyClick(other, Qt::Key_Return); // elsewhere Enter does press it
    QCOMPARE(pressed, 1);
    search(w.customerSearch, 1, "me");
    QCOMPARE(pressed, 1);
    QCOMPARE(listed(w.customerSearch), (QList<int>{1, 3}));
    QVERIFY(w.isVisible());
  }

  void aFailedSearchLeavesTheListEmptyUntilOneSucceeds() {
    addCustomers();
    Tmusteriyetkilisitanimlama w;
    w.show();
    // Renaming the table makes the next search fail on the server.
    db->exec("RENAME TABLE tarvcustomers TO tarvcustomers_away");
    search(w.customerSearch, 1, "me");
    // The failure shows exactly one error box, deactivates the list, and clears both the grid and
    // the current id.
    QCOMPARE(boxes->textsOf(BoxKind::Error).size(), 1);
    QVERIFY(!w.customerSearch->list->active());
    QCOMPARE(w.customerSearch->customerGrid->model()->rowCount(), 0);
    QCOMPARE(w.customerSearch->currentCustomerId(), 0);
    db->exec("RENAME TABLE tarvcustomers_away TO tarvcustomers");
    // Return repeats the same mode and text once the table is back. The box count staying at 1
    // shows the successful search adds no message.
    QTest::keyClick(w.customerSearch->searchBox, Qt::Key_Return);
    QCOMPARE(listed(w.customerSearch), (QList<int>{1, 3}));
    QCOMPARE(boxes->boxes.size(), 1);
  }
};

QTEST_MAIN(TestCariarama)
#include "tst_cariarama.moc"
