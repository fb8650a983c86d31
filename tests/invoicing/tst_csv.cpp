// The CSV export of current-account movements: the file's exact bytes, and a folder that
// cannot be written.
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "invoicing/tarvfaturatocsv.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;

namespace {

// The one message a successful export shows; each export test expects the box texts to be exactly
// this list.
const QString kDone = QStringLiteral("Dosya belirtilen dizin içine oluşturulmuştur.");
// Every expected file is this header plus the rows, each line ending in CRLF, so a range with no
// movements still yields the header.
const QByteArray kHeader = "borcalacak,carihesapid,faturano,hareketturu,tarih,tutar\r\n";

// An unreadable or absent file reads as "(missing)", which never equals a header, so the
// comparison fails showing that instead of an empty file.
QByteArray readAll(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return "(missing)";
  return f.readAll();
}

} // namespace

class TestCsvExport : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
private Q_SLOTS:
  void init() {
    setUp();
    // Seven movements cover NULL and empty columns, a comma and quotes in faturano, an id over 32
    // bits, four-decimal and twelve-digit amounts, and one row dated today for the untouched-range
    // case.
    db->exec("INSERT INTO tarvcarihareket (tarih, carihesapid, hareketturu, aciklama, borcalacak, tutar, faturano) "
             "VALUES ('2020-03-05', 2, 'Fatura', NULL, 'borc', 1234.5, '7'), "
             "('2020-03-04', 2, 'Fatura', NULL, 'borc', 1, '6'), "
             "('2020-03-06', 12345678901, 'Tahsilat', 'nakit, kasa', 'alacak', 0.0001, NULL), "
             "('2020-03-06', 3, 'Tediye', NULL, NULL, -12.5, 'x,\"y\"'), "
             "('2020-03-07', 3, 'BTahsilat', NULL, 'alacak', 12, NULL), "
             "('2020-03-06', NULL, NULL, NULL, '', 123456789012.3456, ''), "
             "(CURDATE(), 4, 'Tahsilat', NULL, 'alacak', 5.25, NULL)");
  }
  void cleanup() { tearDown(); }

  void writesTheMovementsOfTheRange_data() {
    QTest::addColumn<QDate>("from");  // null: untouched
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QByteArray>("rows");
    // Only the 5 and 6 March rows fall inside; 123456789012.3456 is expected as 123456789012.346,
    // and NULL or empty text as an empty field.
    QTest::newRow("two days") << QDate(2020, 3, 5) << QDate(2020, 3, 6)
                              << QByteArray("borc,2,7,Fatura,05.03.2020,1234.5\r\n"
                                            "alacak,12345678901,,Tahsilat,06.03.2020,0.0001\r\n"
                                            ",3,x,\"y\",Tediye,06.03.2020,-12.5\r\n"
                                            ",,,,06.03.2020,123456789012.346\r\n");
    // A reversed range matches no row, so the file is expected to hold the header alone.
    QTest::newRow("start after end") << QDate(2020, 3, 7) << QDate(2020, 3, 5) << QByteArray();
    // With neither box set, only the CURDATE() row is expected, so both boxes start at today.
    QTest::newRow("untouched: today")
        << QDate() << QDate()
        << ("alacak,4,,Tahsilat," + QDate::currentDate().toString("dd.MM.yyyy").toLatin1() + ",5.25\r\n");
  }
  void writesTheMovementsOfTheRange() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QByteArray, rows);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The stale file is longer than any expected output, so bytes left past the new content would
    // make the comparison fail.
    QFile::remove(dir.filePath("faturalartotext.csv"));
    { // an older file of that name is replaced
      QFile old(dir.filePath("faturalartotext.csv"));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write(QByteArray(500, 'x'));
    }
    Tfaturahareketlericsvaktar w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Fatura Hareketlerini Dışa Aktarma"));
    if (from.isValid())
      w.fromDateBox->setDate(from);
    if (to.isValid())
      w.toDateBox->setDate(to);
    w.folderBox->setText(dir.path());
    w.exportButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
    QCOMPARE(readAll(dir.filePath("faturalartotext.csv")), kHeader + rows);
  }

  void aLongRangeIsReadInPages() {
    // 2500 rows on one day, carihesapid 1 to 2500 from the server's sequence table, give a range
    // read in more than one page.
    db->exec("DELETE FROM tarvcarihareket");
    db->exec("INSERT INTO tarvcarihareket (tarih, carihesapid, borcalacak, tutar) "
             "SELECT '2020-01-01', seq, 'borc', 1 FROM seq_1_to_2500");
    QTemporaryDir dir;
    Tfaturahareketlericsvaktar w;
    w.show();
    w.fromDateBox->setDate(QDate(2020, 1, 1));
    w.toDateBox->setDate(QDate(2020, 1, 1));
    // The trailing slash checks that the folder and the file name are joined without a doubled
    // separator.
    w.folderBox->setText(dir.path() + "/");
    w.exportButton->click();
    QCOMPARE(boxes->texts(), QStringList{kDone});
    const QList<QByteArray> lines = readAll(dir.filePath("faturalartotext.csv")).split('\n');
    QCOMPARE(lines.size(), 2502); // header, 2500 rows, nothing after the last line end
    // Splitting on '\n' leaves each line's '\r' in place.
    QCOMPARE(lines[1], QByteArray("borc,1,,,01.01.2020,1\r"));
    QCOMPARE(lines[2500], QByteArray("borc,2500,,,01.01.2020,1\r"));
  }

  // The movements are read before the file is touched: a read that fails leaves the file of an
  // earlier export as it was.
  void aFailedReadKeepsTheEarlierFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
      QFile old(dir.filePath("faturalartotext.csv"));
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("earlier export\r\n");
    }
    // Without this column the movements query fails, before any file is opened.
    db->exec("ALTER TABLE tarvcarihareket DROP COLUMN hareketturu");
    Tfaturahareketlericsvaktar w;
    w.show();
    w.folderBox->setText(dir.path());
    w.exportButton->click();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(readAll(dir.filePath("faturalartotext.csv")), QByteArray("earlier export\r\n"));
  }

  void aFolderThatCannotBeWritten() {
    QTemporaryDir dir;
    Tfaturahareketlericsvaktar w;
    w.show();
    // A folder two levels deep that does not exist: the error box must name the full file path,
    // and the window stays open for another try.
    w.folderBox->setText(dir.filePath("yok/olmayan"));
    w.exportButton->click();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QVERIFY2(boxes->boxes[0].text.contains(dir.filePath("yok/olmayan/faturalartotext.csv")),
             qPrintable(boxes->boxes[0].text));
    QVERIFY(w.isVisible());
  }
};

QTEST_MAIN(TestCsvExport)
#include "tst_csv.moc"
