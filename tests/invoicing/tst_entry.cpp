// Invoice entry and save: line totals, the tax boxes, the rows the save writes (whole or not at
// all, one invoice per number), the failure reports of its steps, a commit whose answer is lost,
// the date typed into the calendar, a pasted description at its column's limit, a write
// conflict met once or twice.
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "commitproxy.h"
#include "drive.h"
#include "frame/calendardialog.h"
#include "frame/gridfinder.h"
#include "invoicing/tarvfaturakesme.h"
#include "invoicing/tarvfaturakesmemal.h"
#include "suitefixture.h"
#include "testdb.h"
#include "writeconflict.h"

using namespace frame;
using namespace testsupport;

namespace {

const QString kRaised = QStringLiteral(" error raised, with message : ");
const QString kSaved = QStringLiteral("Fatura kayıt edilmiştir");

QString numberTaken(qint64 number) {
  return QStringLiteral("%1 numaralı bir fatura zaten kayıtlı! Fatura kaydedilmedi; başka bir fatura no giriniz.")
      .arg(number);
}

// A line typed into the grid and posted with the navigator; a null name leaves the name
// column untouched, and `leaveName` is the key that leaves the name's cell.
void addLine(InvoiceEntryForm &w, const QString &name, const QString &quantity, const QString &price,
             Qt::Key leaveName = Qt::Key_Return) {
  DataSet *ds = w.invoiceLines;
  const int row = ds->state() == DataSetState::Insert ? ds->recNo() : ds->rowCount();
  if (!name.isNull())
    typeIntoCell(w.lineGrid, row, 0, name, leaveName);
  typeIntoCell(w.lineGrid, row, 1, quantity);
  typeIntoCell(w.lineGrid, row, 2, price);
  w.lineNavigator->click(NavButton::Post);
}

// Lines written as "name|quantity|price".
void addLines(InvoiceEntryForm &w, const QStringList &lines) {
  for (const QString &l : lines) {
    const QStringList p = l.split(QLatin1Char('|'));
    addLine(w, p[0].isEmpty() ? QString() : p[0], p[1], p[2]);
  }
}

// Shows the window with one line and the number 5 typed: ready to be saved. Where a date is
// given, the date box holds it and has the focus.
void showWithOneLine(InvoiceEntryForm &w, const QDate &date = QDate()) {
  w.show();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  addLine(w, "Internet", "1", "10");
  QTest::keyClicks(w.numberBox, "5");
  if (date.isValid()) {
    w.dateBox->setDate(date);
    w.dateBox->setFocus();
  }
}

// Shows the window with Ayşe's invoice 4 filled in, two lines (24,60 with its taxes): ready to be
// saved.
void fillInvoiceFour(InvoiceEntryForm &w) {
  w.show();
  w.customerSearch->customerGrid->clickRow(1);
  w.numberBox->setText("4");
  addLines(w, {"Internet|1|10", "Hosting|2|5"});
}

// Points the program's connections at `proxy`, started here; false (the test fails) where it
// cannot listen.
bool connectThrough(testsupport::CommitAnswerLoss &proxy) {
  QString error;
  if (!proxy.start(&error)) {
    QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return false;
  }
  tarvglobals::dbhost = proxy.params().address();
  return true;
}

QStringList boxTexts(const InvoiceEntryForm &w) {
  return {w.kdvBox->text(), w.oivBox->text(), w.linesTotalBox->text(), w.invoiceTotalBox->text()};
}

// Rows as "a|b|c", NULL written as "NULL" and dates as yyyy-MM-dd.
QStringList rowTexts(const QList<QVariantList> &rows) {
  QStringList r;
  for (const QVariantList &row : rows) {
    QStringList cells;
    for (const QVariant &v : row)
      cells << (v.isNull() ? QStringLiteral("NULL")
                           : v.metaType().id() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
    r << cells.join(QLatin1Char('|'));
  }
  return r;
}

std::unique_ptr<InvoiceEntryForm> makeWindow(const QString &kind) {
  if (kind == QLatin1String("emtia"))
    return std::make_unique<Tfaturakesmemal>();
  return std::make_unique<Tfaturakesmehizmet>();
}

} // namespace

class TestInvoiceEntry : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
  // The ids of the customers and the service types init() writes.
  qint64 ahmet = 0, ayse = 0, internet = 0, hosting = 0, destek = 0;

  // "customer|rest": a row text that starts with a customer's id.
  static QString of(qint64 customer, const QString &rest) { return QString::number(customer) + QLatin1Char('|') + rest; }

  QStringList invoiceRows() {
    return rowTexts(db->rows("SELECT tarih, carihesapid, faturano, hizmetid, stokid, adet, tutar, aciklama, turu "
                    "FROM tarvfaturalar ORDER BY id"));
  }
  QStringList invoiceKinds() {
    QStringList r;
    for (const QVariantList &row : db->rows("SELECT turu FROM tarvfaturalar ORDER BY id"))
      r << row[0].toString();
    return r;
  }
  int movements() { return db->scalar("SELECT COUNT(*) FROM tarvcarihareket").toInt(); }
  QStringList numbersHeld() {
    QStringList r;
    for (const QVariantList &row : db->rows("SELECT faturano FROM tarvfaturanolari ORDER BY faturano"))
      r << row[0].toString();
    return r;
  }

