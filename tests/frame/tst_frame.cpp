// The window frame and data layer, driven through a small window of the tests' own over the
// tariffs and their discount types, against a real database.
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QtTest>

#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "drive.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/memdataset.h"
#include "frame/calendardialog.h"
#include "frame/clock.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/gridfinder.h"
#include "frame/dbnavigator.h"
#include "frame/errors.h"
#include "frame/window.h"
#include "refdata/tarvhizmetturleri.h"
#include "serverreads.h"
#include "stock/tarvstokkartunit.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using testsupport::typeIntoCell;
using testsupport::ServerReads;

namespace {

// Tariffs above, their discount types below, a navigator on the types and a box for a type's
// description.
class TestWindow : public Window {
public:
  TestWindow() {
    connection = new Connection(this, QStringLiteral("connection"));
    tariffs = new Table(this, connection, QStringLiteral("tariffs"));
    tariffs->setTableName(QStringLiteral("tarvtarife"));
    discountTypes = new Table(this, connection, QStringLiteral("discountTypes"));
    discountTypes->setTableName(QStringLiteral("tarvindirimturleri"));
    discountTypes->setMasterSource(tariffs, QStringLiteral("id"), QStringLiteral("tarifeid"));
    auto *lay = new QVBoxLayout(this);
    tariffGrid = new DBGrid(this, QStringLiteral("tariffGrid"));
    tariffGrid->setDataSet(tariffs);
    tariffGrid->setColumns({{QStringLiteral("tarifeadi"), QStringLiteral("Tarife Adı"), 150},
                            {QStringLiteral("kotagigabyte"), QStringLiteral("Kota GB"), 60},
                            {QStringLiteral("fiyat"), QStringLiteral("Fiyat")}});
    typesNavigator = new DBNavigator(this, QStringLiteral("typesNavigator"));
    typesNavigator->setDataSet(discountTypes);
    typesGrid = new DBGrid(this, QStringLiteral("typesGrid"));
    typesGrid->setDataSet(discountTypes);
    typesGrid->setColumns({{QStringLiteral("indirimadi"), QStringLiteral("İndirim Adı")},
                           {QStringLiteral("tarifeid"), QStringLiteral("Tarife")}});
    descriptionEdit = new DBEdit(this, QStringLiteral("descriptionEdit"));
    descriptionEdit->bind(discountTypes, QStringLiteral("aciklama"));
    lay->addWidget(tariffGrid);
    lay->addWidget(typesNavigator);
    lay->addWidget(typesGrid);
    lay->addWidget(descriptionEdit);
    closeButton = makeBitBtn(this, QStringLiteral("closeButton"), BitBtnKind::Close);
    lay->addWidget(closeButton);
  }
  void FormShow() override {
    ApplyConnectionSettings(*connection);
    discountTypes->open();
    tariffs->open();
  }
  Connection *connection;
  Table *discountTypes, *tariffs;
  DBGrid *typesGrid, *tariffGrid;
  DBNavigator *typesNavigator;
  DBEdit *descriptionEdit;
  QPushButton *closeButton;
};

// The keys from the current row on, as Next shows them until it stays on the last row.
QStringList keysOnward(Table &t) {
  QStringList keys;
  for (int i = 0; i < 100000; ++i) {
    keys << t.fieldByName("id").asString();
    const int at = t.recNo();
    t.next();
    if (t.recNo() == at)
      break;
  }
  return keys;
}

} // namespace

class TestFrame : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

