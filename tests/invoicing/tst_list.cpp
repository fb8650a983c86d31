// The list of issued invoices: search by number and date, delete with the current-account
// postings and the invoice's number, whole or not at all.
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "drive.h"
#include "invoicing/tarvfaturakesme.h"
#include "invoicing/tarvfaturalistesi.h"
#include "testdb.h"

using namespace frame;
using testsupport::BoxRecorder;
using testsupport::typeIntoCell;
using testsupport::TestDatabase;

namespace {

const QString kQuestion = QStringLiteral("Seçili olan faturayı silmek istiyormusunuz");

QStringList listed(DataSet *ds, const QString &field) {
  QStringList r;
  if (!ds->active())
    return r;
  const int f = ds->fieldIndex(field);
  for (int i = 0; i < ds->rowCount(); ++i)
    r << ds->rowValue(i, f).toString();
  return r;
}

void search(Tfaturalistesi &w, int mode, const QString &text) {
  w.searchModes->button(mode)->click();
  QTest::mouseClick(w.searchBox, Qt::LeftButton);
  QTest::keyClicks(w.searchBox, text);
  QTest::keyClick(w.searchBox, Qt::Key_Return);
}

int rowOf(Tfaturalistesi &w, const QString &number) { return int(listed(w.invoices, "faturano").indexOf(number)); }

} // namespace

class TestInvoiceList : public QObject {
  Q_OBJECT

private:
  std::unique_ptr<TestDatabase> db;
  std::unique_ptr<BoxRecorder> boxes;

  QStringList column(const QString &sql) {
    QStringList r;
    for (const QVariantList &row : db->rows(sql))
      r << (row[0].isNull() ? QStringLiteral("NULL") : row[0].toString());
    return r;
  }

private Q_SLOTS:
  void init() {
    db = std::make_unique<TestDatabase>();
    db->setGlobals();
    boxes = std::make_unique<BoxRecorder>();
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Kaya'), ('Ayşe', 'Yılmaz')");
    // Invoices 7 (twice, for two customers), 8 and 0, each with a line and a header.
    db->exec("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, hizmetid, adet, tutar, turu) VALUES "
             "('2026-03-05', 1, 7, 1, 1, 10, 'hizmet'), ('2026-03-05', 1, 7, NULL, NULL, 11.8, 'fatura'), "
             "('2026-03-06', 2, 8, 1, 2, 10, 'hizmet'), ('2026-03-06', 2, 8, NULL, NULL, 23.6, 'fatura'), "
             "('2026-03-07', 2, 7, 1, 1, 5, 'hizmet'), ('2026-03-07', 2, 7, NULL, NULL, 5.9, 'fatura'), "
             "('2026-03-08', 1, 0, NULL, NULL, 1, 'fatura')");
    // The numbers these invoices hold, as the schema's migration finds them.
    db->exec("INSERT IGNORE INTO tarvfaturanolari (faturano) SELECT faturano FROM tarvfaturalar WHERE turu = 'fatura'");
    // Movements: the postings of the invoices (one written with leading zeros), and receipts
    // that carry no invoice number; each with the whole number of its invoice number, as the
    // program writes it and the schema's migration fills it in for older rows.
    db->exec("INSERT INTO tarvcarihareket (carihesapid, faturano, faturanosayi, hareketturu, borcalacak, tutar) VALUES "
             "(1, '7', 7, 'Fatura', 'borc', 11.8), (2, '8', 8, 'Fatura', 'borc', 23.6), "
             "(2, '007', 7, 'Fatura', 'borc', 5.9), (1, '0', 0, 'Fatura', 'borc', 1), "
             "(1, NULL, NULL, 'Tahsilat', 'alacak', 5), (1, '', NULL, 'Tahsilat', 'alacak', 6), "
             "(2, 'abc', NULL, 'Tediye', 'borc', 7), (2, ' ', NULL, 'Tediye', 'borc', 8)");
  }
  void cleanup() {
    boxes.reset();
    db.reset();
    tarvglobals::reset();
  }

