// The list of issued invoices: search by number and date, delete of the invoice shown with its
// current-account posting and its number, whole or not at all; a list left open while another
// operator deletes or saves again; a delete whose commit loses its answer.
#include <QSqlQuery>
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "commitproxy.h"
#include "drive.h"
#include "invoicing/tarvfaturakesme.h"
#include "invoicing/tarvfaturalistesi.h"
#include "suitefixture.h"
#include "testdb.h"
#include "writeconflict.h"

using namespace frame;
using testsupport::typeIntoCell;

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

// The row of the invoice with this number and customer (its id).
int rowOf(Tfaturalistesi &w, const QString &number, qint64 customer) {
  const QStringList numbers = listed(w.invoices, "faturano"), customers = listed(w.invoices, "carihesapid");
  for (int i = 0; i < numbers.size(); ++i)
    if (numbers[i] == number && customers[i] == QString::number(customer))
      return i;
  return -1;
}

QString alreadyDeleted(int number) {
  return QStringLiteral("%1 numaralı fatura zaten silinmiş! Hiçbir kayıt silinmedi; liste yeniden okunuyor.").arg(number);
}

} // namespace

class TestInvoiceList : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private:
  // The ids of the customers init() writes.
  qint64 ahmet = 0, ayse = 0;

  QStringList column(const QString &sql) {
    QStringList r;
    for (const QVariantList &row : db->rows(sql))
      r << (row[0].isNull() ? QStringLiteral("NULL") : row[0].toString());
    return r;
  }