private Q_SLOTS:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void windowsAreSeparateAndClosingDiscardsAnUnpostedRow() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    {
      TestWindow w;
      w.show();
      QVERIFY(w.connection->connected());
      typeIntoCell(w.typesGrid, 0, 0, QStringLiteral("Öğrenci"));
      QCOMPARE(w.discountTypes->state(), DataSetState::Insert);
      QCOMPARE(w.discountTypes->fieldByName("tarifeid").asInteger(), db->scalar("SELECT id FROM tarvtarife").toInt());
      QTest::keyClick(w.descriptionEdit, Qt::Key_Escape);   // Escape closes nothing
      QVERIFY(w.isVisible());
      w.closeButton->click();
      QVERIFY(!w.isVisible());
    }
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvindirimturleri").toInt(), 0);
    TestWindow second;
    second.show();
    QCOMPARE(second.discountTypes->rowCount(), 0);
    QCOMPARE(second.discountTypes->state(), DataSetState::Browse);
    QVERIFY(second.connection->connectionName() != QString());
    QVERIFY(boxes->boxes.isEmpty());
  }

  void postOnLeavingARowAndCancelGoesBack() {
    db->exec("INSERT INTO tarvtarife (tarifeadi, kotagigabyte) VALUES ('A', 1), ('B', 2), ('C', 3)");
    TestWindow w;
    w.show();
    QCOMPARE(w.tariffs->rowCount(), 3);
    typeIntoCell(w.tariffGrid, 2, 2, QStringLiteral("12,50"));   // a decimal comma, as Turkish operators type
    QCOMPARE(w.tariffGrid->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("I"));
    {
      // The row marker is drawn anew when the post leaves the row where it is.
      QSignalSpy markerRedrawn(w.tariffGrid->model(), &QAbstractItemModel::headerDataChanged);
      w.tariffs->post();
      QVERIFY(!markerRedrawn.isEmpty());
      QCOMPARE(w.tariffGrid->model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("▶"));
    }
    QCOMPARE(db->scalar("SELECT fiyat FROM tarvtarife WHERE tarifeadi='C'").toString(), QStringLiteral("12.5000"));
    typeIntoCell(w.tariffGrid, 0, 1, QStringLiteral("10"));
    QCOMPARE(w.tariffs->state(), DataSetState::Edit);
    QCOMPARE(db->scalar("SELECT kotagigabyte FROM tarvtarife WHERE tarifeadi='A'").toInt(), 1);
    w.tariffGrid->setCurrentIndex(w.tariffGrid->model()->index(1, 0));   // leaving the row posts it
    QCOMPARE(w.tariffs->state(), DataSetState::Browse);
    QCOMPARE(w.tariffs->recNo(), 1);
    QCOMPARE(db->scalar("SELECT kotagigabyte FROM tarvtarife WHERE tarifeadi='A'").toInt(), 10);

    w.tariffs->insert();
    QCOMPARE(w.tariffs->rowCount(), 4);
    w.tariffs->fieldByName("tarifeadi").setString("D");
    w.tariffs->cancel();
    QCOMPARE(w.tariffs->recNo(), 1);
    QCOMPARE(w.tariffs->rowCount(), 3);
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("B"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvtarife").toInt(), 3);

    // Edit then Cancel restores the stored value.
    w.tariffs->fieldByName("tarifeadi").setString("X");
    w.tariffs->cancel();
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("B"));
  }

  void aRefusedPostShowsTheErrorAndStaysInEditing() {
    db->exec("INSERT INTO tarvtarife (tarifeadi, kotagigabyte) VALUES ('A', 1), ('B', 2)");
    TestWindow w;
    w.show();
    typeIntoCell(w.tariffGrid, 0, 1, QStringLiteral("çok"));
    w.tariffGrid->setCurrentIndex(w.tariffGrid->model()->index(1, 0));
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(boxes->boxes[0].text, QStringLiteral("\"çok\" geçerli bir tam sayı değil"));
    QCOMPARE(w.tariffs->state(), DataSetState::Edit);
    QCOMPARE(w.tariffs->recNo(), 0);
    QTRY_COMPARE(w.tariffGrid->currentIndex().row(), 0);
    QCOMPARE(db->scalar("SELECT kotagigabyte FROM tarvtarife WHERE tarifeadi='A'").toInt(), 1);
    // A text over the column's length is refused the same way, naming the field and its limit.
    w.tariffs->cancel();
    boxes->clear();
    typeIntoCell(w.tariffGrid, 1, 0, QString(31, QLatin1Char('x')));
    w.tariffGrid->setCurrentIndex(w.tariffGrid->model()->index(0, 0));
    QCOMPARE(boxes->textsOf(BoxKind::Error),
             QStringList{"'tarifeadi' alanı en çok 30 karakter alabilir; girilen metin 31 karakter."});
    QCOMPARE(w.tariffs->recNo(), 1);
    QCOMPARE(w.tariffs->state(), DataSetState::Edit);
  }

  void navigatorDeleteAsksFirst() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('A')");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid) SELECT 'x', id FROM tarvtarife");
    TestWindow w;
    w.show();
    QCOMPARE(w.discountTypes->rowCount(), 1);
    boxes->answer(false);
    w.typesNavigator->click(NavButton::Delete);
    QCOMPARE(boxes->texts(), QStringList{"Delete record?"});
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvindirimturleri").toInt(), 1);
    w.typesNavigator->click(NavButton::Delete);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvindirimturleri").toInt(), 0);
    QCOMPARE(w.discountTypes->rowCount(), 0);
  }

  void detailFollowsMasterAndGetsItsKey() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('A'), ('B')");
    const int idB = db->scalar("SELECT id FROM tarvtarife WHERE tarifeadi='B'").toInt();
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid) VALUES ('b1', ?), ('b2', ?)", {idB, idB});
    TestWindow w;
    w.show();
    QCOMPARE(w.discountTypes->rowCount(), 0);
    w.tariffGrid->setCurrentIndex(w.tariffGrid->model()->index(1, 0));
    QCOMPARE(w.discountTypes->rowCount(), 2);
    w.typesNavigator->click(NavButton::Insert);
    QCOMPARE(w.discountTypes->fieldByName("tarifeid").asInteger(), idB);
    QCOMPARE(w.typesGrid->model()->index(2, 1).data().toString(), QString::number(idB));
    QTest::keyClicks(w.descriptionEdit, "yeni");
    w.typesNavigator->click(NavButton::Post);
    QCOMPARE(db->scalar("SELECT tarifeid FROM tarvindirimturleri WHERE aciklama='yeni'").toInt(), idB);
    // Moving the master posts the detail row being edited first.
    QTest::keyClicks(w.descriptionEdit, "2");
    w.tariffGrid->setCurrentIndex(w.tariffGrid->model()->index(0, 0));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvindirimturleri WHERE aciklama='yeni2'").toInt(), 1);
    QCOMPARE(w.discountTypes->rowCount(), 0);
  }

  void aDetailRowWithoutAMasterRowGetsNoKey() {
    TestWindow w;
    w.show();
    QVERIFY(w.tariffs->isEmpty());
    w.discountTypes->insert();
    QVERIFY(w.discountTypes->fieldByName("tarifeid").isNull());
    w.discountTypes->fieldByName("indirimadi").setString("yetim");
    w.discountTypes->post();
    QVERIFY(db->scalar("SELECT tarifeid FROM tarvindirimturleri WHERE indirimadi='yetim'").isNull());
  }

  void serverErrorsKeepTheirTurkishLetters() {
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    c.execute("INSERT INTO tarvusers (username) VALUES (?)", {QStringLiteral("ayşe")});
    try {
      c.execute("INSERT INTO tarvusers (username) VALUES (?)", {QStringLiteral("ayşe")});
      QFAIL("the duplicate should be refused");
    } catch (const Error &e) {
      QVERIFY2(e.message().contains(QStringLiteral("'ayşe'")), qPrintable(e.message()));
    }
  }

  // The server errors an operator's typing can still meet read in Turkish, the server's own
  // text after it; a value out of range in Turkish alone.
  void serverErrorsReadInTurkish_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("turkish");
    QTest::addColumn<QString>("server"); // a part of the server's text; empty: none shown
    QTest::newRow("duplicate key 1062")
        << "INSERT INTO tarvusers (username) VALUES ('ayşe')"
        << "Bu değer başka bir kayıtta zaten var; aynı değer ikinci kez yazılamaz." << "Duplicate entry 'ayşe'";
    QTest::newRow("no referenced row 1452") << "INSERT INTO h3child (parentid) VALUES (99)"
                                            << "Girilen değerin bağlı olduğu kayıt bulunamadı."
                                            << "foreign key constraint fails";
    QTest::newRow("row is referenced 1451")
        << "DELETE FROM h3parent"
        << "Bu kayda başka kayıtlar bağlı; kayıt silinemez ya da anahtarı değiştirilemez."
        << "foreign key constraint fails";
    QTest::newRow("too long 1406") << "INSERT INTO tarvtarife (tarifeno) VALUES ('12345678901')"
                                   << "'tarifeno' alanına girilen metin alanın alabileceğinden uzun."
                                   << "Data too long for column 'tarifeno'";
    QTest::newRow("incorrect integer 1366") << "INSERT INTO tarvtarife (kotagigabyte) VALUES ('SADAKAT')"
                                            << "'kotagigabyte' alanına girilen değer geçersiz."
                                            << "Incorrect integer value: 'SADAKAT'";
    QTest::newRow("incorrect date 1292") << "INSERT INTO tarvcarihareket (tarih) VALUES ('2026-02-31')"
                                         << "'tarih' alanına girilen değer geçersiz." << "Incorrect date value";
    QTest::newRow("out of range 1264") << "INSERT INTO tarvtarife (kotagigabyte) VALUES (70000)"
                                       << "'kotagigabyte' alanına girilen sayı alanın izin verdiği aralığın dışında"
                                       << "";
  }
  void serverErrorsReadInTurkish() {
    QFETCH(QString, statement);
    QFETCH(QString, turkish);
    QFETCH(QString, server);
    db->exec("INSERT INTO tarvusers (username) VALUES ('ayşe')");
    db->exec("CREATE TABLE h3parent (id INT PRIMARY KEY) ENGINE=InnoDB");
    db->exec("CREATE TABLE h3child (id INT AUTO_INCREMENT PRIMARY KEY, parentid INT, "
             "FOREIGN KEY (parentid) REFERENCES h3parent (id)) ENGINE=InnoDB");
    db->exec("INSERT INTO h3parent VALUES (1)");
    db->exec("INSERT INTO h3child (parentid) VALUES (1)");
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    try {
      c.execute(statement);
      QFAIL("the statement should be refused");
    } catch (const ESqlError &e) {
      if (server.isEmpty()) {
        QCOMPARE(e.message(), turkish);
      } else {
        QVERIFY2(e.message().startsWith(turkish + " ("), qPrintable(e.message()));
        QVERIFY2(e.message().endsWith(QLatin1Char(')')) && e.message().contains(server), qPrintable(e.message()));
      }
    }
  }

  void stepFailureReportLeavesEarlierRows() {
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    c.execute("INSERT INTO tarvtarife (tarifeadi) VALUES (?)", {QStringLiteral("ilk adım")});
    try {
      c.execute("INSERT INTO tarvyok (x) VALUES (?)", {1});
      QFAIL("the statement should fail");
    } catch (const Error &e) {
      ReportOperationError(e, QStringLiteral("İkinci adım başarısız."));
    }
    QCOMPARE(boxes->boxes.size(), 2);
    QVERIFY(boxes->boxes[0].text.startsWith("ESqlError error raised, with message : "));
    QVERIFY(boxes->boxes[0].text.contains("tarvyok"));
    QCOMPARE(boxes->boxes[1].text, QStringLiteral("İkinci adım başarısız."));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvtarife").toInt(), 1);
  }

  // An operation's failed step is reported as the step asks, once the operation's transaction
  // is rolled back: while the boxes are shown, the operation's own session no longer holds the
  // rows of its transaction, and the rows written before it stay. The steps after it never run.
  void aFailedStepIsReportedAfterTheRollback_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<QStringList>("expected"); // the start of each box's text; "input: " and the value of a statement box
    const QString failing = QStringLiteral("INSERT INTO tarvyok (x) VALUES (?)");
    QTest::newRow("error box and sentence") << 0 << QStringList{"ESqlError error raised, with message : ", "Adım başarısız."};
    QTest::newRow("error box alone") << 1 << QStringList{"ESqlError error raised, with message : "};
    QTest::newRow("sentence alone") << 2 << QStringList{"Adım başarısız."};
    QTest::newRow("statement box")
        << 3 << QStringList{"ESqlError error raised, with message : ", "Adım başarısız.", "input: " + failing};
    QTest::newRow("other middle")
        << 4 << QStringList{"ESqlError Sunucu error raised, with message : ", "Adım başarısız."};
    QTest::newRow("not an error of the program")
        << 5 << QStringList{"Exception error raised, with message : bozuk", "Adım başarısız."};
  }

  void aFailedStepIsReportedAfterTheRollback() {
    QFETCH(int, report);
    QFETCH(QStringList, expected);
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    c.execute("INSERT INTO tarvtarife (tarifeadi) VALUES (?)", {QStringLiteral("önceki adım")});
    QList<int> rowsWhileShown;
    boxes->whileShown = [&](const Box &) {
      rowsWhileShown << c.scalar("SELECT COUNT(*) FROM tarvtarife").toInt();
    };
    const QString sentence = QStringLiteral("Adım başarısız.");
    const QString failing = QStringLiteral("INSERT INTO tarvyok (x) VALUES (?)");
    const auto fail = [&] {
      if (report == 5)
        throw std::runtime_error("bozuk");
      c.execute(failing, {1});
    };
    bool afterRan = false;
    const bool done = runOperation([&] {
      Transaction t(c);
      const int written = runStep(sentence, [&] {
        c.execute("INSERT INTO tarvtarife (tarifeadi) VALUES (?)", {QStringLiteral("işlemin satırı")});
        return 1;
      });
      QCOMPARE(written, 1);
      switch (report) {
      case 0:
      case 5:
        runStep(sentence, fail);
        break;
      case 1:
        runStep(QString(), fail);
        break;
      case 2:
        runStep(sentenceAlone(sentence), fail);
        break;
      case 3:
        runStep(sentence, fail, failing);
        break;
      case 4:
        runStep(StepFailure{.sentence = sentence, .middle = QStringLiteral(" Sunucu error raised, with message : ")},
                fail);
        break;
      }
      afterRan = true;
      t.commit();
    });
    QVERIFY(!done);
    QVERIFY(!afterRan);
    QStringList shown;
    for (const Box &b : boxes->boxes)
      shown << (b.kind == BoxKind::Input ? "input: " + b.value : b.text);
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
      QVERIFY2(shown[i].startsWith(expected[i]), qPrintable(shown[i]));
    QCOMPARE(rowsWhileShown, QList<int>(expected.size(), 1));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvtarife").toInt(), 1);
  }

  // An error that no step reported goes on to the caller (the default error box of the handler).
  void anErrorOutsideTheStepsLeavesTheOperation() {
    bool thrown = false;
    try {
      runOperation([] { throw EConvertError(QStringLiteral("adım dışında")); });
    } catch (const EConvertError &) {
      thrown = true;
    }
    QVERIFY(thrown);
    QVERIFY(boxes->boxes.isEmpty());
  }

  void anUnreachableServerShowsTheErrorAndCloseStillCloses() {
    tarvglobals::dbpassword = QStringLiteral("yanlış");
    TestWindow w;
    w.show();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QVERIFY(!w.connection->connected());
    QVERIFY(!w.discountTypes->active());
    QCOMPARE(w.typesGrid->model()->rowCount(), 0);
    w.typesNavigator->click(NavButton::Insert);   // refused quietly into the error box
    QVERIFY(w.isVisible());
    w.closeButton->click();
    QVERIFY(!w.isVisible());
  }

  void aLargeTableOpensOnItsFirstPage() {
    db->exec("INSERT INTO tarvtarife (tarifeadi, fiyat) SELECT CONCAT('T', seq), seq / 100 FROM seq_1_to_100000");
    TestWindow w;
    w.resize(600, 600);
    w.show();
    QCOMPARE(w.tariffs->rowCount(), 100000);
    QVERIFY(w.tariffs->loadedRowCount() <= Table::pageSize());
    w.tariffGrid->rowsScrollBar()->setValue(w.tariffGrid->rowsScrollBar()->maximum());
    QApplication::processEvents();
    w.tariffs->last();
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("T100000"));
    QCOMPARE(w.tariffs->fieldByName("fiyat").asAmount(), Amount::fromInt(1000));
    QVERIFY(w.tariffs->loadedRowCount() <= 4 * Table::pageSize());
    // Scrolling on from a page reads the next one by key.
    w.tariffs->first();
    for (int i = 0; i < 250; ++i)
      w.tariffs->next();
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("T251"));
    QVERIFY(w.tariffs->loadedRowCount() <= 6 * Table::pageSize());
    // A new row lands at the end and keeps its place (its key may follow a gap, which makes
    // the rows before it fewer than estimated).
    w.tariffs->insert();
    w.tariffs->fieldByName("tarifeadi").setString("yeni");
    w.tariffs->post();
    QApplication::processEvents();
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("yeni"));
    QCOMPARE(w.tariffs->recNo(), w.tariffs->rowCount() - 1);
    QCOMPARE(w.tariffGrid->dataSetRow(w.tariffGrid->currentIndex()), w.tariffs->recNo());
    w.tariffs->prior();
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("T100000"));
  }

  // Opening a table far larger than a page, and jumping anywhere in it, reads a few pages by
  // key ranges: no statement counts the rows or skips them with an offset.
  void pagesReadOnOpenAndOnAJumpAreBounded_data() {
    QTest::addColumn<QString>("jump");
    QTest::newRow("Last") << "last";
    QTest::newRow("to the middle") << "middle";
    QTest::newRow("scrollbar to a quarter") << "quarter";
    QTest::newRow("Ctrl+End in the grid") << "ctrl+end";
  }
  void pagesReadOnOpenAndOnAJumpAreBounded() {
    QFETCH(QString, jump);
    constexpr int kRows = 100000;
    constexpr qint64 kFewRows = 5 * 100; // five pages of rows at most, whatever the table holds
    db->exec("INSERT INTO tarvtarife (tarifeadi) SELECT CONCAT('T', seq) FROM seq_1_to_100000");
    TestWindow w;
    w.resize(600, 600);
    ApplyConnectionSettings(*w.connection);
    w.connection->connect();
    ServerReads reads(*w.connection);
    w.show();
    QApplication::processEvents();
    Table &t = *w.tariffs;
    QVERIFY(t.readStatements() <= 2);
    QVERIFY2(reads.rowsSinceLast() < kFewRows, "opening read more than a few pages");
    QCOMPARE(t.rowCount(), kRows); // keys without gaps: the estimate is exact

    const int statements = t.readStatements();
    QString expected;
    if (jump == "last") {
      t.last();
      expected = QStringLiteral("T%1").arg(kRows);
    } else if (jump == "middle") {
      t.setRecNo(kRows / 2);
      expected = QStringLiteral("T%1").arg(kRows / 2 + 1);
    } else if (jump == "ctrl+end") {
      w.tariffGrid->setFocus();
      QTest::keyClick(w.tariffGrid, Qt::Key_End, Qt::ControlModifier);
      expected = QStringLiteral("T%1").arg(kRows);
    } else {
      QScrollBar *bar = w.tariffGrid->rowsScrollBar();
      bar->setValue(bar->maximum() / 4);
      QApplication::processEvents();
      w.tariffGrid->viewport()->repaint();
      const int top = w.tariffGrid->topRow();
      QVERIFY(top > kRows / 5);
      QCOMPARE(w.tariffGrid->dataSetRow(w.tariffGrid->indexAt(QPoint(1, 1))), top);
      QCOMPARE(w.tariffGrid->indexAt(QPoint(1, 1)).data().toString(), QStringLiteral("T%1").arg(top + 1));
    }
    QApplication::processEvents();
    if (!expected.isEmpty()) {
      QCOMPARE(t.fieldByName("tarifeadi").asString(), expected);
      QCOMPARE(w.tariffGrid->dataSetRow(w.tariffGrid->currentIndex()), t.recNo());
    }
    // The view is given a window of the rows, never all of them.
    QVERIFY(w.tariffGrid->model()->rowCount() <= DataSetModel::kWindowRows);
    QVERIFY(t.readStatements() - statements <= 2);
    QVERIFY2(reads.rowsSinceLast() < kFewRows, "the jump read more than a few pages");
    QVERIFY(t.loadedRowCount() <= Table::cacheRows());
  }

  // A grid over more rows than the view is given shows a window of them: the operator's
  // scrollbar still spans every row, and keys, clicks and jumps move on across the window's
  // ends as over any grid.
  void aGridOverMoreRowsThanItsWindow() {
    constexpr int kRows = 3 * DataSetModel::kWindowRows;
    db->exec(QStringLiteral("INSERT INTO tarvtarife (tarifeadi) SELECT CONCAT('T', seq) FROM seq_1_to_%1").arg(kRows));
    TestWindow w;
    w.resize(600, 600);
    w.show();
    QApplication::processEvents();
    Table &t = *w.tariffs;
    DBGrid &g = *w.tariffGrid;
    QCOMPARE(g.model()->rowCount(), DataSetModel::kWindowRows);
    QScrollBar *bar = g.rowsScrollBar();
    QVERIFY(bar != g.verticalScrollBar() && bar->isVisible());
    QCOMPARE(bar->maximum(), kRows - (DataSetModel::kWindowRows - g.verticalScrollBar()->maximum()));
    const auto shownAs = [&](int row) { return QStringLiteral("T%1").arg(row + 1); };
    const auto currentFollows = [&] {
      QApplication::processEvents();
      return t.fieldByName("tarifeadi").asString() == shownAs(t.recNo()) &&
             g.dataSetRow(g.currentIndex()) == t.recNo() && g.currentIndex().data().toString() == shownAs(t.recNo());
    };

    // Walking down with the keys across the window's end.
    g.setFocus();
    t.setRecNo(DataSetModel::kWindowRows - 3);
    QVERIFY(currentFollows());
    for (int i = 0; i < 6; ++i)
      QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(t.recNo(), DataSetModel::kWindowRows + 3);
    QVERIFY(currentFollows());
    for (int i = 0; i < 400; ++i)
      QTest::keyClick(&g, Qt::Key_PageDown);
    QVERIFY2(t.recNo() > DataSetModel::kWindowRows + 3000, qPrintable(QString::number(t.recNo())));
    QVERIFY(currentFollows());
    QCOMPARE(bar->value(), g.topRow());

    // The scrollbar dragged elsewhere; a click there makes that row current, a key moves on
    // from it, and a key after scrolling away again moves on from the current row.
    bar->setValue(kRows / 2);
    QApplication::processEvents();
    QCOMPARE(g.topRow(), kRows / 2);
    // The wheel over the rows scrolls them, and the scrollbar follows.
    QWheelEvent down(QPointF(20, 20), g.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g.viewport(), &down);
    QApplication::processEvents();
    QVERIFY(g.topRow() > kRows / 2);
    QCOMPARE(bar->value(), g.topRow());
    bar->setValue(kRows / 2);
    QApplication::processEvents();
    const QRect third = g.visualRect(g.indexAt(QPoint(1, 1)).siblingAtRow(g.indexAt(QPoint(1, 1)).row() + 2));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(t.recNo(), kRows / 2 + 2);
    QVERIFY(currentFollows());
    bar->setValue(10);
    QApplication::processEvents();
    // The grid taking the focus again leaves the current row where it is.
    w.closeButton->setFocus();
    QApplication::processEvents();
    g.setFocus();
    QApplication::processEvents();
    QCOMPARE(t.recNo(), kRows / 2 + 2);
    QCOMPARE(g.topRow(), 10);
    QTest::keyClick(&g, Qt::Key_Down);
    QCOMPARE(t.recNo(), kRows / 2 + 3);
    QVERIFY(currentFollows());

    // The finder takes the grid to a row found beyond the window, and typing into a cell there
    // writes that row.
    QVERIFY(findNextRow(&g, FindRequest{shownAs(kRows - 7), 0, true, true}));
    QCOMPARE(t.recNo(), kRows - 7);
    QVERIFY(currentFollows());
    const qint64 found = db->idOf("tarvtarife", "tarifeadi", shownAs(kRows - 7));
    typeIntoCell(&g, kRows - 7, 0, QStringLiteral("bulundu"));
    t.post();
    QCOMPARE(db->scalar("SELECT tarifeadi FROM tarvtarife WHERE id = ?", {found}).toString(), QStringLiteral("bulundu"));

    // Ctrl+End and Ctrl+Home go to the table's ends, not the window's.
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(t.recNo(), kRows - 1);
    QVERIFY(currentFollows());
    QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(t.recNo(), 0);
    QVERIFY(currentFollows());
    QCOMPARE(g.topRow(), 0);
  }

  // Keys with wide gaps make the first estimate far too large; Last still shows the last row,
  // moving back from it shows every row, and reaching the first row makes the count exact.
  void anEstimateIsRefinedToTheExactEnd() {
    db->exec("INSERT INTO tarvtarife (id, tarifeadi) SELECT seq, CONCAT('T', seq) FROM seq_1_to_150");
    db->exec("INSERT INTO tarvtarife (id, tarifeadi) SELECT 500000 + seq, 'U' FROM seq_1_to_100");
    db->exec("INSERT INTO tarvtarife (id, tarifeadi) SELECT 1000000 + seq, 'V' FROM seq_1_to_50");
    const QList<QVariantList> all = db->rows("SELECT id FROM tarvtarife ORDER BY id");
    QStringList keys;
    for (const QVariantList &r : all)
      keys << r[0].toString();
    TestWindow w;
    w.show();
    Table &t = *w.tariffs;
    QVERIFY(t.rowCount() > 300); // an estimate, not a count

    t.last();
    QCOMPARE(t.fieldByName("id").asString(), QStringLiteral("1000050"));
    QVERIFY(t.eof());
    QStringList backwards{t.fieldByName("id").asString()};
    for (int i = 0; i < 1000 && !t.bof(); ++i) {
      t.prior();
      backwards.prepend(t.fieldByName("id").asString());
    }
    QCOMPARE(backwards, keys);
    QCOMPARE(t.recNo(), 0);
    QCOMPARE(t.rowCount(), 300);
    QVERIFY(t.rowCountExact());
    QApplication::processEvents();
    QCOMPARE(w.tariffGrid->model()->rowCount(), 300);
    QCOMPARE(w.tariffGrid->currentIndex().row(), 0);

    t.refresh();
    QCOMPARE(keysOnward(t), keys);
    QVERIFY(t.eof());
    QCOMPARE(t.rowCount(), 300);
  }

  // Rows another operator adds or deletes while a grid is open show up (or are gone) as the
  // grid reads on, each row once and in key order; a refresh drops rows already read.
  void rowsChangedByAnotherConnection_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("rows"); // the change's binds: the ids of these rows (1 to 250)
    QTest::addColumn<bool>("refresh");
    QTest::newRow("added") << "INSERT INTO tarvtarife (tarifeadi) SELECT 'N' FROM seq_1_to_30" << QList<int>{} << false;
    QTest::newRow("deleted beyond the rows read")
        << "DELETE FROM tarvtarife WHERE id BETWEEN ? AND ?" << QList<int>{150, 159} << false;
    QTest::newRow("deleted among the rows read")
        << "DELETE FROM tarvtarife WHERE id BETWEEN ? AND ?" << QList<int>{10, 19} << true;
    QTest::newRow("the last rows deleted") << "DELETE FROM tarvtarife WHERE id > ?" << QList<int>{120} << false;
  }
  void rowsChangedByAnotherConnection() {
    QFETCH(QString, change);
    QFETCH(QList<int>, rows);
    QFETCH(bool, refresh);
    db->exec("INSERT INTO tarvtarife (tarifeadi) SELECT CONCAT('T', seq) FROM seq_1_to_250");
    const QList<qint64> ids = db->ids("tarvtarife");
    QVariantList binds;
    for (const int row : rows)
      binds << ids.value(row - 1);
    TestWindow w;
    w.show();
    Table &t = *w.tariffs;
    t.setRecNo(5);
    db->exec(change, binds);
    if (refresh)
      t.refresh();
    QStringList keys;
    for (const QVariantList &r : db->rows("SELECT id FROM tarvtarife ORDER BY id"))
      keys << r[0].toString();
    t.first();
    QCOMPARE(keysOnward(t), keys);
    QCOMPARE(t.rowCount(), int(keys.size()));
    QApplication::processEvents();
    QCOMPARE(w.tariffGrid->model()->rowCount(), int(keys.size()));
    QCOMPARE(w.tariffGrid->currentIndex().row(), int(keys.size()) - 1);
  }

  void fieldsKeepNullApartFromZeroAndAmountsExact() {
    db->exec("INSERT INTO tarvtarife (tarifeadi, kotagigabyte, fiyat) VALUES ('a', NULL, 1234.5678), ('b', 0, NULL)");
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    ReadOnlyQuery q(nullptr, &c);
    q.setSql("SELECT tarifeadi, kotagigabyte, fiyat FROM tarvtarife WHERE tarifeadi LIKE ? ORDER BY id");
    q.setParams({QStringLiteral("%")});
    q.open();
    QCOMPARE(q.rowCount(), 2);
    QVERIFY(q.fieldByName("kotagigabyte").isNull());
    QCOMPARE(q.fieldByName("kotagigabyte").asInteger(), 0);
    QCOMPARE(q.fieldByName("fiyat").asAmount().units(), 12345678);
    q.next();
    QVERIFY(!q.fieldByName("kotagigabyte").isNull());
    QVERIFY(q.fieldByName("fiyat").isNull());
    QVERIFY_THROWS_EXCEPTION(EDataSetError, q.edit());
    QVERIFY_THROWS_EXCEPTION(EConvertError, q.fieldByName("yok"));

    // An editable query writes through its update table by key.
    Query u(nullptr, &c);
    u.setSql("SELECT id, tarifeadi, fiyat FROM tarvtarife ORDER BY id LIMIT 10");
    u.setUpdateTable("tarvtarife");
    u.open();
    u.fieldByName("fiyat").setAmount(*Amount::parse("0.0001"));
    u.post();
    QCOMPARE(db->scalar("SELECT fiyat FROM tarvtarife WHERE tarifeadi='a'").toString(), QStringLiteral("0.0001"));
    QCOMPARE(db->scalar("SELECT fiyat FROM tarvtarife WHERE tarifeadi='b'").isNull(), true);
  }

  void memoryDataSetAndUnboundBoxes() {
    MemDataSet m(nullptr, QStringLiteral("dummytable"));
    m.addField("id", FieldKind::Integer);
    m.open();
    QVERIFY(m.isEmpty());
    m.fieldByName("id").setInteger(7);   // editing an empty dataset starts a row
    QCOMPARE(m.state(), DataSetState::Insert);
    m.post();
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.fieldByName("id").asInteger(), 7);

    DateEdit d(nullptr, QStringLiteral("dateBox"));
    d.clearDate();
    QCOMPARE(d.dateValue(), QDate::currentDate());
    d.setDate(QDate(2012, 3, 5));
    QCOMPARE(d.dateValue(), QDate(2012, 3, 5));

    CurrencyEdit e(nullptr, QStringLiteral("CurrencyEdit1"));
    e.setText("12,345");
    QCOMPARE(e.value().toString(2), QStringLiteral("12.34"));  // typing stops at two decimals
    e.setText("1234,5");
    QCOMPARE(e.value().units(), 12345000);
    e.setText("");
    QVERIFY(e.value().isZero());

    SpinEdit s(nullptr, QStringLiteral("SpinEdit1"), 1, 100, 1);
    s.setValue(500);
    QCOMPARE(s.value(), 100);
    s.selectAll();
    QTest::keyClicks(&s, "0");
    s.interpretText();
    QCOMPARE(s.value(), 1);
  }

  // A filter narrows a table's pages together with its master link and applies from the next
  // open or refresh.
  void aFilterNarrowsATableWithItsMasterLink() {
    db->exec("INSERT INTO tarvtarife (tarifeadi, kotagigabyte) SELECT CONCAT('T', seq), seq % 2 FROM seq_1_to_300");
    const qint64 t2 = db->idOf("tarvtarife", "tarifeadi", "T2"), t4 = db->idOf("tarvtarife", "tarifeadi", "T4");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, kacay, tarifeid) VALUES ('a', 1, ?), ('b', 3, ?), ('c', 3, ?)",
             {t2, t2, t4});
    TestWindow w;
    w.tariffs->setFilter("kotagigabyte = ?", {0});
    w.discountTypes->setFilter("kacay >= ?", {2});
    w.show();
    QCOMPARE(w.tariffs->rowCount(), 150);
    QVERIFY(w.tariffs->loadedRowCount() <= Table::pageSize());
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("T2"));
    QCOMPARE(w.discountTypes->rowCount(), 1);
    QCOMPARE(w.discountTypes->fieldByName("indirimadi").asString(), QStringLiteral("b"));
    w.tariffs->setRecNo(120);
    QCOMPARE(w.tariffs->fieldByName("tarifeadi").asString(), QStringLiteral("T242"));
    w.tariffs->setFilter(QString());
    w.tariffs->refresh();
    QCOMPARE(w.tariffs->rowCount(), 300);
    QVERIFY(boxes->boxes.isEmpty());
  }

  // A lookup bound to a field shows that field's row also when its list is read after the
  // dataset it serves.
  void aBoundLookupShowsItsValueOnceItsListIsRead() {
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('A'), ('B')");
    const qint64 a = db->idOf("tarvtarife", "tarifeadi", "A"), b = db->idOf("tarvtarife", "tarifeadi", "B");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid) VALUES ('x', ?)", {b});
    Connection c(nullptr);
    ApplyConnectionSettings(c);
    Table types(nullptr, &c, QStringLiteral("types"));
    types.setTableName(QStringLiteral("tarvindirimturleri"));
    Table list(nullptr, &c, QStringLiteral("tariffs"));
    list.setTableName(QStringLiteral("tarvtarife"));
    DBLookupComboBox box(nullptr, QStringLiteral("tariffBox"));
    box.setListSource(&list, QStringLiteral("id"), QStringLiteral("tarifeadi"));
    box.bind(&types, QStringLiteral("tarifeid"));
    types.open();
    list.open();
    QCOMPARE(box.currentText(), QStringLiteral("B"));
    box.chooseIndex(0);
    QCOMPARE(types.fieldByName("tarifeid").asLargeInt(), a);
    list.refresh();
    QCOMPARE(box.currentText(), QStringLiteral("A"));
  }

  void anEmptyDateBoxOpensItsCalendarOnToday() {
    setTodayFunction([] { return QDate(2031, 7, 14); });
    const auto restore = qScopeGuard([] { setTodayFunction({}); });
    DateEdit d(nullptr, QStringLiteral("dateBox"));
    d.clearDate();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(d.width() - 4, d.height() / 2));
    CalendarDialog *calendar = d.calendarDialog();
    QVERIFY(calendar);
    QTRY_VERIFY(calendar->isVisible());
    QCOMPARE(calendar->calendar()->yearShown(), 2031);
    QCOMPARE(calendar->calendar()->monthShown(), 7);
    QVERIFY(!d.hasDate()); // opening the calendar picks nothing
    calendar->cancelButton()->click();
    QVERIFY(!d.hasDate());
  }

  // A date typed into a date box's calendar, in the box's own pattern, is that day or nothing:
  // whether typing into the box is on or off, whichever way the calendar was opened. A text
  // that names no day, or is not complete, is refused and the calendar stays open with it;
  // Escape drops it. The box starts on 10.03.2026.
  void aDateTypedIntoTheCalendarIsThatDayOrNothing_data() {
    QTest::addColumn<bool>("directInput");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending"); // Enter, OK or Escape
    QTest::addColumn<QDate>("taken");    // invalid: refused, the calendar stays open
    QTest::addColumn<QDate>("box");      // the box's date once the calendar is closed
    const QDate before(2026, 3, 10);
    struct Box {
      const char *name;
      bool directInput;
      const char *format;
      const char *opening;
    };
    for (const Box b : {Box{"typing on", true, "dd.MM.yyyy", "button"}, Box{"typing off", false, "dd.MM.yyyy", "F4"},
                        Box{"typing on, slashes", true, "dd/MM/yyyy", "Alt+Down"},
                        Box{"typing off, slashes", false, "dd/MM/yyyy", "button"}}) {
      const auto row = [&](const char *name, QString typed, const char *ending, QDate taken, QDate box) {
        typed.replace(u'.', QString(b.format).at(2));
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(b.name, name)))
            << b.directInput << b.format << b.opening << typed << ending << taken << box;
      };
      row("a day of another year", "31.01.2027", "Enter", QDate(2027, 1, 31), QDate(2027, 1, 31));
      row("a day with a leading zero", "05.01.2027", "Enter", QDate(2027, 1, 5), QDate(2027, 1, 5));
      row("a leap day", "29.02.2028", "OK", QDate(2028, 2, 29), QDate(2028, 2, 29));
      row("digits without separators", "15062027", "Enter", QDate(2027, 6, 15), QDate(2027, 6, 15));
      row("no such day", "31.02.2027", "Enter", QDate(), before);
      row("no such month", "10.13.2027", "OK", QDate(), before);
      row("a year before the column's", "01.01.0999", "Enter", QDate(), before);
      row("partly typed", "3101", "Enter", QDate(), before);
      row("dropped with Escape", "31.01.2027", "Escape", QDate(), before);
    }
  }
  void aDateTypedIntoTheCalendarIsThatDayOrNothing() {
    QFETCH(bool, directInput);
    QFETCH(QString, format);
    QFETCH(QString, opening);
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QDate, taken);
    QFETCH(QDate, box);
    DateEdit d(nullptr, QStringLiteral("dateBox"));
    d.setDisplayFormat(format);
    d.setDirectInput(directInput);
    d.setDate(QDate(2026, 3, 10));
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.setFocus();
    if (opening == QLatin1String("button"))
      QTest::mouseClick(d.calendarButton(), Qt::LeftButton);
    else if (opening == QLatin1String("F4"))
      QTest::keyClick(&d, Qt::Key_F4);
    else
      QTest::keyClick(&d, Qt::Key_Down, Qt::AltModifier);
    QPointer<CalendarDialog> calendar = d.calendarDialog();
    QVERIFY(calendar);
    QVERIFY(QTest::qWaitForWindowActive(calendar));
    QCOMPARE(calendar->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(calendar->cancelButton()->text(), QStringLiteral("Cancel"));
    QTRY_VERIFY(calendar->calendar()->hasFocus());
    testsupport::typeAtFocus(typed);
    QVERIFY(calendar->typing());
    if (typed.size() == 10)
      QCOMPARE(calendar->typedDateBox()->displayText(), typed);
    if (ending == QLatin1String("OK"))
      calendar->okButton()->click();
    else if (ending == QLatin1String("Escape"))
      testsupport::pressAtFocus(Qt::Key_Escape);
    else
      testsupport::pressAtFocus(Qt::Key_Return);
    if (taken.isValid()) {
      QTRY_VERIFY(!calendar);
      QCOMPARE(d.date(), taken);
      return;
    }
    // Refused or dropped: the calendar is still open, on the day chosen before the typing
    // where it was dropped, and the box holds its date.
    QVERIFY(calendar && calendar->isVisible());
    QCOMPARE(d.date(), box);
    if (ending == QLatin1String("Escape")) {
      QVERIFY(!calendar->typing());
      QCOMPARE(calendar->selectedDate(), box);
      calendar->okButton()->click(); // OK now takes the day shown, the one from before
    } else {
      QVERIFY(calendar->typing()); // the text stays for the operator to mend
      calendar->cancelButton()->click();
    }
    QTRY_VERIFY(!calendar);
    QCOMPARE(d.date(), box);
  }

  // Select all and Delete empty a date box, whether typing into it is on or off; the empty box
  // reads as the day it is read on.
  void selectAllAndDeleteEmptyADateBox_data() {
    QTest::addColumn<bool>("directInput");
    QTest::addColumn<int>("key");
    QTest::newRow("typing on, Delete") << true << int(Qt::Key_Delete);
    QTest::newRow("typing on, Backspace") << true << int(Qt::Key_Backspace);
    QTest::newRow("typing off, Delete") << false << int(Qt::Key_Delete);
  }
  void selectAllAndDeleteEmptyADateBox() {
    QFETCH(bool, directInput);
    QFETCH(int, key);
    DateEdit d(nullptr, QStringLiteral("dateBox"));
    d.setDirectInput(directInput);
    d.setDate(QDate(2024, 5, 6));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.setFocus();
    QTest::keyClick(&d, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&d, Qt::Key(key));
    QVERIFY(!d.hasDate());
    QVERIFY(d.isBlank());
    QCOMPARE(d.displayText(), QStringLiteral("__.__.____"));
    setTodayFunction([] { return QDate(2031, 7, 14); });
    QCOMPARE(d.dateValue(), QDate(2031, 7, 14));
    setTodayFunction([] { return QDate(2031, 7, 15); });
    QCOMPARE(d.dateValue(), QDate(2031, 7, 15));
    setTodayFunction({});
  }

  // The program's own boxes (not the recorder) are wide enough for their captions: a short
  // message under the program's long name still shows the name whole in the title bar.
  void boxesShowTheirCaptionsWhole_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("message") << int(BoxKind::Information) << QString();
    QTest::newRow("error") << int(BoxKind::Error) << QString();
    QTest::newRow("confirmation") << int(BoxKind::OkCancel) << QString();
    QTest::newRow("yes/no") << int(BoxKind::YesNo) << QStringLiteral("Oluşturulan kullanıcıyı siliniz");
    QTest::newRow("input") << int(BoxKind::Input) << QStringLiteral("Veritabanı hatası, sorgu metni");
  }

  void boxesShowTheirCaptionsWhole() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    boxes.reset(); // the boxes the program shows
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Tarvolo ISP Automatization Software"));
    const QString shownCaption = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The caption, and room for the window's icon and the title bar's buttons.
    const int needed = QFontMetrics(bold).horizontalAdvance(shownCaption) + 96;
    QString seenCaption;
    int seenWidth = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      if (QWidget *box = QApplication::activeModalWidget()) {
        seenCaption = box->windowTitle();
        seenWidth = box->width();
        box->close();
      }
    });
    watch.start(10);
    dialogs().show({BoxKind(kind), caption, QStringLiteral("Tamam"), QString()});
    watch.stop();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(seenCaption, shownCaption);
    QVERIFY2(seenWidth >= needed, qPrintable(QStringLiteral("%1 px, %2 needed").arg(seenWidth).arg(needed)));
  }

  // After the navigator's Insert the operator types at once: the keys land in the new record's
  // first editable cell or box (past a grid on another dataset), Tab goes on to the next one,
  // and Post writes what was typed.
  void typingAfterInsertFillsTheNewRecord_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("first");      // the control that takes the first key
    QTest::addColumn<QStringList>("typed");  // one text per field, Tab between them
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("table editor") << "hizmetturleri" << "grid" << QStringList{"Kurulum Ücreti", "150"}
                                  << "SELECT hizmetadi, hizmetbedeli FROM tarvhizmetturleri"
                                  << QStringList{"Kurulum Ücreti|150.0000"};
    QTest::newRow("detail grid below its master's") << "detail" << "typesGrid" << QStringList{"Öğrenci"}
                                                    << "SELECT d.indirimadi, t.tarifeadi FROM tarvindirimturleri d "
                                                       "JOIN tarvtarife t ON t.id = d.tarifeid"
                                                    << QStringList{"Öğrenci|Ev"};
    QTest::newRow("entry window") << "stokkart" << "productIdEdit" << QStringList{"77", "Modem", "Gri"}
                                  << "SELECT id, urunadi, aciklama FROM tarvstokkart"
                                  << QStringList{"77|Modem|Gri"};
  }
  void typingAfterInsertFillsTheNewRecord() {
    QFETCH(QString, window);
    QFETCH(QString, first);
    QFETCH(QStringList, typed);
    QFETCH(QString, query);
    QFETCH(QStringList, stored);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    std::unique_ptr<Window> w;
    DBNavigator *navigator = nullptr;
    if (window == QLatin1String("hizmetturleri")) {
      auto *editor = new Thizmetturleri;
      navigator = editor->navigator;
      w.reset(editor);
    } else if (window == QLatin1String("stokkart")) {
      auto *card = new Tstokkart;
      navigator = card->navigator;
      w.reset(card);
    } else {
      auto *test = new TestWindow;
      navigator = test->typesNavigator;
      w.reset(test);
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(navigator->button(NavButton::Insert), Qt::LeftButton);
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), first);
    if (auto *grid = qobject_cast<DBGrid *>(focused))
      QCOMPARE(grid->currentIndex(), grid->model()->index(grid->dataSet()->recNo(), 0));
    for (int i = 0; i < typed.size(); ++i) {
      if (i > 0)
        testsupport::pressAtFocus(Qt::Key_Tab);
      testsupport::typeAtFocus(typed[i]);
    }
    QTest::mouseClick(navigator->button(NavButton::Post), Qt::LeftButton);
    QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    QStringList rows;
    for (const QVariantList &row : db->rows(query)) {
      QStringList cells;
      for (const QVariant &v : row)
        cells << v.toString();
      rows << cells.join(u'|');
    }
    QCOMPARE(rows, stored);
  }

  // A window that goes while one of its grids holds the focus, in the grid itself, in its cell
  // editor or in the editor's drop-down: nothing reaches the grid once it is destroyed (the
  // sanitizer build reports a call on a destroyed grid).
  void aWindowGoesWithTheFocusInItsGrid_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("closedFirst");  // closed with its button, then destroyed
    QTest::newRow("grid, destroyed") << "grid" << false;
    QTest::newRow("grid, closed") << "grid" << true;
    QTest::newRow("cell editor, destroyed") << "editor" << false;
    QTest::newRow("cell editor, closed") << "editor" << true;
    QTest::newRow("drop-down, destroyed") << "drop-down" << false;
    QTest::newRow("drop-down, closed") << "drop-down" << true;
  }
  void aWindowGoesWithTheFocusInItsGrid() {
    QFETCH(QString, focus);
    QFETCH(bool, closedFirst);
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid) VALUES ('Yaz', ?)", {db->lastInsertId()});
    auto w = std::make_unique<TestWindow>();
    w->typesGrid->setColumns({GridColumn(QStringLiteral("indirimadi"), QStringLiteral("İndirim Adı"), 150,
                                       {QStringLiteral("Yaz"), QStringLiteral("Öğrenci")}),
                            GridColumn(QStringLiteral("tarifeid"), QStringLiteral("Tarife"))});
    w->typesGrid->setDropUntouchedRowOnExit(true);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QPointer<DBGrid> grid = w->typesGrid;
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTRY_COMPARE(QApplication::focusWidget(), grid.data());
    if (focus == QLatin1String("editor")) {
      testsupport::pressAtFocus(Qt::Key_F2);
      QVERIFY(testsupport::openEditor(grid));
      QTRY_VERIFY(grid->isAncestorOf(QApplication::focusWidget()));
    } else if (focus == QLatin1String("drop-down")) {
      testsupport::pressAtFocus(Qt::Key_F4);
      auto *box = qobject_cast<QComboBox *>(testsupport::openEditor(grid));
      QVERIFY(box);
      QTRY_VERIFY(box->view()->isVisible());
    }
    if (closedFirst) {
      w->closeButton->click();
      QVERIFY(!w->isVisible());
    }
    w.reset();
    QVERIFY(grid.isNull());
    QTest::qWait(20); // whatever was queued for the grid
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvindirimturleri").toInt(), 1);
    QVERIFY(boxes->boxes.isEmpty());
  }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
