// Printing a saved invoice from the database: the totals record, the detail lines and the
// prepared report of the service and goods windows and of the list's reprint.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "drive.h"
#include "invoicing/tarvfaturakesme.h"
#include "invoicing/tarvfaturakesmemal.h"
#include "invoicing/tarvfaturalistesi.h"
#include "reportcapture.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using testsupport::typeIntoCell;

namespace {

// 11 bytes + 44 two-byte letters fit the 100 bytes of the printed description; the 45th does not.
const QString kDescription = QStringLiteral("Açıklama ") + QString(60, QChar(u'ş'));
// The expected printed description, used by both rows that print invoice 42 from an entry window;
// the list reprint row expects the record to have no aciklama field at all.
const QString kPrintedDescription = QStringLiteral("Açıklama ") + QString(44, QChar(u'ş'));

// Reads a field by its Latin-1 name as text, so totals compare in the stored form, such as
// "8.5100" rather than a number.
QString field(DataSet *ds, const char *name) {
  return ds->fieldByName(QString::fromLatin1(name)).asString();
}

// Renames a template of the tests' report folder away for the life of the object.
struct TemplateAway {
  // The rename happens before the window is built, so a print in the test finds no template at
  // `path`; the bool result of QFile::rename is not looked at.
  explicit TemplateAway(const QString &name)
      : path(tarvglobals::ReportBaseDir() + "/reports/" + name), away(path + ".away") {
    QFile::rename(path, away);
  }
  // Runs at the end of the scope, also when a failed QCOMPARE returns early from the test, so
  // later tests find the template back in place.
  ~TemplateAway() { QFile::rename(away, path); }
  QString path, away;
};

// The first row of ink (from the top, in pixels) inside `rect` of a painted page.
int firstInkRow(const QImage &page, const QRectF &rect, double dotsPerMm) {
  // Converts millimetres to pixels and clips the result to the page, so pixel() never reads
  // outside the image. For example, a rect at (10, 20) mm of 30 x 5 mm at 8 dots/mm becomes (80,
  // 160, 240, 40); toAlignedRect rounds outward to whole pixels.
  const QRect r = QRectF(rect.left() * dotsPerMm, rect.top() * dotsPerMm, rect.width() * dotsPerMm,
                         rect.height() * dotsPerMm)
                      .toAlignedRect()
                      .intersected(page.rect());
  // Scans rows from the top and each row from left to right, so the first dark pixel gives the row
  // nearest the top. A gray value under 128 counts as ink. An empty intersection, where top is
  // past bottom, skips the loop and falls to -1.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(page.pixel(x, y)) < 128)
        return y;
  // -1 means the area held no ink; the caller treats that as a failure.
  return -1;
}

// Returns the first text item whose text matches exactly, or nullptr; later items with the same
// text are never reached.
const PreparedItem *itemWithText(const PreparedPage &page, const QString &text) {
  for (const PreparedItem &it : page.items)
    if (it.kind == ReportItem::Kind::Text && it.text == text)
      return &it;
  return nullptr;
}

} // namespace

// Each test starts from the fixture's setUp, with the invoices that init writes and a fresh
// capture of reports. `db` and `boxes` come from the fixture; `boxes` records message boxes
// instead of showing them.
class TestInvoicePrint : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
  // Collects each prepared report instead of printing it. It is rebuilt in init, so every test
  // counts its reports from zero.
  std::unique_ptr<ReportCapture> reports;