private Q_SLOTS:
  void init() {
    setUp();
    db->exec("INSERT INTO tarvcustomers (adi, soyadi) VALUES ('Ahmet', 'Kaya'), ('Ayşe', 'Yılmaz')");
    ahmet = db->idOf("tarvcustomers", "adi", "Ahmet");
    ayse = db->idOf("tarvcustomers", "adi", "Ayşe");
    // Invoices 7 (twice, for two customers), 8 and 0, each with a line and a header.
    db->exec("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, hizmetid, adet, tutar, turu) VALUES "
             "('2026-03-05', ?, 7, 1, 1, 10, 'hizmet'), ('2026-03-05', ?, 7, NULL, NULL, 11.8, 'fatura'), "
             "('2026-03-06', ?, 8, 1, 2, 10, 'hizmet'), ('2026-03-06', ?, 8, NULL, NULL, 23.6, 'fatura'), "
             "('2026-03-07', ?, 7, 1, 1, 5, 'hizmet'), ('2026-03-07', ?, 7, NULL, NULL, 5.9, 'fatura'), "
             "('2026-03-08', ?, 0, NULL, NULL, 1, 'fatura')",
             {ahmet, ahmet, ayse, ayse, ayse, ayse, ahmet});
    // The numbers these invoices hold, as the schema's migration finds them.
    db->exec("INSERT IGNORE INTO tarvfaturanolari (faturano) SELECT faturano FROM tarvfaturalar WHERE turu = 'fatura'");
    // Movements: the postings of the invoices (one written with leading zeros), and receipts
    // that carry no invoice number; each with the whole number of its invoice number, as the
    // program writes it and the schema's migration fills it in for older rows.
    db->exec("INSERT INTO tarvcarihareket (carihesapid, faturano, faturanosayi, hareketturu, borcalacak, tutar) VALUES "
             "(?, '7', 7, 'Fatura', 'borc', 11.8), (?, '8', 8, 'Fatura', 'borc', 23.6), "
             "(?, '007', 7, 'Fatura', 'borc', 5.9), (?, '0', 0, 'Fatura', 'borc', 1), "
             "(?, NULL, NULL, 'Tahsilat', 'alacak', 5), (?, '', NULL, 'Tahsilat', 'alacak', 6), "
             "(?, 'abc', NULL, 'Tediye', 'borc', 7), (?, ' ', NULL, 'Tediye', 'borc', 8)",
             {ahmet, ayse, ayse, ahmet, ahmet, ahmet, ayse, ayse});
  }
  void cleanup() { tearDown(); }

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

  // The delete takes the invoice the grid shows: its customer's rows and posting of that
  // number, never another customer's, and frees the number once no invoice holds it.
  void deleteRemovesTheInvoiceAndItsPostingsOnly_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("customer"); // the first name
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("invoices");  // numbers of the rows left
    QTest::addColumn<QStringList>("movements"); // faturano of the movements left
    QTest::addColumn<QStringList>("numbers");   // the numbers held afterwards
    const QStringList receipts{"NULL", "", "abc", " "};
    QTest::newRow("invoice 7 of the first customer, not the second's")
        << "7" << "Ahmet" << true << QStringList{"8", "8", "7", "7", "0"} << QStringList{"8", "007", "0"} + receipts
        << QStringList{"0", "7", "8"};
    QTest::newRow("invoice 7 of the second customer, posted as 007")
        << "7" << "Ayşe" << true << QStringList{"7", "7", "8", "8", "0"} << QStringList{"7", "8", "0"} + receipts
        << QStringList{"0", "7", "8"};
    QTest::newRow("invoice 0 leaves the receipts")
        << "0" << "Ahmet" << true << QStringList{"7", "7", "8", "8", "7", "7"} << QStringList{"7", "8", "007"} + receipts
        << QStringList{"7", "8"};
    QTest::newRow("invoice 8 frees its number")
        << "8" << "Ayşe" << true << QStringList{"7", "7", "7", "7", "0"} << QStringList{"7", "007", "0"} + receipts
        << QStringList{"0", "7"};
    QTest::newRow("answered no") << "8" << "Ayşe" << false << QStringList{"7", "7", "8", "8", "7", "7", "0"}
                                 << QStringList{"7", "8", "007", "0"} + receipts << QStringList{"0", "7", "8"};
  }
  void deleteRemovesTheInvoiceAndItsPostingsOnly() {
    QFETCH(QString, number);
    QFETCH(QString, customer);
    QFETCH(bool, yes);
    QFETCH(QStringList, invoices);
    QFETCH(QStringList, movements);
    QFETCH(QStringList, numbers);
    Tfaturalistesi w;
    w.show();
    ::search(w, 1, number);  // the delete lists every invoice again afterwards
    w.invoiceGrid->clickRow(rowOf(w, number, db->idOf("tarvcustomers", "adi", customer)));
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

  // Another operator's write of the same rows at the same moment (error 1213, raised here by a
  // trigger in a delete step) rolls the delete back whole, and it runs once more: met once, the
  // invoice goes whole; met again, the operator is told of the conflict alone, and every row
  // stays.
  void aWriteConflictRunsTheDeleteOnceMore_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("conflicts");
    QTest::newRow("movements, once") << "tarvcarihareket" << 1;
    QTest::newRow("number, once") << "tarvfaturanolari" << 1;
    QTest::newRow("invoice rows, twice") << "tarvfaturalar" << 2;
  }
  void aWriteConflictRunsTheDeleteOnceMore() {
    QFETCH(QString, table);
    QFETCH(int, conflicts);
    db->exec(testsupport::conflictTrigger("conflict", "BEFORE DELETE ON " + table, "TRUE", conflicts));
    Tfaturalistesi w;
    w.show();
    w.invoiceGrid->clickRow(1); // invoice 8: one posting, two rows, its number
    const qint64 session = w.connection->scalar("SELECT CONNECTION_ID()").toLongLong();
    QList<int> openWhileShown;
    boxes->whileShown = [&](const Box &) { openWhileShown << db->openTransactions(session); };
    w.deleteButton->click();
    boxes->whileShown = nullptr;
    QCOMPARE(openWhileShown, QList<int>(boxes->boxes.size(), 0));
    const QList<int> left{db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(),
                          db->scalar("SELECT COUNT(*) FROM tarvcarihareket").toInt(),
                          db->scalar("SELECT COUNT(*) FROM tarvfaturanolari").toInt()};
    if (conflicts == 1) {
      QCOMPARE(boxes->texts(), QStringList{kQuestion});
      QCOMPARE(left, (QList<int>{5, 7, 2}));
      QCOMPARE(rowOf(w, "8"), -1);
    } else {
      QCOMPARE(boxes->texts(), (QStringList{kQuestion, testsupport::writeConflictMessage()}));
      QCOMPARE(left, (QList<int>{7, 8, 3}));
    }
  }

  // A list left open while another operator deletes the invoice it shows, or deletes it and
  // saves a new invoice under its number: the delete refuses, deletes nothing (the other
  // operator's invoice least of all), and reads the list again.
  void aStaleListDeletesNothing_data() {
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<QString>("shown");
    const QStringList deleted{"DELETE FROM tarvfaturalar WHERE faturano = 8",
                              "DELETE FROM tarvcarihareket WHERE faturano = '8'",
                              "DELETE FROM tarvfaturanolari WHERE faturano = 8"};
    // The customer by first name, its id read by the statements themselves.
    const auto savedAgainFor = [&](const QString &customer) {
      const QString customerId = QStringLiteral("(SELECT id FROM tarvcustomers WHERE adi = '%1')").arg(customer);
      return deleted + QStringList{
          QStringLiteral("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, hizmetid, adet, tutar, turu) VALUES "
                         "('2026-04-01', %1, 8, 1, 3, 10, 'hizmet'), ('2026-04-01', %1, 8, NULL, NULL, 35.4, 'fatura')")
              .arg(customerId),
          QStringLiteral("INSERT INTO tarvcarihareket (carihesapid, faturano, hareketturu, borcalacak, tutar) "
                         "VALUES (%1, '8', 'Fatura', 'borc', 35.4)")
              .arg(customerId),
          "INSERT INTO tarvfaturanolari (faturano) VALUES (8)"};
    };
    const QString replaced = QStringLiteral("Listede gösterilen 8 numaralı fatura silinmiş; bu numarada artık başka "
                                            "bir fatura kayıtlı. Hiçbir kayıt silinmedi; liste yeniden okunuyor.");
    QTest::newRow("deleted") << deleted << alreadyDeleted(8);
    QTest::newRow("deleted, saved again for another customer") << savedAgainFor("Ahmet") << replaced;
    QTest::newRow("deleted, saved again for the same customer") << savedAgainFor("Ayşe") << replaced;
  }
  void aStaleListDeletesNothing() {
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, shown);
    Tfaturalistesi w;
    w.show();
    w.invoiceGrid->clickRow(rowOf(w, "8", ayse));
    {
      QSqlDatabase other = testsupport::openSession("otherOperator", db->name());
      for (const QString &sql : meanwhile)
        QVERIFY2(QSqlQuery(other).exec(sql), qPrintable(sql));
      other.close();
    }
    QSqlDatabase::removeDatabase("otherOperator");
    const QString everyRow = QStringLiteral(
        "SELECT CONCAT_WS('|', 'f', id, carihesapid, faturano, turu) FROM tarvfaturalar UNION ALL "
        "SELECT CONCAT_WS('|', 'm', id, carihesapid, faturano) FROM tarvcarihareket UNION ALL "
        "SELECT CONCAT_WS('|', 'n', id, faturano) FROM tarvfaturanolari");
    const QStringList before = column(everyRow);
    w.deleteButton->click();
    QCOMPARE(boxes->texts(), (QStringList{kQuestion, shown}));
    QCOMPARE(column(everyRow), before);
    // The list read again holds every invoice header (in the list's own order).
    QStringList listedIds = listed(w.invoices, "id"), headers = column("SELECT id FROM tarvfaturalar WHERE turu = 'fatura'");
    listedIds.sort();
    headers.sort();
    QCOMPARE(listedIds, headers);
  }

  // The answer to the delete's commit is lost: the COMMIT reached the server (every row went)
  // or was lost on its way (none went). A new session reads whether the header row stands and
  // the window says what stands; only where the server cannot be reached again is the outcome
  // unknown, and the delete pressed again once it can be reached finds what was left.
  void aDeleteWhoseCommitAnswerIsLost_data() {
    QTest::addColumn<bool>("committed");   // the server got the COMMIT
    QTest::addColumn<bool>("reachable");   // the server can be reached again at once
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("again"); // the boxes of the delete pressed again; none: not pressed
    const QString unknown = QStringLiteral(
        "8 numaralı faturanın silinip silinmediği bilinmiyor: veritabanı sunucusuyla bağlantı silme onaylanırken "
        "kesildi ve sunucuya yeniden ulaşılamadı. Sunucuya ulaşılınca faturayı yeniden siliniz: silinmişse \"zaten "
        "silinmiş\" denir, silinmemişse bütün kayıtlarıyla silinir.");
    const QString notDeleted = QStringLiteral("Fatura silinmedi: veritabanı sunucusuyla bağlantı silme onaylanırken "
                                              "kesildi ve 8 numaralı fatura bütün kayıtlarıyla yerinde duruyor. Silmek "
                                              "için yeniden deneyiniz.");
    QTest::newRow("committed, reachable") << true << true << QStringList{kQuestion} << QStringList{};
    QTest::newRow("not committed, reachable")
        << false << true << QStringList{kQuestion, notDeleted} << QStringList{kQuestion};
    QTest::newRow("committed, unreachable")
        << true << false << QStringList{kQuestion, unknown} << QStringList{kQuestion, alreadyDeleted(8)};
    QTest::newRow("not committed, unreachable")
        << false << false << QStringList{kQuestion, unknown} << QStringList{kQuestion};
  }
  void aDeleteWhoseCommitAnswerIsLost() {
    QFETCH(bool, committed);
    QFETCH(bool, reachable);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, again);
    testsupport::CommitAnswerLoss proxy;
    QString error;
    QVERIFY2(proxy.start(&error), qPrintable(error));
    tarvglobals::dbhost = proxy.params().address();
    Tfaturalistesi w;
    w.show();
    w.invoiceGrid->clickRow(rowOf(w, "8", ayse));
    if (committed)
      proxy.loseNextCommitAnswer(!reachable);
    else
      proxy.loseNextCommit(!reachable);
    w.deleteButton->click();
    QCOMPARE(boxes->texts(), shown);
    const auto invoice8 = [&] {
      return QList<int>{db->scalar("SELECT COUNT(*) FROM tarvfaturalar WHERE faturano = 8").toInt(),
                        db->scalar("SELECT COUNT(*) FROM tarvcarihareket WHERE faturano = '8'").toInt(),
                        db->scalar("SELECT COUNT(*) FROM tarvfaturanolari WHERE faturano = 8").toInt()};
    };
    QCOMPARE(invoice8(), committed ? (QList<int>{0, 0, 0}) : (QList<int>{2, 1, 1}));
    // Read again where the server could be reached; left as it was where it could not.
    QCOMPARE(rowOf(w, "8") >= 0, !(reachable && committed));
    if (!again.isEmpty()) {
      proxy.setRefusing(false);
      boxes->clear();
      w.invoiceGrid->clickRow(rowOf(w, "8", ayse));
      w.deleteButton->click();
      QCOMPARE(boxes->texts(), again);
      QCOMPARE(invoice8(), (QList<int>{0, 0, 0}));
      QCOMPARE(rowOf(w, "8"), -1);
    }
    // Nothing of the other invoices went.
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvfaturalar").toInt(), 5);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvcarihareket").toInt(), 7);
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