  void theListAsItOpens() {
    Tfaturalistesi w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Kesilen Faturalar Listesi"));
    QCOMPARE(w.searchBox->text(), QStringLiteral("Ara..."));
    QCOMPARE(w.searchModes->items(), (QStringList{"Filtre yok", "Fatura no", "Tarih"}));
    QCOMPARE(w.searchModes->itemIndex(), 0);
    QCOMPARE(listed(w.invoices, "faturano"), (QStringList{"7", "8", "7", "0"}));
    QCOMPARE(listed(w.invoices, "adi"), (QStringList{"Ahmet", "Ayşe", "Ayşe", "Ahmet"}));
    QCOMPARE(listed(w.invoices, "tutar"), (QStringList{"11.8000", "23.6000", "5.9000", "1.0000"}));
    QStringList titles;
    for (const GridColumn &c : w.invoiceGrid->columns())
      titles << c.caption;
    QCOMPARE(titles, (QStringList{"Adı", "Soyadı", "Ünvanı", "Tarih", "Tutar", "Fatura No"}));
  }

  void search_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("errors");
    QTest::newRow("no filter ignores the text") << 0 << "8" << QStringList{"7", "8", "7", "0"} << 0;
    QTest::newRow("number: every invoice with it") << 1 << "7" << QStringList{"7", "7"} << 0;
    QTest::newRow("number with leading zeros") << 1 << "008" << QStringList{"8"} << 0;
    QTest::newRow("number not whole") << 1 << "7'" << QStringList{} << 1;
    QTest::newRow("date as yyyy-mm-dd") << 2 << "2026-03-06" << QStringList{"8"} << 0;
    QTest::newRow("date as the grid shows it") << 2 << "06.03.2026" << QStringList{"8"} << 0;
    QTest::newRow("date with one-digit day and month") << 2 << "7.3.2026" << QStringList{"7"} << 0;
    QTest::newRow("date of no invoice") << 2 << "09.03.2026" << QStringList{} << 0;
    // Texts that are no date list nothing, whatever the server would make of them.
    QTest::newRow("no day of the calendar") << 2 << "31.02.2026" << QStringList{} << 0;
    QTest::newRow("day and month only") << 2 << "06.03" << QStringList{} << 0;
    QTest::newRow("another separator") << 2 << "2026/03/06" << QStringList{} << 0;
    QTest::newRow("no date at all") << 2 << "Ara..." << QStringList{} << 0;
  }
  void search() {
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QStringList, numbers);
    QFETCH(int, errors);
    Tfaturalistesi w;
    w.show();
    ::search(w, mode, text);
    QCOMPARE(listed(w.invoices, "faturano"), numbers);
    QCOMPARE(boxes->textsOf(BoxKind::Error).size(), errors);
    QCOMPARE(w.invoices->active(), errors == 0);
  }

  void deleteRemovesTheInvoiceAndItsPostingsOnly_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("invoices");  // numbers of the rows left
    QTest::addColumn<QStringList>("movements"); // faturano of the movements left
    QTest::addColumn<QStringList>("numbers");   // the numbers held afterwards
    const QStringList receipts{"NULL", "", "abc", " "};
    QTest::newRow("invoice 7, both of them, and 007")
        << "7" << true << QStringList{"8", "8", "0"} << QStringList{"8", "0"} + receipts << QStringList{"0", "8"};
    QTest::newRow("invoice 0 leaves the receipts")
        << "0" << true << QStringList{"7", "7", "8", "8", "7", "7"} << QStringList{"7", "8", "007"} + receipts
        << QStringList{"7", "8"};
    QTest::newRow("answered no") << "8" << false << QStringList{"7", "7", "8", "8", "7", "7", "0"}
                                 << QStringList{"7", "8", "007", "0"} + receipts << QStringList{"0", "7", "8"};
  }
  void deleteRemovesTheInvoiceAndItsPostingsOnly() {
    QFETCH(QString, number);
    QFETCH(bool, yes);
    QFETCH(QStringList, invoices);
    QFETCH(QStringList, movements);
    QFETCH(QStringList, numbers);
    Tfaturalistesi w;
    w.show();
    ::search(w, 1, number);  // the delete lists every invoice again afterwards
    w.invoiceGrid->clickRow(rowOf(w, number));
    boxes->answer(yes);
    w.deleteButton->click();
    QCOMPARE(boxes->texts(), QStringList{kQuestion});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::YesNo);
    QCOMPARE(column("SELECT faturano FROM tarvfaturalar ORDER BY id"), invoices);
    QCOMPARE(column("SELECT faturano FROM tarvcarihareket ORDER BY id"), movements);
    QCOMPARE(column("SELECT faturano FROM tarvfaturanolari ORDER BY faturano"), numbers);
    if (yes) {
      QCOMPARE(listed(w.invoices, "faturano").size(),
               db->scalar("SELECT COUNT(*) FROM tarvfaturalar WHERE turu = 'fatura'").toInt());
      QCOMPARE(w.searchModes->itemIndex(), 1);
      QCOMPARE(w.searchBox->text(), number);
    }
  }

  // A delete step refused by the server says which step failed and leaves every row in place:
  // the postings are deleted only together with the invoice.
  void aFailedDeleteStepSaysWhich_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("mend");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("left");   // invoice rows, movements and numbers left
    const auto refuse = [](const char *table) {
      return QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused here'")
          .arg(QLatin1String(table));
    };
    const QString unrefuse = QStringLiteral("DROP TRIGGER refuse");
    const QList<int> all{7, 8, 3};
    QTest::newRow("movements") << refuse("tarvcarihareket") << unrefuse << "Carihareket tablsundan silinemedi." << all;
    QTest::newRow("invoice rows") << refuse("tarvfaturalar") << unrefuse << "Faturalar tablsoundan silinemedi" << all;
    QTest::newRow("number") << refuse("tarvfaturanolari") << unrefuse << "Faturalar tablsoundan silinemedi" << all;
    QTest::newRow("reload") << "RENAME TABLE tarvcustomers TO tarvcustomers_away"
                            << "RENAME TABLE tarvcustomers_away TO tarvcustomers" << "Tablo eski haline getirilemedi."
                            << QList<int>{5, 7, 2};
  }
  void aFailedDeleteStepSaysWhich() {
    QFETCH(QString, fault);
    QFETCH(QString, mend);
    QFETCH(QString, shown);
    QFETCH(QList<int>, left);
    Tfaturalistesi w;
    w.show();
    w.invoiceGrid->clickRow(1); // invoice 8
    db->exec(fault);
    // No transaction is held while a box is shown.
    const qint64 session = w.connection->scalar("SELECT CONNECTION_ID()").toLongLong();
    QList<int> openWhileShown;
    boxes->whileShown = [&](const Box &) { openWhileShown << db->openTransactions(session); };
    w.deleteButton->click();
    boxes->whileShown = nullptr;
    QCOMPARE(boxes->texts(), (QStringList{kQuestion, shown}));
    QCOMPARE(openWhileShown, (QList<int>{0, 0}));
    db->exec(mend);
    QCOMPARE((QList<int>{db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(),
                         db->scalar("SELECT COUNT(*) FROM tarvcarihareket").toInt(),
                         db->scalar("SELECT COUNT(*) FROM tarvfaturanolari").toInt()}),
             left);
    QVERIFY(w.isVisible());
  }

  // A number is free again once its invoice is deleted.
  void aDeletedInvoicesNumberCanBeSavedAgain() {
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi) VALUES ('Internet')");
    Tfaturakesmehizmet entry;
    entry.show();
    entry.numberBox->setText("8");
    typeIntoCell(entry.lineGrid, 0, 0, "Internet");
    typeIntoCell(entry.lineGrid, 0, 1, "1");
    typeIntoCell(entry.lineGrid, 0, 2, "10");
    entry.lineNavigator->click(NavButton::Post);
    entry.saveButton->click();
    QCOMPARE(boxes->texts(),
             QStringList{"8 numaralı bir fatura zaten kayıtlı! Fatura kaydedilmedi; başka bir fatura no giriniz."});

    Tfaturalistesi list;
    list.show();
    list.invoiceGrid->clickRow(1); // invoice 8
    list.deleteButton->click();
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar WHERE faturano = 8").toInt(), 0);

    boxes->clear();
    entry.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{"Fatura kayıt edilmiştir"});
    QCOMPARE(column("SELECT turu FROM tarvfaturalar WHERE faturano = 8 ORDER BY id"),
             (QStringList{"hizmet", "kdv", "oiv", "fatura"}));
    QCOMPARE(column("SELECT faturano FROM tarvfaturanolari ORDER BY faturano"), (QStringList{"0", "7", "8"}));
  }

  void anEmptyListDeletesAndPrintsNothing() {
    db->exec("DELETE FROM tarvfaturalar WHERE turu = 'fatura'");
    Tfaturalistesi w;
    w.show();
    w.deleteButton->click();
    w.printButton->click();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvcarihareket").toInt(), 8);
  }
};

QTEST_MAIN(TestInvoiceList)
#include "tst_list.moc"