  // The save was reported and wrote the invoice and its posting on `day` (yyyy-MM-dd).
  void verifySavedOn(const QString &day) {
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    QCOMPARE(rowTexts(db->rows("SELECT DISTINCT tarih FROM tarvfaturalar")), QStringList{day});
    QCOMPARE(rowTexts(db->rows("SELECT tarih FROM tarvcarihareket")), QStringList{day});
  }

private Q_SLOTS:
  void init() {
    setUp();
    tarvglobals::kdvrate = 18;
    tarvglobals::oivrate = 5;
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Kaya'), ('Ayşe', 'Yılmaz')");
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi, hizmetbedeli) VALUES ('Internet', 99), ('Hosting', 50), "
             "('Destek', 10)");
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (5, 'Modem'), (9, 'Kablo')");
    ahmet = db->idOf("tarvcustomers", "adi", "Ahmet");
    ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    internet = db->idOf("tarvhizmetturleri", "hizmetadi", "Internet");
    hosting = db->idOf("tarvhizmetturleri", "hizmetadi", "Hosting");
    destek = db->idOf("tarvhizmetturleri", "hizmetadi", "Destek");
  }
  void cleanup() { tearDown(); }

  void theWindowsAsTheyOpen_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("service") << "hizmet" << "Hizmet Faturası Kesme" << QSize(960, 656)
                             << QStringList{"Hizmet Adı", "Adet", "Birim Fiyat", "Toplam"}
                             << QStringList{"Internet", "Hosting", "Destek"};
    QTest::newRow("goods") << "emtia" << "Emtia Faturası Kesme" << QSize(963, 652)
                           << QStringList{"Stok Adı", "Adet", "Fiyat", "Toplam"} << QStringList{"Modem", "Kablo"};
  }
  void theWindowsAsTheyOpen() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);
    auto w = makeWindow(kind);
    w->show();
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    QStringList shown;
    for (const GridColumn &c : w->lineGrid->columns())
      shown << c.caption;
    QCOMPARE(shown, titles);
    QCOMPARE(w->lineGrid->columns().at(0).pickList, names);
    QCOMPARE(w->dateBox->dateValue(), QDate::currentDate());
    QCOMPARE(w->dateBox->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    QVERIFY(w->taxes->checked(0) && w->taxes->checked(1));
    QCOMPARE(w->taxes->items(), (QStringList{"KDV", "ÖİV"}));
    QCOMPARE(w->invoiceLines->state(), DataSetState::Insert);
    QCOMPARE(boxTexts(*w), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(w->customerSearch->currentCustomerId(), ahmet);
    QVERIFY(boxes->boxes.isEmpty());
  }

  void totalsAfterEachPostedLine_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("kdv");
    QTest::addColumn<bool>("oiv");
    QTest::addColumn<int>("oivrate");
    QTest::addColumn<QStringList>("totals"); // line totals
    QTest::addColumn<QStringList>("shown");  // K.D.V., Ö.İ.V., Genel Toplam, Fatura Tutarı
    // 1.845 shows as 1.85 and 0.5125 as 0.51: the boxes round a half away from zero.
    QTest::newRow("10.25 at 18 and 5") << QStringList{"|1|10.25"} << true << true << 5
                                       << QStringList{"10.2500"} << QStringList{"1,85", "0,51", "10,25", "12,61"};
    QTest::newRow("3 x 12.3456") << QStringList{"|3|12.3456"} << true << true << 5 << QStringList{"37.0368"}
                                 << QStringList{"6,67", "1,85", "37,04", "45,56"};
    // 0.0275 x 18 % = 0.00495 gives 0.0050 (half to even), then 0.01 in the box (half away).
    QTest::newRow("line tax half to even, box half away")
        << QStringList{"|1|0.0275"} << true << true << 0 << QStringList{"0.0275"}
        << QStringList{"0,01", "0", "0,03", "0,04"};
    // VAT 1.98 + 0.0050 = 1.985 shows 1.99; ÖİV 0.55 + 0.0014 (0.001375) = 0.5514 shows 0.55.
    QTest::newRow("two lines") << QStringList{"|2|5,50", "|1|0.0275"} << true << true << 5
                               << QStringList{"11.0000", "0.0275"} << QStringList{"1,99", "0,55", "11,03", "13,57"};
    QTest::newRow("no VAT ticked") << QStringList{"|1|10.25"} << false << true << 5 << QStringList{"10.2500"}
                                   << QStringList{"0", "0,51", "10,25", "10,76"};
    QTest::newRow("no taxes") << QStringList{"|4|2.5"} << false << false << 5 << QStringList{"10.0000"}
                              << QStringList{"0", "0", "10,00", "10,00"};
    QTest::newRow("empty quantity") << QStringList{"||7"} << true << true << 5 << QStringList{"0.0000"}
                                    << QStringList{"0", "0", "0", "0"};
    QTest::newRow("price to four decimals, half to even")
        << QStringList{"|1|1.00005", "|1|1.00015"} << true << true << 5 << QStringList{"1.0000", "1.0002"}
        << QStringList{"0,36", "0,10", "2,00", "2,46"};
  }
  void totalsAfterEachPostedLine() {
    QFETCH(QStringList, lines);
    QFETCH(bool, kdv);
    QFETCH(bool, oiv);
    QFETCH(int, oivrate);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, shown);
    tarvglobals::oivrate = oivrate;
    Tfaturakesmehizmet w;
    w.show();
    w.taxes->setChecked(0, kdv);
    w.taxes->setChecked(1, oiv);
    addLines(w, lines);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QCOMPARE(column(w.invoiceLines, "toplam"), totals);
    QCOMPARE(boxTexts(w), shown);
    QCOMPARE(w.invoiceTotalBox->value(), w.oivBox->value() + w.linesTotalBox->value() + w.kdvBox->value());
    QCOMPARE(w.invoiceLines->recNo(), w.invoiceLines->rowCount() - 1);
  }

  void boxesChangeOnlyWhenALineIsPosted() {
    Tfaturakesmehizmet w;
    w.show();
    addLines(w, {"|1|10.25", "|2|1"});
    const QStringList before = boxTexts(w);
    QCOMPARE(before, (QStringList{"2,21", "0,61", "12,25", "15,07"}));
    w.taxes->setChecked(0, false);
    w.lineNavigator->click(NavButton::Delete); // confirmed by the recorder
    QCOMPARE(w.invoiceLines->rowCount(), 1);
    w.lineNavigator->click(NavButton::Refresh);
    QCOMPARE(w.invoiceLines->rowCount(), 1);
    QCOMPARE(boxTexts(w), before);
    // A typed line total is replaced by quantity x price; the untouched VAT item now counts.
    typeIntoCell(w.lineGrid, 0, 3, "999");
    w.lineNavigator->click(NavButton::Post);
    QCOMPARE(column(w.invoiceLines, "toplam"), QStringList{"10.2500"});
    QCOMPARE(boxTexts(w), (QStringList{"0", "0,51", "10,25", "10,76"}));
  }

  void theNameColumnMovesTheReferenceTable() {
    Tfaturakesmehizmet w;
    w.show();
    addLine(w, QString(), "1", "1");     // before any pick: the first row
    addLine(w, "Hosting", "1", "1");
    addLine(w, QString(), "1", "1");     // the row last made current
    addLine(w, "Destek", "1", "1");
    w.lineGrid->clickRow(1);             // a line that carries a name moves the table
    addLine(w, QString(), "1", "1");
    QStringList ids;
    for (const qint64 id : {internet, hosting, hosting, destek, hosting})
      ids << QString::number(id);
    QCOMPARE(column(w.invoiceLines, "hizmetid"), ids);
    QVERIFY(boxes->boxes.isEmpty());
  }

  // A line is saved with the id of a service or stock card; one that names none is refused at
  // its post and stays in editing, and the save cannot get past it.
  void aLineMustNameARealCard_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("emptyTable");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("no service types") << "hizmet" << true << "Internet"
                                      << "Tanımlı hizmet türü yok! Fatura satırı ancak tanımlı bir hizmet türü için "
                                         "girilebilir; önce hizmet türü tanımlayınız.";
    QTest::newRow("no stock cards, nameless line")
        << "emtia" << true << ""
        << "Tanımlı stok kartı yok! Fatura satırı ancak tanımlı bir stok kartı için girilebilir; önce stok kartı "
           "tanımlayınız.";
    QTest::newRow("unknown service") << "hizmet" << false << "Bilinmeyen"
                                     << "\"Bilinmeyen\" adlı bir hizmet türü yok! Satırın adını listeden seçiniz.";
    QTest::newRow("unknown stock card, case differs")
        << "emtia" << false << "modem" << "\"modem\" adlı bir stok kartı yok! Satırın adını listeden seçiniz.";
  }
  void aLineMustNameARealCard() {
    QFETCH(QString, kind);
    QFETCH(bool, emptyTable);
    QFETCH(QString, name);
    QFETCH(QString, message);
    if (emptyTable)
      db->exec(kind == "emtia" ? "DELETE FROM tarvstokkart" : "DELETE FROM tarvhizmetturleri");
    auto w = makeWindow(kind);
    w->show();
    w->numberBox->setText("8");
    // Tab leaves the name as typed (Enter would take the listed card of the same letters).
    addLine(*w, name.isEmpty() ? QString() : name, "2", "3", Qt::Key_Tab);
    QCOMPARE(boxes->texts(), QStringList{message});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(w->invoiceLines->state(), DataSetState::Insert);   // the line is kept to correct
    QCOMPARE(w->invoiceLines->rowCount(), 1);
    QCOMPARE(boxTexts(*w), (QStringList{"0", "0", "0", "0"}));
    boxes->clear();
    w->saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{message});
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 0);
    QCOMPARE(movements(), 0);
  }

  // An amount too large for the totals refuses its line, which stays in editing; the boxes
  // keep the totals of the lines held, and the save writes those or nothing.
  void anOverflowingLineIsRefused_data() {
    QTest::addColumn<QStringList>("held");      // lines posted first
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("invoice");       // the "Fatura Tutarı :" amount of the lines held
    QTest::newRow("the invoice total") << QStringList{} << "1" << "900000000000000" << "0";
    QTest::newRow("the sum of the lines")
        << QStringList{"Internet|1|500000000000000"} << "1" << "500000000000000" << "615000000000000";
    QTest::newRow("quantity times price") << QStringList{"Internet|2|1"} << "1000000" << "10000000000000" << "2.46";
  }
  void anOverflowingLineIsRefused() {
    QFETCH(QStringList, held);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, invoice);
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText("9");
    addLines(w, held);
    QVERIFY(boxes->boxes.isEmpty());
    addLine(w, "Hosting", quantity, price);
    QCOMPARE(boxes->boxes.size(), 1);
    QVERIFY2(boxes->boxes[0].text.startsWith("Tutar çok büyük"), qPrintable(boxes->boxes[0].text));
    QCOMPARE(w.invoiceLines->state(), DataSetState::Insert);
    QCOMPARE(w.invoiceLines->rowCount(), held.size() + 1);   // the held lines and the one in editing
    QCOMPARE(w.invoiceTotalBox->value(), *Amount::parse(invoice));

    // The save posts the line first, is refused with it and writes nothing.
    boxes->clear();
    w.saveButton->click();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 0);
    QCOMPARE(movements(), 0);

    // Corrected, the line is taken and the save writes the totals of the lines.
    boxes->clear();
    typeIntoCell(w.lineGrid, held.size(), 2, "1");
    typeIntoCell(w.lineGrid, held.size(), 1, "1");
    w.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    const QString total = w.invoiceTotalBox->value().toString(4);
    QVERIFY(w.invoiceTotalBox->value() > *Amount::parse(invoice));
    QCOMPARE(db->scalar("SELECT tutar FROM tarvfaturalar WHERE turu = 'fatura'").toString(), total);
    QCOMPARE(db->scalar("SELECT tutar FROM tarvcarihareket").toString(), total);
  }

  void saveWritesTheLinesTaxesHeaderAndPosting_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("service") << "hizmet";
    QTest::newRow("goods") << "emtia";
  }
  void saveWritesTheLinesTaxesHeaderAndPosting() {
    QFETCH(QString, kind);
    const bool goods = kind == QLatin1String("emtia");
    auto w = makeWindow(kind);
    w->show();
    w->customerSearch->customerGrid->clickRow(1);
    w->dateBox->setDate(QDate(2026, 3, 5));
    w->numberBox->setText("007");
    w->descriptionBox->setText("Kablo \"hızlı\", %50; 'tamam'");
    addLine(*w, goods ? "Kablo" : "Internet", "3", "12.3456");
    // The second line is still being typed when the button is pressed.
    typeIntoCell(w->lineGrid, 1, 0, goods ? "Modem" : "Hosting");
    typeIntoCell(w->lineGrid, 1, 1, "1");
    typeIntoCell(w->lineGrid, 1, 2, "10.25");
    w->saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    const QString id = goods ? "NULL|%1" : "%1|NULL";
    const QString day = "2026-03-05|";
    QCOMPARE(invoiceRows(), (QStringList{
                                day + of(ayse, "7|") + id.arg(goods ? 9 : internet) + "|3|12.3456|NULL|" + kind,
                                day + of(ayse, "7|") + id.arg(goods ? 5 : hosting) + "|1|10.2500|NULL|" + kind,
                                day + of(ayse, "7|NULL|NULL|NULL|8.5100|NULL|kdv"),
                                day + of(ayse, "7|NULL|NULL|NULL|2.3600|NULL|oiv"),
                                day + of(ayse, "7|NULL|NULL|NULL|58.1600|Kablo \"hızlı\", %50; 'tamam'|fatura"),
                            }));
    QCOMPARE(rowTexts(db->rows("SELECT carihesapid, faturano, faturanosayi, tarih, hareketturu, borcalacak, tutar, "
                               "aciklama, evrakno, bankaid FROM tarvcarihareket")),
             QStringList{of(ayse, "7|7|2026-03-05|Fatura|borc|58.1600|NULL|NULL|NULL")});
    QCOMPARE(boxTexts(*w), (QStringList{"8,51", "2,36", "47,29", "58,16"}));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvstokhareket").toInt(), 0);

    QCOMPARE(numbersHeld(), QStringList{"7"});

    // Pressing again is refused: number 7 is this invoice's now, and nothing more is written.
    boxes->clear();
    w->saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{numberTaken(7)});
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar WHERE faturano = 7").toInt(), 5);
    QCOMPARE(movements(), 1);
    QCOMPARE(numbersHeld(), QStringList{"7"});
  }

  // Two operators, each in a window of their own on a connection of its own, save under one
  // number: the later save is refused and writes nothing.
  void oneNumberHoldsOneInvoice_data() {
    QTest::addColumn<QString>("firstNumber");
    QTest::addColumn<QString>("secondNumber");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the same number") << "7" << "7" << true;
    QTest::newRow("typed with leading zeros") << "7" << "007" << true;
    QTest::newRow("another number") << "7" << "8" << false;
  }
  void oneNumberHoldsOneInvoice() {
    QFETCH(QString, firstNumber);
    QFETCH(QString, secondNumber);
    QFETCH(bool, refused);
    Tfaturakesmehizmet first;
    Tfaturakesmemal second;
    first.show();
    second.show();
    QVERIFY(first.connection->scalar("SELECT CONNECTION_ID()") != second.connection->scalar("SELECT CONNECTION_ID()"));
    first.customerSearch->customerGrid->clickRow(0);
    first.numberBox->setText(firstNumber);
    addLine(first, "Internet", "1", "10");
    second.customerSearch->customerGrid->clickRow(1);
    second.numberBox->setText(secondNumber);
    addLine(second, "Modem", "2", "5");
    first.saveButton->click();
    second.saveButton->click();
    if (refused) {
      QCOMPARE(boxes->texts(), (QStringList{kSaved, numberTaken(7)}));
      QCOMPARE(rowTexts(db->rows("SELECT DISTINCT carihesapid, faturano FROM tarvfaturalar")), QStringList{of(ahmet, "7")});
      QCOMPARE(rowTexts(db->rows("SELECT carihesapid, faturano FROM tarvcarihareket")), QStringList{of(ahmet, "7")});
      QCOMPARE(numbersHeld(), QStringList{"7"});
    } else {
      QCOMPARE(boxes->texts(), (QStringList{kSaved, kSaved}));
      QCOMPARE(rowTexts(db->rows("SELECT DISTINCT carihesapid, faturano FROM tarvfaturalar ORDER BY faturano")),
               (QStringList{of(ahmet, "7"), of(ayse, "8")}));
      QCOMPARE(movements(), 2);
      QCOMPARE(numbersHeld(), (QStringList{"7", "8"}));
    }
  }

  void theTaxRowsFollowTheTicksAtTheSave_data() {
    QTest::addColumn<bool>("kdvAtSave");
    QTest::addColumn<bool>("oivAtSave");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("total");
    QTest::newRow("both") << true << true << QStringList{"hizmet", "kdv", "oiv", "fatura"} << "12.6100";
    QTest::newRow("no VAT") << false << true << QStringList{"hizmet", "oiv", "fatura"} << "10.7600";
    QTest::newRow("none") << false << false << QStringList{"hizmet", "fatura"} << "10.2500";
  }
  void theTaxRowsFollowTheTicksAtTheSave() {
    QFETCH(bool, kdvAtSave);
    QFETCH(bool, oivAtSave);
    QFETCH(QStringList, kinds);
    QFETCH(QString, total);
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText("1");
    addLine(w, "Internet", "1", "10.25");
    w.taxes->setChecked(0, kdvAtSave);
    w.taxes->setChecked(1, oivAtSave);
    w.saveButton->click();
    QCOMPARE(invoiceKinds(), kinds);
    // The header and the posting carry the total of the lines with the taxes ticked at the save.
    QCOMPARE(db->scalar("SELECT tutar FROM tarvfaturalar WHERE turu = 'fatura'").toString(), total);
    QCOMPARE(db->scalar("SELECT tutar FROM tarvcarihareket").toString(), total);
    QCOMPARE(w.invoiceTotalBox->value().toString(4), total);
  }

  // A line deleted after the last post no longer counts in what the save writes.
  void theSaveWritesTheTotalsOfTheLinesHeld() {
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText("2");
    addLines(w, {"Internet|1|10.25", "Hosting|2|1"});
    w.lineNavigator->click(NavButton::Delete);
    QCOMPARE(w.invoiceTotalBox->value().toString(4), QStringLiteral("15.0700"));   // as last computed
    w.saveButton->click();
    QCOMPARE(boxes->texts(), (QStringList{"Delete record?", kSaved}));
    QCOMPARE(invoiceKinds(), (QStringList{"hizmet", "kdv", "oiv", "fatura"}));
    QCOMPARE(db->scalar("SELECT tutar FROM tarvfaturalar WHERE turu = 'fatura'").toString(), "12.6100");
    QCOMPARE(db->scalar("SELECT tutar FROM tarvcarihareket").toString(), "12.6100");
  }

  void aSaveWithoutLinesIsRefused() {
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText("3");
    w.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{"Faturada satır yok! Kaydetmeden önce en az bir satır giriniz."});
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 0);
    QCOMPARE(movements(), 0);
  }

  void aSaveWithoutCustomers() {
    db->exec("DELETE FROM tarvcustomers");
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText("3");
    addLine(w, "Internet", "1", "10");
    w.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    QCOMPARE(rowTexts(db->rows("SELECT carihesapid, turu FROM tarvfaturalar ORDER BY id")),
             (QStringList{"0|hizmet", "0|kdv", "0|oiv", "0|fatura"}));
    QCOMPARE(db->scalar("SELECT carihesapid FROM tarvcarihareket").toInt(), 0);
  }

  void refusedBeforeAnythingIsWritten_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("clearDate");
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("empty number") << "" << true << true << QStringList{"Fatura no alanı boş olmaz!"};
    QTest::newRow("empty date") << "5" << true << true << QStringList{"Tarih alanı boş olmaz!"};
    QTest::newRow("number not whole, with lines")
        << "7a" << false << true
        << QStringList{"EConvertError" + kRaised + "'7a' is not a valid integer value", "Fatura Bilgleri yazılamadı!!!"};
    QTest::newRow("no lines") << "12" << false << false
                              << QStringList{"Faturada satır yok! Kaydetmeden önce en az bir satır giriniz."};
  }
  void refusedBeforeAnythingIsWritten() {
    QFETCH(QString, number);
    QFETCH(bool, clearDate);
    QFETCH(bool, withLine);
    QFETCH(QStringList, shown);
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText(number);
    if (clearDate)
      w.dateBox->clearDate();
    if (withLine)
      addLine(w, "Internet", "1", "10");
    w.saveButton->click();
    QCOMPARE(boxes->texts(), shown);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 0);
    QCOMPARE(movements(), 0);
  }

  // The operator empties the date box from the keyboard (select all, Delete): it shows empty and
  // the save stops with its message, writing nothing.
  void aDateBoxEmptiedByTheOperatorStopsTheSave_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("service") << "hizmet";
    QTest::newRow("goods") << "emtia";
  }
  void aDateBoxEmptiedByTheOperatorStopsTheSave() {
    QFETCH(QString, kind);
    auto w = makeWindow(kind);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    addLine(*w, QString(), "1", "10");
    QTest::keyClicks(w->numberBox, "5");
    w->dateBox->setFocus();
    QTest::keyClick(w->dateBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->dateBox, Qt::Key_Delete);
    QVERIFY(w->dateBox->isBlank());
    QCOMPARE(w->dateBox->displayText(), QStringLiteral("__/__/____"));
    QTest::mouseClick(w->saveButton, Qt::LeftButton);
    QCOMPARE(boxes->texts(), QStringList{"Tarih alanı boş olmaz!"});
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 0);
    QCOMPARE(movements(), 0);
  }

  // The date box takes each digit where it is typed and keeps it as typed, also when the focus
  // leaves it; the save writes a whole date of the calendar and refuses any other, naming it,
  // before anything is written.
  void theDateBoxKeepsWhatIsTyped_data() {
    QTest::addColumn<QString>("keys"); // pressed in a box holding 16/12/2026
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved"); // the invoice's date, or empty where the save refuses
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("digitsRefused"); // typed with no place left, each with a beep
    const QString notADate = QStringLiteral(" geçerli bir tarih değil! Fatura tarihini düzeltiniz.");
    const QString empty = QStringLiteral("Tarih alanı boş olmaz!");
    QTest::newRow("over a selection") << "A15122026" << "15/12/2026" << "2026-12-15" << "" << 0;
    QTest::newRow("slashes typed too") << "A15/12/2026" << "15/12/2026" << "2026-12-15" << "" << 0;
    QTest::newRow("letters take no place") << "A1x5a122026" << "15/12/2026" << "2026-12-15" << "" << 0;
    QTest::newRow("a leap day") << "A29022028" << "29/02/2028" << "2028-02-29" << "" << 0;
    QTest::newRow("the year backspaced and retyped") << "E<<<<2027" << "16/12/2027" << "2027-12-16" << "" << 0;
    QTest::newRow("every place backspaced, a date typed")
        << "E<<<<<<<<31012027" << "31/01/2027" << "2027-01-31" << "" << 0;
    // Four places take four digits: a whole date typed where the year was fills the year, and
    // the four digits past the box's end are refused aloud.
    QTest::newRow("a whole date typed into the emptied year")
        << "E<<<<31022026" << "16/12/3102" << "3102-12-16" << "" << 4;
    QTest::newRow("a place emptied with Delete and retyped") << "H>2" << "26/12/2026" << "2026-12-26" << "" << 0;
    QTest::newRow("arrow keys step nothing") << "H^^vE^" << "16/12/2026" << "2026-12-16" << "" << 0;
    QTest::newRow("day 31, then month 02") << "H3102" << "31/02/2026" << "" << "31/02/2026" + notADate << 0;
    QTest::newRow("a day of no month") << "A32012026" << "32/01/2026" << "" << "32/01/2026" + notADate << 0;
    QTest::newRow("no 29 February in 2027") << "A29022027" << "29/02/2027" << "" << "29/02/2027" + notADate << 0;
    QTest::newRow("typed in part") << "A1512" << "15/12/____" << "" << "15/12/____" + notADate << 0;
    QTest::newRow("a place emptied") << "H>" << "_6/12/2026" << "" << "_6/12/2026" + notADate << 0;
    QTest::newRow("emptied with select all and Backspace") << "A<" << "__/__/____" << "" << empty << 0;
    QTest::newRow("emptied place by place") << "E<<<<<<<<" << "__/__/____" << "" << empty << 0;
  }
  void theDateBoxKeepsWhatIsTyped() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    QFETCH(QString, refusal);
    QFETCH(int, digitsRefused);
    Tfaturakesmehizmet w;
    showWithOneLine(w, QDate(2026, 12, 16));
    if (QTest::currentTestFailed())
      return;
    QSignalSpy refused(w.dateBox, &DateEdit::digitRefused);
    pressKeys(w.dateBox, keys);
    QCOMPARE(w.dateBox->displayText(), shown);
    QCOMPARE(refused.count(), digitsRefused);
    QTest::mouseClick(w.saveButton, Qt::LeftButton);
    QCOMPARE(w.dateBox->displayText(), shown);
    if (refusal.isEmpty()) {
      verifySavedOn(saved);
    } else {
      QCOMPARE(boxes->texts(), QStringList{refusal});
      QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 0);
      QCOMPARE(movements(), 0);
    }
  }

  // A date typed into the date box's calendar is the day the save writes; a text the calendar
  // refuses leaves the box's day, and the save writes that one.
  void aDateTypedIntoTheCalendarIsTheDaySaved_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("31/01/2027") << "31/01/2027" << "2027-01-31";
    QTest::newRow("05/01/2027") << "05/01/2027" << "2027-01-05";
    QTest::newRow("no such day") << "31/02/2027" << "2026-12-16";
    QTest::newRow("typed in part") << "0501" << "2026-12-16";
  }
  void aDateTypedIntoTheCalendarIsTheDaySaved() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Tfaturakesmehizmet w;
    showWithOneLine(w, QDate(2026, 12, 16));
    if (QTest::currentTestFailed())
      return;
    QTest::keyClick(w.dateBox, Qt::Key_F4);
    QPointer<CalendarDialog> calendar = w.dateBox->calendarDialog();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->calendar()->hasFocus());
    typeAtFocus(typed);
    pressAtFocus(Qt::Key_Return);
    if (calendar && calendar->isVisible()) {
      // Refused: the operator gives up, dropping the typing and then the calendar.
      pressAtFocus(Qt::Key_Escape);
      pressAtFocus(Qt::Key_Escape);
      QTRY_VERIFY(!calendar);
    }
    QCOMPARE(w.dateBox->date(), QDate::fromString(saved, Qt::ISODate));
    QTest::mouseClick(w.saveButton, Qt::LeftButton);
    verifySavedOn(saved);
  }

  // The description box holds what its TEXT column holds, 65,535 bytes of UTF-8, rather than
  // Qt's 32,767 UTF-16 units: a paste beyond that is cut at a whole character, never in the
  // middle of an emoji, and the save stores what the box shows.
  void aPastedDescriptionIsCutAtItsColumnsLimit_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("40,000 characters") << QString(40000, u'x') << QString(40000, u'x');
    QTest::newRow("an emoji across 32,767 units") << QString(32766, u'a') + emoji + "b"
                                                  << QString(32766, u'a') + emoji + "b";
    QTest::newRow("an emoji filling the last bytes") << QString(65531, u'a') + emoji << QString(65531, u'a') + emoji;
    QTest::newRow("an emoji one byte over") << QString(65532, u'a') + emoji + "b" << QString(65532, u'a');
    QTest::newRow("Turkish letters over") << QString(32768, u'ş') << QString(32767, u'ş');
  }
  void aPastedDescriptionIsCutAtItsColumnsLimit() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    Tfaturakesmehizmet w;
    showWithOneLine(w);
    if (QTest::currentTestFailed())
      return;
    QApplication::clipboard()->setText(pasted);
    w.descriptionBox->setFocus();
    QTest::keyClick(w.descriptionBox, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.descriptionBox->text().size(), kept.size());
    QCOMPARE(w.descriptionBox->text(), kept);
    QTest::mouseClick(w.saveButton, Qt::LeftButton);
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    const QString stored = db->scalar("SELECT aciklama FROM tarvfaturalar WHERE turu = 'fatura'").toString();
    QCOMPARE(stored.size(), kept.size());
    QCOMPARE(stored, kept);
    QVERIFY(!stored.contains(u'?'));
  }

  // A new line that was never typed into is dropped as soon as the focus leaves the lines grid;
  // a line typed into stays, and focus moving inside the grid keeps the new line.
  void anUntouchedNewLineIsDroppedWhenTheGridIsLeft() {
    Tfaturakesmehizmet w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    addLine(w, "Internet", "2", "10");
    w.lineNavigator->click(NavButton::Insert);
    QCOMPARE(w.invoiceLines->state(), DataSetState::Insert);
    QCOMPARE(w.invoiceLines->rowCount(), 2);
    w.lineGrid->setFocus();
    const QModelIndex newCell = w.lineGrid->model()->index(1, 1);
    w.lineGrid->setCurrentIndex(newCell);
    w.lineGrid->edit(newCell); // the cell editor takes the focus: still inside the grid
    QTRY_VERIFY(w.lineGrid->isAncestorOf(QApplication::focusWidget()));
    QApplication::processEvents();
    QCOMPARE(w.invoiceLines->state(), DataSetState::Insert);
    QTest::mouseClick(w.descriptionBox, Qt::LeftButton);
    QTRY_COMPARE(w.invoiceLines->state(), DataSetState::Browse);
    QCOMPARE(w.invoiceLines->rowCount(), 1);
    QCOMPARE(w.invoiceLines->fieldByName("hizmetadi").asString(), QStringLiteral("Internet"));

    // A new line with a quantity typed stays in editing when the grid is left.
    w.lineNavigator->click(NavButton::Insert);
    w.lineGrid->setFocus();
    typeIntoCell(w.lineGrid, 1, 1, "3");
    QTest::mouseClick(w.descriptionBox, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(w.invoiceLines->state(), DataSetState::Insert);
    QCOMPARE(w.invoiceLines->rowCount(), 2);
    QVERIFY(boxes->boxes.isEmpty());
  }

  // With a new line pending, one click on a cell of another line and typing edit that cell.
  void typingRightAfterAClickEditsTheClickedLine() {
    Tfaturakesmehizmet w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    addLine(w, "Internet", "2", "10");
    addLine(w, "Hosting", "1", "50");
    w.lineNavigator->click(NavButton::Insert);
    const QRect r = w.lineGrid->visualRect(w.lineGrid->model()->index(0, 1));
    QTest::mouseClick(w.lineGrid->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(w.invoiceLines->recNo(), 0);
    QTest::keyClick(QApplication::focusWidget(), '7'); // to the widget with the focus, as a keyboard's keys go
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(w.invoiceLines->state(), DataSetState::Edit);
    w.lineNavigator->click(NavButton::Post);
    QCOMPARE(column(w.invoiceLines, "adet"), (QStringList{"7", "1"}));
    QCOMPARE(column(w.invoiceLines, "hizmetadi"), (QStringList{"Internet", "Hosting"}));
  }

  // After the navigator's Insert the new line's name cell has the focus: F4 opens its drop-down
  // at the first press, a name is picked with the keys, Tab goes on to the quantity and the
  // price, and the save writes the line with the picked card.
  void aNewLineIsTypedFromTheKeyboard_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("picked");    // the second name of the drop-down
    QTest::addColumn<QStringList>("lines"); // the card's name|adet|tutar (the price) of the saved line rows
    QTest::newRow("service") << "hizmet" << "Hosting" << QStringList{"Internet|2|5.0000", "Hosting|3|12.5000"};
    QTest::newRow("goods") << "emtia" << "Kablo" << QStringList{"Modem|2|5.0000", "Kablo|3|12.5000"};
  }
  void aNewLineIsTypedFromTheKeyboard() {
    QFETCH(QString, kind);
    QFETCH(QString, picked);
    QFETCH(QStringList, lines);
    auto w = makeWindow(kind);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->numberBox->setText("21");
    addLine(*w, kind == QLatin1String("emtia") ? "Modem" : "Internet", "2", "5");
    QTest::mouseClick(w->lineNavigator->button(NavButton::Insert), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w->lineGrid);
    QCOMPARE(w->lineGrid->currentIndex(), w->lineGrid->model()->index(1, 0));
    testsupport::pressAtFocus(Qt::Key_F4);
    auto *box = qobject_cast<QComboBox *>(openEditor(w->lineGrid));
    QVERIFY(box);
    QTRY_VERIFY(box->view()->isVisible());    // at the first press
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(box->currentText(), picked);
    testsupport::pressAtFocus(Qt::Key_Tab);
    testsupport::typeAtFocus("3");
    testsupport::pressAtFocus(Qt::Key_Tab);
    testsupport::typeAtFocus("12,5");
    QTest::mouseClick(w->saveButton, Qt::LeftButton);
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    // The card each line names, read by the id the line holds.
    const QString card = kind == QLatin1String("emtia")
                             ? "(SELECT urunadi FROM tarvstokkart c WHERE c.id = f.stokid)"
                             : "(SELECT hizmetadi FROM tarvhizmetturleri c WHERE c.id = f.hizmetid)";
    QCOMPARE(rowTexts(db->rows(QStringLiteral("SELECT %1, adet, tutar FROM tarvfaturalar f WHERE turu = ? ORDER BY id")
                                   .arg(card),
                               {kind})),
             lines);
  }

  // The name drop-down's rows and the cell editor are as tall as the font's full height and the
  // style's margins, so that the dots of İ, Ü and Ö show.
  void theNameDropDownShowsTurkishCapitalsWhole() {
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi) VALUES ('Kurulum Ücreti'), ('İnternet Ödemesi')");
    Tfaturakesmehizmet w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.lineNavigator->button(NavButton::Insert), Qt::LeftButton);
    testsupport::pressAtFocus(Qt::Key_F4);
    auto *box = qobject_cast<QComboBox *>(openEditor(w.lineGrid));
    QVERIFY(box);
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), 5);
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, list);
    const int needed = QFontMetrics(list->font()).height() + 2 * margin;
    // The lowest row, once the list has laid its rows out.
    const auto lowestRow = [&] {
      QString name;
      int height = INT_MAX;
      for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex i = list->model()->index(r, 0);
        if (list->visualRect(i).height() < height) {
          height = list->visualRect(i).height();
          name = i.data().toString();
        }
      }
      return std::pair(height, name);
    };
    QTRY_VERIFY2(lowestRow().first >= needed, qPrintable(QStringLiteral("\"%1\": %2 px, %3 needed")
                                                            .arg(lowestRow().second)
                                                            .arg(lowestRow().first)
                                                            .arg(needed)));
    const int editorNeeded = QFontMetrics(box->font()).height() + 2 * margin;
    QVERIFY2(box->height() >= editorNeeded, qPrintable(QStringLiteral("editor %1 px, %2 needed")
                                                           .arg(box->height())
                                                           .arg(editorNeeded)));
    QVERIFY(list->window()->grab().save(QDir::temp().filePath("tarvolo-name-dropdown.png")));
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentText(), QStringLiteral("Kurulum Ücreti"));
    QVERIFY(w.lineGrid->grab().save(QDir::temp().filePath("tarvolo-name-cell.png")));
  }

  // The lines grid's find dialog searches the lines held in memory.
  void theLinesGridFindsALine() {
    Tfaturakesmehizmet w;
    w.show();
    addLines(w, {"Internet|2|10", "Hosting|1|50", "Destek|3|7"});
    w.lineGrid->setFocus();
    QTest::keyClick(w.lineGrid, Qt::Key_F, Qt::ControlModifier);
    FindDialog *finder = w.lineGrid->findDialog();
    QVERIFY(finder);
    finder->textBox->setText("DES");
    finder->fromTopBox->setChecked(true);
    finder->nextButton->click();
    QCOMPARE(w.invoiceLines->recNo(), 2);
    finder->textBox->setText("hosting");
    finder->nextButton->click();
    QCOMPARE(boxes->texts(), QStringList{"Aranan değere uyan başka kayıt bulunamadı."});
    finder->fromTopBox->setChecked(true);
    finder->nextButton->click();
    QCOMPARE(w.invoiceLines->recNo(), 1);
  }

  // A step refused by the server leaves nothing of the invoice; pressing the button again once
  // the fault is gone writes the invoice once, whole.
  void aFailedStepLeavesNothingAndTheSaveAgainWritesItOnce_data() {
    QTest::addColumn<QString>("window");    // turu of the window's line rows
    QTest::addColumn<QString>("table");     // the table whose insert a trigger refuses
    QTest::addColumn<QString>("refused");   // the turu refused there; empty: every row
    QTest::addColumn<QString>("sentence");  // empty: the error's box alone
    const QString lines = QStringLiteral("Fatura Bilgleri yazılamadı!!!");
    QTest::newRow("service line") << "hizmet" << "tarvfaturalar" << "hizmet" << lines;
    QTest::newRow("goods line") << "emtia" << "tarvfaturalar" << "emtia" << lines;
    QTest::newRow("VAT") << "hizmet" << "tarvfaturalar" << "kdv" << "Fatura KDV degeri yazılamadı!!!";
    QTest::newRow("ÖİV") << "emtia" << "tarvfaturalar" << "oiv" << "";
    QTest::newRow("header") << "hizmet" << "tarvfaturalar" << "fatura" << "";
    QTest::newRow("number") << "emtia" << "tarvfaturanolari" << "" << "";
    QTest::newRow("posting") << "hizmet" << "tarvcarihareket" << "" << "Fatura Cari Hesaba Geçirilemedi!";
  }
  void aFailedStepLeavesNothingAndTheSaveAgainWritesItOnce() {
    QFETCH(QString, window);
    QFETCH(QString, table);
    QFETCH(QString, refused);
    QFETCH(QString, sentence);
    const QString condition = refused.isEmpty() ? QStringLiteral("TRUE") : QStringLiteral("NEW.turu = '%1'").arg(refused);
    db->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 FOR EACH ROW IF %2 THEN "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'; END IF")
                 .arg(table, condition));
    auto w = makeWindow(window);
    w->show();
    w->customerSearch->customerGrid->clickRow(1);
    w->numberBox->setText("4");
    if (window == QLatin1String("emtia"))
      addLines(*w, {"Modem|1|10", "Kablo|2|5"});
    else
      addLines(*w, {"Internet|1|10", "Hosting|2|5"});
    // While a box is shown the save holds no transaction, so that no row stays locked.
    const qint64 session = w->connection->scalar("SELECT CONNECTION_ID()").toLongLong();
    QList<int> openWhileShown;
    boxes->whileShown = [&](const Box &) { openWhileShown << db->openTransactions(session); };
    w->saveButton->click();
    boxes->whileShown = nullptr;
    QCOMPARE(openWhileShown, QList<int>(boxes->boxes.size(), 0));
    const QStringList shown = boxes->texts();
    QCOMPARE(shown.size(), sentence.isEmpty() ? 1 : 2);
    QVERIFY2(shown[0].startsWith("ESqlError" + kRaised) && shown[0].contains("refused here"), qPrintable(shown[0]));
    if (!sentence.isEmpty())
      QCOMPARE(shown[1], sentence);
    QCOMPARE(invoiceKinds(), QStringList{});
    QCOMPARE(movements(), 0);
    QCOMPARE(numbersHeld(), QStringList{});

    db->exec("DROP TRIGGER refuse");
    boxes->clear();
    w->saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    QCOMPARE(invoiceKinds(), (QStringList{window, window, "kdv", "oiv", "fatura"}));
    QCOMPARE(rowTexts(db->rows("SELECT carihesapid, faturano, tutar FROM tarvcarihareket")),
             QStringList{of(ayse, "4|24.6000")});
    QCOMPARE(db->scalar("SELECT tutar FROM tarvfaturalar WHERE turu = 'fatura'").toString(), "24.6000");
    QCOMPARE(numbersHeld(), QStringList{"4"});
  }

  // Another operator's write of the same rows at the same moment (a deadlock on one server, a
  // failed certification on a cluster: error 1213, raised here by a trigger in the step's
  // insert) rolls the save back whole. The save runs once more: a conflict met once writes the
  // invoice once, whole; met again, the operator is told of the conflict alone (not of the
  // step where it came), and nothing is written.
  void aWriteConflictRunsTheSaveOnceMore_data() {
    QTest::addColumn<QString>("table");  // where the trigger raises the conflict
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("conflicts");  // how many runs meet it
    QTest::addColumn<int>("reached");    // the trigger's inserts over every run
    // Two lines: the first run stops at the first, the second writes both.
    QTest::newRow("line, once") << "tarvfaturalar" << "NEW.turu = 'hizmet'" << 1 << 3;
    QTest::newRow("number, once") << "tarvfaturanolari" << "TRUE" << 1 << 2;
    QTest::newRow("posting, once") << "tarvcarihareket" << "TRUE" << 1 << 2;
    QTest::newRow("header, twice") << "tarvfaturalar" << "NEW.turu = 'fatura'" << 2 << 2;
    QTest::newRow("posting, twice") << "tarvcarihareket" << "TRUE" << 2 << 2;
  }
  void aWriteConflictRunsTheSaveOnceMore() {
    QFETCH(QString, table);
    QFETCH(QString, condition);
    QFETCH(int, conflicts);
    QFETCH(int, reached);
    db->exec(conflictTrigger("conflict", "BEFORE INSERT ON " + table, condition, conflicts));
    Tfaturakesmehizmet w;
    fillInvoiceFour(w);
    const qint64 session = w.connection->scalar("SELECT CONNECTION_ID()").toLongLong();
    QList<int> openWhileShown;
    boxes->whileShown = [&](const Box &) { openWhileShown << db->openTransactions(session); };
    w.saveButton->click();
    boxes->whileShown = nullptr;
    QCOMPARE(openWhileShown, QList<int>(boxes->boxes.size(), 0));
    QCOMPARE(w.connection->scalar("SELECT @runs").toInt(), reached);
    if (conflicts == 1) {
      QCOMPARE(boxes->texts(), QStringList{kSaved});
      QCOMPARE(invoiceKinds(), (QStringList{"hizmet", "hizmet", "kdv", "oiv", "fatura"}));
      QCOMPARE(rowTexts(db->rows("SELECT carihesapid, faturano, tutar FROM tarvcarihareket")),
               QStringList{of(ayse, "4|24.6000")});
      QCOMPARE(numbersHeld(), QStringList{"4"});
    } else {
      QCOMPARE(boxes->texts(), QStringList{writeConflictMessage()});
      QCOMPARE(invoiceKinds(), QStringList{});
      QCOMPARE(movements(), 0);
      QCOMPARE(numbersHeld(), QStringList{});
    }
  }

  // The server ends the save's transaction without telling the session (a cluster node does so
  // for another node's write of the same number, in a moment when no answer is due): the
  // statements after it are not committed on their own, and the save runs once more, as after
  // any write conflict, and writes the invoice once, whole.
  void aSaveTheServerEndsUntoldRunsOnceMore_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("before the header") << QByteArray("insert into tarvfaturalar (tarih, carihesapid, faturano, tutar, aciklama");
    QTest::newRow("before the posting") << QByteArray("insert into tarvcarihareket");
  }
  void aSaveTheServerEndsUntoldRunsOnceMore() {
    QFETCH(QByteArray, before);
    testsupport::CommitAnswerLoss proxy;
    if (!connectThrough(proxy))
      return;
    Tfaturakesmehizmet w;
    fillInvoiceFour(w);
    proxy.rollBackBefore(before);
    w.saveButton->click();
    QCOMPARE(proxy.silentRollbacks(), 1);
    QCOMPARE(boxes->texts(), QStringList{kSaved});
    QCOMPARE(invoiceKinds(), (QStringList{"hizmet", "hizmet", "kdv", "oiv", "fatura"}));
    QCOMPARE(rowTexts(db->rows("SELECT carihesapid, faturano, tutar FROM tarvcarihareket")),
             QStringList{of(ayse, "4|24.6000")});
    QCOMPARE(numbersHeld(), QStringList{"4"});
  }

  // The answer to the save's commit is lost: the COMMIT reached the server (the invoice stands)
  // or was lost on its way (nothing stands). A new session reads whether the header and the
  // number stand and the window says what stands; only where the server cannot be reached
  // again is the outcome unknown, naming the number. The save pressed again once the server
  // can be reached finds what was left: refused, saying the invoice stands, or written once.
  void aSaveWhoseCommitAnswerIsLost_data() {
    QTest::addColumn<bool>("committed");  // the server got the COMMIT
    QTest::addColumn<bool>("reachable");  // the server can be reached again at once
    QTest::addColumn<QStringList>("shown"); // after the box of the commit's error, where one is shown
    QTest::addColumn<QString>("again");   // the box of the save pressed again
    const QString unknown = QStringLiteral(
        "4 numaralı faturanın kaydedilip kaydedilmediği bilinmiyor: veritabanı sunucusuyla bağlantı kayıt "
        "onaylanırken kesildi ve sunucuya yeniden ulaşılamadı. Sunucuya ulaşılınca faturayı yeniden kaydediniz: "
        "kaydedilmişse \"zaten kayıtlı\" denir ve bir daha yazılmaz, kaydedilmemişse bir kez, eksiksiz yazılır.");
    const QString notSaved = QStringLiteral("Fatura kaydedilmedi: veritabanı sunucusuyla bağlantı kayıt onaylanırken "
                                            "kesildi ve faturanın hiçbir satırı yazılmamış. Faturayı yeniden "
                                            "kaydedebilirsiniz.");
    const QString savedAtTheLoss = QStringLiteral("4 numaralı fatura zaten kayıtlı: bağlantının kesildiği kayıtta "
                                                  "eksiksiz yazılmış. Fatura yeniden kaydedilmedi.");
    QTest::newRow("committed, reachable") << true << true << QStringList{kSaved} << numberTaken(4);
    QTest::newRow("not committed, reachable") << false << true << QStringList{notSaved} << kSaved;
    QTest::newRow("committed, unreachable") << true << false << QStringList{"", unknown} << savedAtTheLoss;
    QTest::newRow("not committed, unreachable") << false << false << QStringList{"", unknown} << kSaved;
  }
  void aSaveWhoseCommitAnswerIsLost() {
    QFETCH(bool, committed);
    QFETCH(bool, reachable);
    QFETCH(QStringList, shown);
    QFETCH(QString, again);
    testsupport::CommitAnswerLoss proxy;
    if (!connectThrough(proxy))
      return;
    Tfaturakesmehizmet w;
    fillInvoiceFour(w);
    if (committed)
      proxy.loseNextCommitAnswer(!reachable);
    else
      proxy.loseNextCommit(!reachable);
    w.saveButton->click();
    QStringList texts = boxes->texts();
    // Where the outcome is unknown, the commit's error comes first.
    if (shown.first().isEmpty() && !texts.isEmpty()) {
      QVERIFY2(texts.first().startsWith("ESqlError" + kRaised), qPrintable(texts.first()));
      texts.first().clear();
    }
    QCOMPARE(texts, shown);
    const QStringList whole{"hizmet", "hizmet", "kdv", "oiv", "fatura"};
    QCOMPARE(invoiceKinds(), committed ? whole : QStringList{});
    QCOMPARE(movements(), committed ? 1 : 0);
    QCOMPARE(numbersHeld(), committed ? QStringList{"4"} : QStringList{});

    proxy.setRefusing(false);
    boxes->clear();
    w.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{again});
    QCOMPARE(invoiceKinds(), whole);
    QCOMPARE(rowTexts(db->rows("SELECT carihesapid, faturano, tutar FROM tarvcarihareket")), QStringList{of(ayse, "4|24.6000")});
    QCOMPARE(numbersHeld(), QStringList{"4"});
  }
};

QTEST_MAIN(TestInvoiceEntry)
#include "tst_entry.moc"
