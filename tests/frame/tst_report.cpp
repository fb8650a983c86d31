// The report engine: templates, expressions and pages.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "frame/dataset.h"
#include "frame/memdataset.h"
#include "frame/report.h"

using namespace frame;

namespace {

// Geometry behind the page-break cases below: the page is 100 mm high with 10 mm top and bottom
// margins, so bands run from 10 to 90 mm and the 10 mm footer sits at 80 to 90. That leaves 70 mm
// for title, header, detail and summary bands. [missing] names a field that is never set.
const QByteArray kTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report page-width="100" page-height="100" margin-left="5" margin-top="10" margin-right="5" margin-bottom="10">
  <band type="title" height="20">
    <text name="title" left="0" top="0" width="90" height="5">[[[m.name]] [day] [total] [missing]</text>
  </band>
  <band type="header" height="10">
    <text name="header" left="0" top="0" width="90" height="5">from [n]</text>
  </band>
  <band type="detail" height="10">
    <text name="line" left="0" top="2" width="90" height="5">[n]: [adet * price] [price] [d.shared]/[shared] [adet * 0.5]</text>
    <text name="exact" left="0" top="0" width="90" height="5" decimals="4">[price]</text>
    <line left="0" top="9" width="90" height="0" />
  </band>
  <band type="summary" height="15">
    <text name="summary" left="0" top="0" width="90" height="5" decimals="0">[total] last [n]</text>
  </band>
  <band type="footer" height="10">
    <text name="footer" left="0" top="0" width="90" height="5">[PAGE#]/[PAGES]</text>
  </band>
</report>
)";

// The master holds exactly one row; the detail holds `rows` rows where n and adet both equal the
// row number and price is always 12.3456. Both sources have a "shared" field, "M" on master and
// "D" on detail, so output shows which source a name resolved to.
struct Data {
  MemDataSet master{nullptr, QStringLiteral("m")};
  MemDataSet detail{nullptr, QStringLiteral("d")};

  explicit Data(int rows) {
    master.addField("name", FieldKind::Text);
    master.addField("day", FieldKind::Date);
    master.addField("total", FieldKind::Amount);
    master.addField("shared", FieldKind::Text);
    master.addField("missing", FieldKind::Text);
    master.open();
    master.insert();
    master.fieldByName("name").setString("Özet");
    master.fieldByName("day").setDate(QDate(2026, 3, 5));
    master.fieldByName("total").setAmount(*Amount::parse("1234.5"));
    master.fieldByName("shared").setString("M");
    master.post();
    detail.addField("n", FieldKind::Integer);
    detail.addField("adet", FieldKind::Integer);
    detail.addField("price", FieldKind::Amount);
    detail.addField("shared", FieldKind::Text);
    detail.open();
    for (int i = 1; i <= rows; ++i) {
      detail.insert();
      detail.fieldByName("n").setInteger(i);
      detail.fieldByName("adet").setInteger(i);
      detail.fieldByName("price").setAmount(*Amount::parse("12.3456"));
      detail.fieldByName("shared").setString("D");
      detail.post();
    }
  }

  // "m" and "d" are the prefixes the template uses, as in [m.name] and [d.shared].
  PreparedReport prepare(const ReportTemplate &t) { return prepareReport(t, {"m", &master}, {"d", &detail}); }
};

// Collects, in item order, the texts of items with this name on one page only, so callers can
// count per page what textsNamed reports for the whole report.
QStringList onPage(const PreparedReport &r, int page, const QString &name) {
  QStringList out;
  for (const PreparedItem &it : r.pages[page].items)
    if (it.name == name)
      out << it.text;
  return out;
}

} // namespace

class TestReport : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void expressions() {
    Data data(2);
    const PreparedReport r = data.prepare(ReportTemplate::parse(kTemplate, "test"));
    // "[[" is a bracket; an unqualified name is the master's first; a NULL prints nothing.
    QCOMPARE(r.textsNamed("title"), QStringList{"[Özet] 05.03.2026 1.234,50 "});
    // Row 2: 2 × 12.3456 = 24.6912 keeps four decimals, while 2 × 0.5 prints as 1,00.
    QCOMPARE(r.textsNamed("line"), (QStringList{"1: 12,3456 12,3456 D/M 0,50", "2: 24,6912 12,3456 D/M 1,00"}));
    QCOMPARE(r.textsNamed("exact"), (QStringList{"12,3456", "12,3456"}));
    // With decimals="0", 1234.5 sits exactly between 1234 and 1235 and goes to the even 1234.
    QCOMPARE(r.textsNamed("summary"), QStringList{"1.234 last 2"});  // half to even
    QCOMPARE(r.pages.size(), 1);
    const PreparedItem &first = r.pages[0].items.first();
    // The title's band-relative position (0,0) is shifted by the left and top margins to (5,10),
    // and its width of 90 mm is 100 − 5 − 5.
    QCOMPARE(first.rect, QRectF(5, 10, 90, 5));
  }