private Q_SLOTS:
  void init() {
    setUp();
    reports = std::make_unique<ReportCapture>();
    // The one customer. Every invoice row below points to it, so the printed name, title and tax
    // fields come from here.
    db->exec("INSERT INTO tarvcustomers (adi, soyadi, unvani, adres, vergidairesi, verginumarasi) VALUES "
             "('Ayşe', 'Yılmaz', 'Yılmaz Ltd.', 'Çarşı Cad. 5, İzmir', 'Konak', '1234567890')");
    // This id is bound as carihesapid of every invoice row below.
    const qint64 ayse = db->lastInsertId();
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi) VALUES ('Internet'), ('Hosting')");
    const qint64 internet = db->idOf("tarvhizmetturleri", "hizmetadi", "Internet"),
                 hosting = db->idOf("tarvhizmetturleri", "hizmetadi", "Hosting");
    // The fixed id 5 lets the goods line of invoice 42 refer to it as stokid 5.
    db->exec("INSERT INTO tarvstokkart (id, urunadi) VALUES (5, 'Modem')");
    // Invoice 42: two service lines, one goods line, both taxes and the header. The header's
    // total (58.00) is not what the print shows: it adds the tax rows and the lines again.
    db->exec("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, hizmetid, stokid, adet, tutar, aciklama, turu) "
             "VALUES ('2026-03-05', ?, 42, ?, NULL, 3, 12.3456, NULL, 'hizmet'), "
             "('2026-03-05', ?, 42, ?, NULL, 1, 10.25, NULL, 'hizmet'), "
             "('2026-03-05', ?, 42, NULL, 5, 2, 150, NULL, 'emtia'), "
             "('2026-03-05', ?, 42, NULL, NULL, NULL, 8.51, NULL, 'kdv'), "
             "('2026-03-05', ?, 42, NULL, NULL, NULL, 2.36, NULL, 'oiv'), "
             "('2026-03-05', ?, 42, NULL, NULL, NULL, 58.00, ?, 'fatura'), "
             // Invoice 43: no taxes.
             "('2026-03-06', ?, 43, ?, NULL, 4, 2.5, NULL, 'hizmet'), "
             "('2026-03-06', ?, 43, NULL, NULL, NULL, 10, '', 'fatura')",
             {ayse, internet, ayse, hosting, ayse, ayse, ayse, ayse, kDescription, ayse, hosting, ayse});
  }
  // The capture is dropped before the fixture's tearDown runs.
  void cleanup() {
    reports.reset();
    tearDown();
  }

  void printsWhatTheDatabaseHolds_data() {
    QTest::addColumn<QString>("window");  // hizmet, emtia or the list
    QTest::addColumn<QString>("number");  // typed, or the list row's number
    QTest::addColumn<QStringList>("totals"); // kdvtoplam, oivtoplam, toplam, geneltoplam
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("items");  // the lines' names
    QTest::addColumn<QStringList>("lineTotals");
    QTest::addColumn<QStringList>("printed"); // the four totals as printed
    // The totals are taken to two decimals as the entry window's boxes keep them (47.2868 is
    // 47.29), and the grand total is their sum; amounts print in the Turkish form.
    QTest::newRow("service") << "hizmet" << "042"
                             << QStringList{"8.5100", "2.3600", "47.2900", "58.1600"}
                             << "ElliSekiz TürkLirası OnAltı Kuruş" << kPrintedDescription
                             << QStringList{"Internet", "Hosting"} << QStringList{"37,0368", "10,25"}
                             << QStringList{"8,51", "2,36", "47,29", "58,16"};
    // Only the goods line counts here: 2 x 150 = 300, and 300 + 8.51 + 2.36 = 310.87.
    QTest::newRow("goods") << "emtia" << "42" << QStringList{"8.5100", "2.3600", "300.0000", "310.8700"}
                           << "ÜçYüzOn TürkLirası SeksenYedi Kuruş" << kPrintedDescription
                           << QStringList{"Modem"} << QStringList{"300,00"}
                           << QStringList{"8,51", "2,36", "300,00", "310,87"};
    // Invoice 43 has no tax rows, so both taxes read 0.0000. 4 x 2.5 = 10 has no kuruş part, which
    // leaves two spaces in the words.
    QTest::newRow("no taxes") << "hizmet" << "43" << QStringList{"0.0000", "0.0000", "10.0000", "10.0000"}
                              << "On TürkLirası  Kuruş" << "" << QStringList{"Hosting"} << QStringList{"10,00"}
                              << QStringList{"0,00", "0,00", "10,00", "10,00"};
    // No rows match, so every total is zero and both parts of the words are empty. With no lines,
    // the customer fields are not checked below.
    QTest::newRow("no such invoice") << "hizmet" << "99" << QStringList{"0.0000", "0.0000", "0.0000", "0.0000"}
                                     << " TürkLirası  Kuruş" << "" << QStringList{} << QStringList{}
                                     << QStringList{"0,00", "0,00", "0,00", "0,00"};
    // The list opens on invoice 42 and prints all three lines: 37.0368 + 10.25 + 300 = 347.2868,
    // kept as 347.29; 347.29 + 10.87 = 358.16. A null description marks a record without an
    // aciklama field.
    QTest::newRow("list reprint") << "list" << "42" << QStringList{"8.5100", "2.3600", "347.2900", "358.1600"}
                                  << "ÜçYüzElliSekiz TürkLirası OnAltı Kuruş" << QString()
                                  << QStringList{"Internet", "Hosting", "Modem"}
                                  << QStringList{"37,0368", "10,25", "300,00"}
                                  << QStringList{"8,51", "2,36", "347,29", "358,16"};
  }
  void printsWhatTheDatabaseHolds() {
    QFETCH(QString, window);
    QFETCH(QString, number);
    QFETCH(QStringList, totals);
    QFETCH(QString, words);
    QFETCH(QString, description);
    QFETCH(QStringList, items);
    QFETCH(QStringList, lineTotals);
    QFETCH(QStringList, printed);

    std::unique_ptr<Window> w;
    MemDataSet *record = nullptr;
    if (window == QLatin1String("list")) {
      auto *list = new Tfaturalistesi;
      w.reset(list);
      w->show();
      // The list's current row must be invoice 42, since the row's number and totals assume it.
      QCOMPARE(list->invoices->fieldByName("faturano").asString(), number);
      list->printButton->click();
      record = list->printTotals;
    } else {
      // The static_cast gives both branches of the conditional one pointer type.
      InvoiceEntryForm *entry = window == QLatin1String("emtia") ? static_cast<InvoiceEntryForm *>(new Tfaturakesmemal)
                                                                  : new Tfaturakesmehizmet;
      w.reset(entry);
      w->show();
      entry->numberBox->setText(number);
      entry->printButton->click();
      record = entry->printTotals;
    }
    // No message box of any kind may appear; on failure their texts are printed.
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    // One click prepares exactly one report.
    QCOMPARE(reports->reports.size(), 1);
    QCOMPARE((QStringList{field(record, "kdvtoplam"), field(record, "oivtoplam"), field(record, "toplam"),
                          field(record, "geneltoplam")}),
             totals);
    QCOMPARE(field(record, "yaziyla"), words);
    // isNull tells the list row's QString() apart from the empty "" of the rows without a
    // description.
    if (description.isNull())
      QCOMPARE(record->fieldIndex("aciklama"), -1);
    else
      QCOMPARE(field(record, "aciklama"), description);

    const PreparedReport &r = reports->reports.first();
    QCOMPARE(r.title, QStringLiteral("Rapor"));
    QCOMPARE(r.textsNamed("kalem"), items);
    QCOMPARE(r.textsNamed("satirtutari"), lineTotals);
    QCOMPARE(r.textsNamed("yaziyla"), QStringList{words});
    QCOMPARE((r.textsNamed("kdvtoplam") + r.textsNamed("oivtoplam") + r.textsNamed("toplam") +
              r.textsNamed("geneltoplam")),
             printed);
    // Only an invoice with lines has a customer to print, so the "no such invoice" row skips these
    // checks.
    if (!items.isEmpty()) {
      QCOMPARE(r.textsNamed("adisoyadi"), QStringList{"Ayşe Yılmaz"});
      QCOMPARE(r.textsNamed("unvani"), QStringList{"Yılmaz Ltd."});
      QCOMPARE(r.textsNamed("adres"), QStringList{"Çarşı Cad. 5, İzmir"});
      QCOMPARE(r.textsNamed("vergidairesi"), QStringList{"Konak"});
      QCOMPARE(r.textsNamed("verginumarasi"), QStringList{"1234567890"});
      // One leading zero is dropped, so "042" is expected as "42" and "43" stays "43".
      QCOMPARE(r.textsNamed("faturano"), QStringList{number.mid(number.startsWith('0') ? 1 : 0)});
    }
    if (!description.isNull())
      QCOMPARE(r.textsNamed("aciklama"), QStringList{description});
  }

  // An invoice typed the Turkish way, saved and printed: the printed totals are the amounts the
  // entry window showed and posted, and the words say the posted amount.
  void thePrintedTotalIsThePostedOne() {
    // These global rates drive the tax boxes of the window built below.
    tarvglobals::kdvrate = 18;
    tarvglobals::oivrate = 5;
    Tfaturakesmehizmet w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.numberBox->setText("50");
    typeIntoCell(w.lineGrid, 0, 0, "Internet");
    typeIntoCell(w.lineGrid, 0, 1, "2");
    // Typed in Turkish form: a dot for thousands and a comma for decimals.
    typeIntoCell(w.lineGrid, 0, 2, "1.132,7694");
    w.lineNavigator->click(NavButton::Post);
    // 2 x 1132.7694 = 2265.5388; VAT 407.7970 and ÖİV 113.2769 are kept at two decimals.
    QCOMPARE((QStringList{w.kdvBox->text(), w.oivBox->text(), w.linesTotalBox->text(),
                          w.invoiceTotalBox->text()}),
             (QStringList{"407,80", "113,28", "2.265,54", "2.786,62"}));
    // The grand total is the sum of the rounded boxes: 2,265.54 + 407.80 + 113.28 = 2,786.62. The
    // sum of the unrounded values, 2,786.6127, would give 2,786.61.
    w.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{"Fatura kayıt edilmiştir"});
    // The amount posted to the customer's account for invoice 50 is read back as text,
    // "2786.6200".
    const QString posted = db->scalar("SELECT tutar FROM tarvcarihareket WHERE faturano = '50'").toString();
    QCOMPARE(posted, QStringLiteral("2786.6200"));
    w.printButton->click();
    QCOMPARE(reports->reports.size(), 1);
    const PreparedReport &r = reports->reports.first();
    // The unit price and the line total print with four decimals; only the totals are cut to two.
    QCOMPARE(r.textsNamed("birimfiyat"), QStringList{"1.132,7694"});
    QCOMPARE(r.textsNamed("satirtutari"), QStringList{"2.265,5388"});
    QCOMPARE((r.textsNamed("toplam") + r.textsNamed("kdvtoplam") + r.textsNamed("oivtoplam") +
              r.textsNamed("geneltoplam")),
             (QStringList{"2.265,54", "407,80", "113,28", "2.786,62"}));
    // The words are built from the posted amount, so the printed words follow what was posted.
    QCOMPARE(r.textsNamed("yaziyla"), QStringList{tarvglobals::AmountInWords(*Amount::parse(posted))});
  }

  // A value of two lines starts on the line of its label, on paper as in the template.
  void aValueOfSeveralLinesStartsBesideItsLabel() {
    // An address long enough to take more than one line in the printed value.
    db->exec("UPDATE tarvcustomers SET adres = 'Cumhuriyet Bulvarı No: 125 Kat: 4 Daire: 12, Alsancak Mahallesi, "
             "Konak / İzmir'");
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText("42");
    w.printButton->click();
    QCOMPARE(reports->reports.size(), 1);
    const PreparedPage &page = reports->reports.first().pages.first();
    // The label is found by its printed text, the value by its item name; if several items carry
    // the name "adres", the last one wins.
    const PreparedItem *label = itemWithText(page, "Adres");
    QVERIFY(label);
    const PreparedItem *value = nullptr;
    for (const PreparedItem &it : page.items)
      if (it.name == QLatin1String("adres"))
        value = &it;
    QVERIFY(value);
    constexpr double dotsPerMm = 8;
    // An A4 page, 210 x 297 mm at 8 dots/mm, becomes 1680 x 2376 pixels.
    QImage image(qRound(210 * dotsPerMm), qRound(297 * dotsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, dotsPerMm);
    painter.end();
    const int labelTop = firstInkRow(image, label->rect, dotsPerMm);
    const int valueTop = firstInkRow(image, value->rect, dotsPerMm);
    QVERIFY(labelTop >= 0 && valueTop >= 0);
    // Two pixels at 8 dots/mm is a quarter of a millimetre.
    QVERIFY2(qAbs(labelTop - valueTop) <= 2,
             qPrintable(QStringLiteral("label at %1 px, value at %2 px").arg(labelTop).arg(valueTop)));
  }

  void eachPrintAddsARecordAndReadsAfresh() {
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText("42");
    w.printButton->click();
    // The tax changes between the two prints; the second print must read the database again rather
    // than reuse the first result.
    db->exec("UPDATE tarvfaturalar SET tutar = 1 WHERE turu = 'kdv'");
    w.printButton->click();
    // Each print adds one row to the totals record, and its current row is the newest one, holding
    // the changed tax.
    QCOMPARE(w.printTotals->rowCount(), 2);
    QCOMPARE(field(w.printTotals, "kdvtoplam"), "1.0000");
    QCOMPARE(w.printStatement->rowCount(), 2);  // still open on the printed lines
    QCOMPARE(reports->reports.size(), 2);
  }

  void refusedPrints_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("missingTemplate");
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QString>("shown");
    // An empty number gives an information box, while the other refusals give error boxes.
    QTest::newRow("empty number") << "" << "" << BoxKind::Information << "Fatura no alanı boş olmaz!";
    QTest::newRow("number not whole") << "4x2" << "" << BoxKind::Error << "'4x2' is not a valid integer value";
    QTest::newRow("template missing") << "42" << "faturahizmet.lrf" << BoxKind::Error
                                      << "Rapor şablonu bulunamadı: " + tarvglobals::ReportBaseDir() +
                                             "/reports/faturahizmet.lrf";
  }
  void refusedPrints() {
    QFETCH(QString, number);
    QFETCH(QString, missingTemplate);
    QFETCH(BoxKind, kind);
    QFETCH(QString, shown);
    // Declared before the window, so it is destroyed after the window and the template comes back
    // only once the window is gone.
    std::unique_ptr<TemplateAway> away;
    if (!missingTemplate.isEmpty())
      away = std::make_unique<TemplateAway>(missingTemplate);
    Tfaturakesmehizmet w;
    w.show();
    w.numberBox->setText(number);
    w.printButton->click();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, kind);
    QCOMPARE(boxes->boxes[0].text, shown);
    QVERIFY(reports->reports.isEmpty());
    // A refused print leaves the window open.
    QVERIFY(w.isVisible());
  }

  void theInstalledTemplatesLoad() {
    // Each installed template must load and have both a detail band and a summary band.
    for (const char *name : {"faturahizmet.lrf", "faturaemtia.lrf", "faturageneldokum.lrf"}) {
      const QString file = tarvglobals::ReportBaseDir() + "/reports/" + name;
      try {
        const ReportTemplate t = ReportTemplate::load(file);
        QVERIFY(t.band(BandKind::Detail));
        QVERIFY(t.band(BandKind::Summary));
      } catch (const Error &e) {
        // A load error becomes a test failure that carries the error's own message.
        QFAIL(qPrintable(e.message()));
      }
    }
  }
};

QTEST_MAIN(TestInvoicePrint)
#include "tst_print.moc"