  // Page 1 stacks 10 mm of margin, 20 mm of title and 10 mm of header, ending at 40 mm, so four 10
  // mm lines reach 80 mm. The 15 mm summary fits after two lines (60 + 15 = 75) but not after
  // four.
  void bandsBreakIntoPages_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("linesPerPage");
    // The first page holds the title and four lines, the others six; the footer band's 10 mm
    // above the bottom margin stay free.
    QTest::newRow("no rows") << 0 << QStringList{"from "} << QList<int>{0};
    QTest::newRow("one page") << 2 << QStringList{"from 1"} << QList<int>{2};
    QTest::newRow("full first page, summary on the next") << 4 << QStringList{"from 1", "from 4"} << QList<int>{4, 0};
    // 12 rows split as 4 + 6 + 2. Each header shows n of the page's first line: 1, 5, 11. The
    // summary fits on page 3 after two lines.
    QTest::newRow("three pages") << 12 << QStringList{"from 1", "from 5", "from 11"} << QList<int>{4, 6, 2};
    // Page 2 is full after six lines, so the summary moves to page 3. That page's header repeats
    // the last row's n, which is 10.
    QTest::newRow("summary on a page of its own") << 10 << QStringList{"from 1", "from 5", "from 10"}
                                                  << QList<int>{4, 6, 0};
  }
  void bandsBreakIntoPages() {
    QFETCH(int, rows);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, linesPerPage);
    Data data(rows);
    const PreparedReport r = data.prepare(ReportTemplate::parse(kTemplate, "test"));
    QCOMPARE(r.pages.size(), linesPerPage.size());
    QCOMPARE(r.textsNamed("header"), headers);
    QStringList footers;
    for (int p = 0; p < r.pages.size(); ++p) {
      QCOMPARE(onPage(r, p, "line").size(), linesPerPage[p]);
      // [PAGE#] counts from 1 and [PAGES] is the final total, even on the first page.
      footers << QStringLiteral("%1/%2").arg(p + 1).arg(r.pages.size());
      for (const PreparedItem &it : r.pages[p].items)
        QVERIFY2(it.rect.bottom() <= 90 + 1e-9, qPrintable(it.name));
    }
    QCOMPARE(r.textsNamed("footer"), footers);
    QCOMPARE(onPage(r, r.pages.size() - 1, "summary").size(), 1);
    QCOMPARE(r.textsNamed("title").size(), 1);
    QCOMPARE(onPage(r, 0, "title").size(), 1);
  }

  void refusedTemplates_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // Only a prefix is compared, so whatever follows the line number in the message is not
    // checked.
    QTest::newRow("not XML") << QByteArray("<report><band") << "Rapor şablonu hatalı: t.lrf, satır 1:";
    QTest::newRow("another root") << QByteArray("<rapor/>") << "Rapor şablonu hatalı: t.lrf, satır 1:";
    QTest::newRow("band type") << QByteArray("<report>\n<band type=\"side\"/></report>")
                               << "Rapor şablonu hatalı: t.lrf, satır 2: bilinmeyen bant türü: side";
    QTest::newRow("two detail bands")
        << QByteArray("<report><band type=\"detail\"/><band type=\"detail\"/></report>")
        << "Rapor şablonu hatalı: t.lrf, satır 1: aynı türden ikinci bant";
    QTest::newRow("a length") << QByteArray("<report><band type=\"detail\"><text left=\"a\"/></band></report>")
                              << "Rapor şablonu hatalı: t.lrf, satır 1: \"left\" için geçersiz değer: a";
    QTest::newRow("unknown field")
        << QByteArray("<report><band type=\"detail\"><text>[d.nope]</text></band></report>")
        << "Rapor alanı bulunamadı: [d.nope] (t.lrf)";
    QTest::newRow("field of the other source")
        << QByteArray("<report><band type=\"summary\"><text>[m.price]</text></band></report>")
        << "Rapor alanı bulunamadı: [m.price] (t.lrf)";
    QTest::newRow("unclosed expression")
        << QByteArray("<report><band type=\"summary\"><text>[total</text></band></report>")
        << "Rapor ifadesi kapanmamış: [total (t.lrf)";
  }
  void refusedTemplates() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    // One detail row is enough, since each refusal depends only on the template text.
    Data data(1);
    try {
      // Parsing and preparing share one try block, so the error may come from either stage.
      data.prepare(ReportTemplate::parse(text, "t.lrf"));
      QFAIL("no error");
    } catch (const EReportError &e) {
      QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
    }
  }

  void aPreparedPagePaints() {
    Data data(2);
    const PreparedReport r = data.prepare(ReportTemplate::parse(kTemplate, "test"));
    // 400 px over 100 mm gives 4 dots per mm, the same scale passed to paintPage.
    QImage page(400, 400, QImage::Format_RGB32);  // 4 dots per mm
    page.fill(Qt::white);
    QPainter painter(&page);
    paintPage(painter, r.pages[0], 4.0);
    painter.end();
    // The line under the first detail band: 5 mm from the left, 10 + 20 + 10 + 9 mm down.
    QCOMPARE(page.pixelColor(200, 49 * 4), QColor(Qt::black));
    // Pixel (10,10) lies 2.5 mm in from the corner, inside the margins, where nothing is drawn.
    QCOMPARE(page.pixelColor(10, 10), QColor(Qt::white));
  }

  void theComponentLoadsPreparesAndShows() {
    // Capture keeps each report handed to preview instead of displaying it, so the test can
    // inspect what showPreparedReport delivered.
    struct Capture : ReportPreview {
      void preview(const PreparedReport &r) override { shown << r; }
      QList<PreparedReport> shown;
    } capture;
    setReportPreview(&capture);
    QTemporaryDir dir;
    const QString file = dir.filePath("r.lrf");
    // Built without a template, so the first load below has nothing to read.
    Report report(nullptr);
    QCOMPARE(report.objectName(), QStringLiteral("report"));
    try {
      // The temporary directory is still empty here, so loading must fail with the full missing
      // path in the message.
      report.loadFromFile(file);
      QFAIL("no error");
    } catch (const EReportError &e) {
      QCOMPARE(e.message(), "Rapor şablonu bulunamadı: " + file);
    }
    // The template is written to the same path afterwards, so the second load succeeds.
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kTemplate);
    f.close();
    Data data(3);
    try {
      report.loadFromFile(file);
      report.prepareReport({"m", &data.master}, {"d", &data.detail});
      report.showPreparedReport();
    } catch (const Error &e) {
      QFAIL(qPrintable(e.message()));
    }
    // Uninstalled before the checks, so later code no longer reaches this local object.
    setReportPreview(nullptr);
    QCOMPARE(capture.shown.size(), 1);
    // The template sets no title, so "Rapor" is the value the component supplies.
    QCOMPARE(capture.shown[0].title, QStringLiteral("Rapor"));
    // Three detail rows yield three "line" texts.
    QCOMPARE(capture.shown[0].textsNamed("line").size(), 3);
  }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
