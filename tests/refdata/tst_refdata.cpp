// The reference-data editors (tariffs, RADIUS servers, tax rates, service types) and the
// discount and addition types per tariff, driven through their windows against a real database.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>
#include <tuple>
#include <memory>

#include "boxrecorder.h"
#include "drive.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbgrid.h"
#include "frame/columnchooser.h"
#include "frame/connection.h"
#include "frame/dbnavigator.h"
#include "frame/gridfinder.h"
#include "core/tableeditor.h"
#include "frame/window.h"
#include "refdata/tarifftypesform.h"
#include "refdata/tariflerunit.h"
#include "refdata/tarvhizmetturleri.h"
#include "refdata/tarvilaveturleri.h"
#include "refdata/tarvindirimturleri.h"
#include "refdata/tarvradiusserversunit.h"
#include "refdata/tarvvergioranlariunit.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using testsupport::openEditor;
using testsupport::typeIntoCell;

namespace {

// The fourteen rates expected as the pick list of both the download and upload columns of the
// tariffs grid.
const QStringList kRates = {"256K", "512K", "1024K", "2M", "3M", "4M", "5M",
                            "6M",   "7M",   "8M",    "12M", "16M", "24M", "32M"};

// Builds only the two types windows; any other class name gives nullptr, so makeWindow goes on to
// try the plain editors.
std::unique_ptr<TariffTypesForm> makeTypesWindow(const QString &cls) {
  if (cls == "Tindirimturleri")
    return std::make_unique<Tindirimturleri>();
  if (cls == "Tilaveturleri")
    return std::make_unique<Tilaveturleri>();
  return nullptr;
}

// Maps a class name from a data row to a new window; an unknown name gives nullptr.
std::unique_ptr<Window> makeWindow(const QString &cls) {
  // A non-null types window is returned as a Window through unique_ptr's converting move.
  if (std::unique_ptr<TariffTypesForm> types = makeTypesWindow(cls))
    return types;
  if (cls == "Ttarifeler")
    return std::make_unique<Ttarifeler>();
  if (cls == "Tradiuservers")
    return std::make_unique<Tradiuservers>();
  if (cls == "Tvergioranlari")
    return std::make_unique<Tvergioranlari>();
  if (cls == "Thizmetturleri")
    return std::make_unique<Thizmetturleri>();
  return nullptr;
}

// What every editor here has, from its members: a plain table editor's, or a discount or
// addition types window's, whose table and editable grid are the types of the tariff selected
// in the tariffs grid above them.
struct EditorParts {
  Connection *connection;
  Table *table;
  DBNavigator *navigator;
  // The editable grid: for a types window this is typesGrid, not the read-only tariffs grid.
  DBGrid *grid;
  QPushButton *closeButton;
  TariffTypesForm *typesWindow = nullptr;   // the window, where it is a types window
};

// Types windows are tried first. Any other window is read through core::TableEditorForm's members,
// and for it typesWindow keeps its nullptr default, which lets tests tell the two kinds apart.
EditorParts partsOf(Window *w) {
  if (auto *types = qobject_cast<TariffTypesForm *>(w))
    return {types->connection, types->types, types->navigator, types->typesGrid, types->closeButton, types};
  auto *editor = qobject_cast<core::TableEditorForm *>(w);
  return {editor->connection, editor->table, editor->navigator, editor->grid, editor->closeButton};
}

// The view's display text, which can differ from what is stored: masked columns show asterisks and
// amounts show as "20,00".
QString cell(DBGrid *g, int row, int col) { return g->model()->index(row, col).data().toString(); }

// "caption=field:width" per column of a grid.
QStringList columnsOf(DBGrid *g) {
  // Builds text such as "Tarife Adı=tarifeadi:150". A width of zero or less is left out. "(shown
  // N)" is added only when the view's real width differs, so a mismatch shows up in the
  // comparison.
  QStringList r;
  const QVector<GridColumn> &cols = g->columns();
  for (int i = 0; i < cols.size(); ++i) {
    QString s = cols[i].caption + "=" + cols[i].fieldName;
    if (cols[i].width > 0) {
      s += ":" + QString::number(cols[i].width);
      if (g->columnWidth(i) != cols[i].width)
        s += "(shown " + QString::number(g->columnWidth(i)) + ")";
    }
    r << s;
  }
  return r;
}

// True only with alternating rows on and an alternate colour of exactly RGB 192, 192, 192.
bool silver(DBGrid *g) {
  return g->alternatingRowColors() && g->palette().color(QPalette::AlternateBase) == QColor(192, 192, 192);
}

// Tries the indices 0 to 9 as NavButton values. A button counts only if it exists and is visible;
// the tax rates window, for example, gives {6, 7, 8, 9}.
QList<int> visibleButtons(DBNavigator *nav) {
  QList<int> r;
  for (int b = 0; b < 10; ++b)
    if (nav->button(NavButton(b)) && nav->button(NavButton(b))->isVisible())
      r << b;
  return r;
}

// The expected visible buttons of every editor that shows the full navigator.
const QList<int> kAllButtons = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The statements a connection's session ran and the rows it was sent while `f` ran (the
// reading of the counters left out).
QPair<qint64, qint64> statementsAndRows(Connection *c, const std::function<void()> &f) {
  // Reads the session's SELECT count and rows-sent count in one statement, on the same connection
  // that `f` uses.
  auto counters = [c] {
    QSqlQuery r = c->exec("SELECT (SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE "
                          "VARIABLE_NAME = 'COM_SELECT'), (SELECT VARIABLE_VALUE FROM "
                          "information_schema.SESSION_STATUS WHERE VARIABLE_NAME = 'ROWS_SENT')");
    // The statement returns a single row; next() moves onto it before the values are read.
    r.next();
    return QPair<qint64, qint64>(r.value(0).toLongLong(), r.value(1).toLongLong());
  };
  const auto before = counters();
  f();
  const auto after = counters();
  // One of the two counter reads falls between the readings, adding one SELECT and one row, so one
  // is taken off each difference. For example, readings that differ by 3 and 51 give (2, 50).
  return {after.first - before.first - 1, after.second - before.second - 1};
}

} // namespace

// Each test starts from the fixture's setUp, drives a reference-data window as a user would, and
// then checks the database through `db` and the recorded message boxes through `boxes`.
class TestRefData : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  int count(const QString &table) { return db->scalar("SELECT COUNT(*) FROM " + table).toInt(); }

private Q_SLOTS:
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  void windowLayout_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QStringList>("columns");   // of the editable grid
    QTest::addColumn<bool>("alternateSilver");
    QTest::addColumn<QString>("focus");          // "navigator", or the types windows' "tariffsGrid"

    // The tariffs editor shows all ten navigator buttons and silver alternating rows, and its
    // navigator starts with the focus.
    QTest::newRow("tariffs") << "Ttarifeler" << "Tarifeler" << QSize(894, 510) << kAllButtons
                             << QStringList{"Tarife No=tarifeno", "Tarife Adı=tarifeadi:150",
                                            "Açıklama=aciklama:200", "Kota GB=kotagigabyte:60", "Fiyat=fiyat",
                                            "Download=downloadlimit:110", "Upload=uploadlimit"}
                             << true << "navigator";
    QTest::newRow("radius servers")
        << "Tradiuservers" << "Radius Servers" << QSize(1096, 338) << kAllButtons
        << QStringList{"Sunucu Adı=servername",          "Hostname=hostname:150",
                       "MySQL DB Name=mysqldbname:150",  "MySQL Server=mysqlserver:150",
                       "MySQl User=mysqlusername:150",   "MySQL Password=mysqlpassword:150",
                       "Secret Key=radiusecretkey:100"}
        << true << "navigator";
    // The tax rates window shows only buttons 6 to 9, with no Insert and no Delete.
    QTest::newRow("tax rates") << "Tvergioranlari" << "Vergi Oranları" << QSize(345, 207) << QList<int>{6, 7, 8, 9}
                               << QStringList{"K.D.V. Oranı=kdvorani:150", "O.İ.V. Oranı=oivorani:150"}
                               << true << "navigator";
    // The service types grid is the only one without silver alternating rows.
    QTest::newRow("service types") << "Thizmetturleri" << "Hizmet Türleri" << QSize(607, 358) << kAllButtons
                                   << QStringList{"Hizmet Adı=hizmetadi:400", "Birim Tutar=hizmetbedeli:150"} << false
                                   << "navigator";
    // In the types windows the read-only tariffs grid takes the focus, not the navigator.
    QTest::newRow("discount types") << "Tindirimturleri" << "İndirim Türleri" << QSize(1085, 527) << kAllButtons
                                    << QStringList{"İndirim Adı=indirimadi", "Kaç Ay=kacay", "Tutar=tutar",
                                                   "Tarife=tarifeid", "Açıklama=aciklama:300"}
                                    << true << "tariffsGrid";
    QTest::newRow("addition types") << "Tilaveturleri" << "İlave Türleri" << QSize(1090, 484) << kAllButtons
                                    << QStringList{"İlave Adı=ilaveadi", "Kaç Ay=kacay", "Tutar=tutar",
                                                   "Tarife=tarifeid", "Açıklama=aciklama:300"}
                                    << true << "tariffsGrid";
  }

  void windowLayout() {
    QFETCH(QString, cls);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QList<int>, buttons);
    QFETCH(QStringList, columns);
    QFETCH(bool, alternateSilver);
    QFETCH(QString, focus);

    std::unique_ptr<Window> w = makeWindow(cls);
    // The parts are taken before show, as plain pointers into the window.
    const EditorParts parts = partsOf(w.get());
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);

    QCOMPARE(visibleButtons(parts.navigator), buttons);
    DBGrid *g = parts.grid;
    QCOMPARE(columnsOf(g), columns);
    QCOMPARE(silver(g), alternateSilver);
    QVERIFY(!g->isReadOnly());
    QWidget *focusTarget = parts.navigator;
    if (focus == "tariffsGrid") {
      QVERIFY(parts.typesWindow);
      focusTarget = parts.typesWindow->tariffsGrid;
    }
    // The focus may sit on the target itself or on a child of it, such as one of the navigator's
    // buttons. On failure, the focused widget's name is printed.
    QVERIFY2(w->focusWidget() && (w->focusWidget() == focusTarget || focusTarget->isAncestorOf(w->focusWidget())),
             qPrintable(w->focusWidget() ? w->focusWidget()->objectName() : QString("none")));
    QVERIFY(parts.connection->connected());
    QVERIFY(parts.table->active());
    QVERIFY(boxes->boxes.isEmpty());

    QPushButton *close = parts.closeButton;
    // The ampersand marks the mnemonic letter of the button text.
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    close->click();
    QVERIFY(!w->isVisible());
    // The window is destroyed inside the test, after it was closed.
    w.reset();
  }

  void typeWindowsShowTheTariffsReadOnly_data() {
    QTest::addColumn<QString>("cls");
    QTest::newRow("discount types") << "Tindirimturleri";
    QTest::newRow("addition types") << "Tilaveturleri";
  }

  void typeWindowsShowTheTariffsReadOnly() {
    QFETCH(QString, cls);
    // Two tariffs, so a second row exists to be selected.
    db->exec("INSERT INTO tarvtarife (tarifeadi, tarifeno) VALUES ('Ev', 'T1'), ('İş', 'T2')");
    std::unique_ptr<TariffTypesForm> w = makeTypesWindow(cls);
    w->show();
    DBGrid *g = w->tariffsGrid;
    Table *tariffs = w->tariffs;
    QCOMPARE(columnsOf(g), (QStringList{"Tarife No=tarifeno", "Tarife Adı=tarifeadi", "Kota Gb=kotagigabyte",
                                        "Download Limit=downloadlimit", "Upload Limit=uploadlimit",
                                        "Açıklama=aciklama:250"}));
    QVERIFY(silver(g));
    QVERIFY(g->isReadOnly());
    QCOMPARE(g->selectionBehavior(), QAbstractItemView::SelectRows);
    // Rows count from zero, so clicking row 1 moves the tariffs table to its second record.
    g->clickRow(1);
    QCOMPARE(tariffs->recNo(), 1);
    // The whole row is selected: one selected index for each column.
    QCOMPARE(g->selectionModel()->selectedIndexes().size(), g->model()->columnCount());
    QVERIFY(w->typesGrid->horizontalHeader()->defaultAlignment() & Qt::AlignHCenter);

    // Typing, Insert, Ctrl+Delete and a double click change nothing.
    g->setFocus();
    QTest::keyClicks(g, "x1");
    QTest::keyClick(g, Qt::Key_Insert);
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    // QAbstractItemView::edit writes this warning when it cannot open an editor on the read-only
    // grid; the expectation keeps it out of the failure log.
    QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    g->edit(g->model()->index(1, 1));
    QVERIFY(!openEditor(g));
    QCOMPARE(tariffs->state(), DataSetState::Browse);
    QCOMPARE(tariffs->rowCount(), 2);
    QCOMPARE(cell(g, 1, 1), QStringLiteral("İş"));
    QVERIFY(boxes->boxes.isEmpty());
    // The stored tariffs are exactly as inserted.
    QCOMPARE(db->rows("SELECT tarifeno, tarifeadi FROM tarvtarife ORDER BY id"),
             (QList<QVariantList>{{"T1", "Ev"}, {"T2", "İş"}}));
  }

  void editRowsThroughNavigatorAndGrid_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");   // the field of the grid's first column
    QTest::newRow("tariffs") << "Ttarifeler" << "tarvtarife" << "tarifeno";
    QTest::newRow("radius servers") << "Tradiuservers" << "tarvradiusservers" << "servername";
    QTest::newRow("service types") << "Thizmetturleri" << "tarvhizmetturleri" << "hizmetadi";
    QTest::newRow("discount types") << "Tindirimturleri" << "tarvindirimturleri" << "indirimadi";
    QTest::newRow("addition types") << "Tilaveturleri" << "tarvilaveturleri" << "ilaveadi";
  }

  void editRowsThroughNavigatorAndGrid() {
    QFETCH(QString, cls);
    QFETCH(QString, table);
    QFETCH(QString, field);
    std::unique_ptr<Window> w = makeWindow(cls);
    const EditorParts parts = partsOf(w.get());
    // A window with a types part edits rows of the selected tariff.
    const bool perTariff = parts.typesWindow;
    QVariant tariff;
    if (perTariff) {
      db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('Ev')");
      tariff = db->scalar("SELECT id FROM tarvtarife");
    }
    // Ordered by id, so the list follows the order of insertion.
    const QString values = "SELECT " + field + " FROM " + table + " ORDER BY id";
    auto stored = [&] {
      QStringList r;
      for (const QVariantList &row : db->rows(values))
        r << row.value(0).toString();
      return r;
    };

    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    DBNavigator *nav = parts.navigator;
    DBGrid *g = parts.grid;
    Table *t = parts.table;

    // Insert with the navigator, post with the navigator.
    nav->click(NavButton::Insert);
    QCOMPARE(t->state(), DataSetState::Insert);
    typeIntoCell(g, 0, 0, "bir");
    nav->click(NavButton::Post);
    QCOMPARE(stored(), QStringList{"bir"});

    // Insert from the grid; leaving the row posts it.
    g->setFocus();
    // Insert in the grid adds the new row after the current one, at index 1.
    QTest::keyClick(g, Qt::Key_Insert);
    QCOMPARE(t->state(), DataSetState::Insert);
    QCOMPARE(t->recNo(), 1);
    typeIntoCell(g, 1, 0, "iki");
    // Moving the current cell to another row posts the new row; no Post click is needed.
    g->setCurrentIndex(g->model()->index(0, 0));
    QCOMPARE(t->state(), DataSetState::Browse);
    QCOMPARE(stored(), (QStringList{"bir", "iki"}));
    if (perTariff)
      QCOMPARE(db->scalar("SELECT COUNT(*) FROM " + table + " WHERE tarifeid = ?", {tariff}).toInt(), 2);

    // A change is dropped by the navigator's Cancel and by Escape in the grid.
    typeIntoCell(g, 0, 0, "degisti");
    QCOMPARE(t->state(), DataSetState::Edit);
    nav->click(NavButton::Cancel);
    QCOMPARE(cell(g, 0, 0), QStringLiteral("bir"));
    typeIntoCell(g, 0, 0, "degisti");
    QTest::keyClick(g, Qt::Key_Escape);
    QCOMPARE(t->state(), DataSetState::Browse);
    QCOMPARE(cell(g, 0, 0), QStringLiteral("bir"));
    QCOMPARE(stored(), (QStringList{"bir", "iki"}));

    // A change is posted by moving to another row.
    typeIntoCell(g, 0, 0, "bir2");
    // Moving to row 1 posts the change to row 0.
    g->setCurrentIndex(g->model()->index(1, 0));
    QCOMPARE(stored(), (QStringList{"bir2", "iki"}));

    // A new row cancelled is not written.
    nav->click(NavButton::Insert);
    // The new row sits at index 2, after the two stored rows.
    typeIntoCell(g, 2, 0, "uc");
    nav->click(NavButton::Cancel);
    // The cancelled row is gone from the table as well as from the database.
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(stored(), (QStringList{"bir2", "iki"}));
    QVERIFY(boxes->boxes.isEmpty());

    // Delete asks first, from the navigator and from the grid (Ctrl+Delete); Cancel keeps the row.
    g->setCurrentIndex(g->model()->index(1, 0));
    // The false answer refuses the next confirmation only; the Delete after it deletes, as the
    // stored values show.
    boxes->answer(false);
    nav->click(NavButton::Delete);
    QCOMPARE(stored(), (QStringList{"bir2", "iki"}));
    nav->click(NavButton::Delete);
    QCOMPARE(stored(), QStringList{"bir2"});
    boxes->answer(false);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(stored(), QStringList{"bir2"});
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(stored(), QStringList{});
    QCOMPARE(t->rowCount(), 0);
    // Four deletes asked four times, each time with an OK/Cancel box.
    QCOMPARE(boxes->texts(), QStringList(4, "Delete record?"));
    for (const Box &b : std::as_const(boxes->boxes))
      QCOMPARE(b.kind, BoxKind::OkCancel);
  }

  void taxWindowEditsItsRowOnly() {
    db->exec("INSERT INTO tarvvergiler (kdvorani, oivorani) VALUES (18, 25)");
    Tvergioranlari w;
    w.show();
    // Insert and Delete are neither offered nor visible, and clicking them changes nothing: no
    // state change and no box.
    QVERIFY(!w.navigator->hasButton(NavButton::Insert));
    QVERIFY(!w.navigator->hasButton(NavButton::Delete));
    QVERIFY(!w.navigator->button(NavButton::Insert)->isVisible());
    QVERIFY(!w.navigator->button(NavButton::Delete)->isVisible());
    w.navigator->click(NavButton::Insert);
    w.navigator->click(NavButton::Delete);
    QCOMPARE(w.table->state(), DataSetState::Browse);
    QVERIFY(boxes->boxes.isEmpty());

    // The row is put into Edit through the navigator before typing.
    w.navigator->click(NavButton::Edit);
    QCOMPARE(w.table->state(), DataSetState::Edit);
    typeIntoCell(w.grid, 0, 0, "20");
    w.navigator->click(NavButton::Post);
    // This change to column 1 is cancelled, so oivorani keeps 25 while kdvorani becomes 20.
    typeIntoCell(w.grid, 0, 1, "10");
    w.navigator->click(NavButton::Cancel);
    QCOMPARE(db->rows("SELECT kdvorani, oivorani FROM tarvvergiler"), (QList<QVariantList>{{20, 25}}));
    // Still one row: editing never adds one.
    QCOMPARE(count("tarvvergiler"), 1);

    // Refresh reads what was stored meanwhile.
    db->exec("UPDATE tarvvergiler SET oivorani = 15");
    // Refresh picks up a change made behind the window's back.
    w.navigator->click(NavButton::Refresh);
    QCOMPARE(cell(w.grid, 0, 1), QStringLiteral("15"));
  }

  void ratesTakeTheListOrTypedTextAndRefusedValuesStayInEditing() {
    db->exec("INSERT INTO tarvtarife (tarifeno, tarifeadi, kotagigabyte) VALUES ('T1', 'Ev', 50), ('T2', 'İş', 60)");
    // Despite its name, the query reads every tariff row; it serves as a snapshot to compare
    // against.
    const QString row1 = "SELECT tarifeno, tarifeadi, uploadlimit, downloadlimit, fiyat, kotagigabyte, aciklama "
                         "FROM tarvtarife ORDER BY id";
    Ttarifeler w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Column 5 is the download limit and column 6 the upload limit; both edit through an editable
    // combo box holding the fourteen rates.
    for (int col : {5, 6}) {
      QCOMPARE(w.grid->columns()[col].pickList, kRates);
      const QModelIndex i = w.grid->model()->index(0, col);
      w.grid->setCurrentIndex(i);
      w.grid->edit(i);
      auto *cb = qobject_cast<QComboBox *>(openEditor(w.grid));
      QVERIFY(cb);
      QVERIFY(cb->isEditable());
      QStringList items;
      for (int k = 0; k < cb->count(); ++k)
        items << cb->itemText(k);
      QCOMPARE(items, kRates);
      // Column 6 takes "7M" from the list, at index 8, and Return commits it; column 5 is left
      // with Escape and keeps its value.
      if (col == 6) {   // picked from the list
        cb->setCurrentIndex(kRates.indexOf("7M"));
        QTest::keyClick(cb, Qt::Key_Return);
      } else {
        QTest::keyClick(cb, Qt::Key_Escape);
      }
      QTRY_VERIFY(!openEditor(w.grid));
    }
    // Ten characters are accepted: the limit is 10, as the later message shows.
    typeIntoCell(w.grid, 0, 5, "100M/burst");   // not in the list, 10 characters
    w.navigator->click(NavButton::Post);
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(db->rows("SELECT uploadlimit, downloadlimit FROM tarvtarife ORDER BY id LIMIT 1"),
             (QList<QVariantList>{{"7M", "100M/burst"}}));

    // A rate of 11 characters and a text in the quota are refused before the database sees
    // them: the default error box says why, the row stays in editing and nothing is written.
    const QList<QVariantList> before = db->rows(row1);
    // Eleven characters are one over the limit.
    typeIntoCell(w.grid, 0, 5, "100M/burst1");
    w.navigator->click(NavButton::Post);
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    QCOMPARE(boxes->boxes[0].text,
             QStringLiteral("'downloadlimit' alanı en çok 10 karakter alabilir; girilen metin 11 karakter."));
    QCOMPARE(w.table->state(), DataSetState::Edit);
    QCOMPARE(cell(w.grid, 0, 5), QStringLiteral("100M/burst1"));
    // Leaving the row tries to post again and fails the same way: a second box, and the table
    // stays on record 0.
    w.grid->setCurrentIndex(w.grid->model()->index(1, 0));   // leaving the row fails the same way
    QCOMPARE(boxes->boxes.size(), 2);
    QCOMPARE(w.table->recNo(), 0);
    // QTRY waits until the view's current row is back at 0.
    QTRY_COMPARE(w.grid->currentIndex().row(), 0);
    QCOMPARE(db->rows(row1), before);

    // Cancel ends the failed edit, and clearing the boxes lets the next check count from zero.
    w.navigator->click(NavButton::Cancel);
    boxes->clear();
    // Column 3 is the quota, kotagigabyte, which takes whole numbers only.
    typeIntoCell(w.grid, 0, 3, "elli");
    w.navigator->click(NavButton::Post);
    // Only error boxes are compared here.
    QCOMPARE(boxes->textsOf(BoxKind::Error), QStringList{"\"elli\" geçerli bir tam sayı değil"});
    QCOMPARE(w.table->state(), DataSetState::Edit);
    QVERIFY(w.isVisible());
    QCOMPARE(db->rows(row1), before);
  }

  void maskedColumnsShowPlaceholdersAndStoreWhatWasTyped() {
    Tradiuservers w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.navigator->click(NavButton::Insert);
    // Column 0 is the server name and column 4 the MySQL user.
    typeIntoCell(w.grid, 0, 0, "Merkez");
    typeIntoCell(w.grid, 0, 4, "radius");
    // Column 5 (password) and column 6 (secret key) are masked and edit in password echo mode.
    for (int col : {5, 6}) {
      QVERIFY(w.grid->columns()[col].masked);
      const QModelIndex i = w.grid->model()->index(0, col);
      w.grid->setCurrentIndex(i);
      w.grid->edit(i);
      auto *le = qobject_cast<QLineEdit *>(openEditor(w.grid));
      QVERIFY(le);
      QCOMPARE(le->echoMode(), QLineEdit::Password);
      // "Gizli-123" has nine characters and "testing123" has ten.
      QTest::keyClicks(le, col == 5 ? "Gizli-123" : "testing123");
      QTest::keyClick(le, Qt::Key_Return);
      QTRY_VERIFY(!openEditor(w.grid));
    }
    w.navigator->click(NavButton::Post);
    QCOMPARE(db->rows("SELECT servername, mysqlusername, mysqlpassword, radiusecretkey FROM tarvradiusservers"),
             (QList<QVariantList>{{"Merkez", "radius", "Gizli-123", "testing123"}}));
    QCOMPARE(cell(w.grid, 0, 0), QStringLiteral("Merkez"));
    QCOMPARE(cell(w.grid, 0, 4), QStringLiteral("radius"));
    // One asterisk for each stored character: nine for the password and ten for the secret key.
    QCOMPARE(cell(w.grid, 0, 5), QStringLiteral("*********"));
    QCOMPARE(cell(w.grid, 0, 6), QStringLiteral("**********"));
  }

  void deletingAReferencedRowKeepsTheReferences_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("references");   // table.column
    QTest::newRow("tariff") << "Ttarifeler" << "tarvtarife"
                            << QStringList{"tarvaboneler.tarifeid", "tarvradiususers.tarifeid",
                                           "tarvindirimturleri.tarifeid", "tarvilaveturleri.tarifeid"};
    QTest::newRow("service type") << "Thizmetturleri" << "tarvhizmetturleri" << QStringList{"tarvfaturalar.hizmetid"};
    QTest::newRow("radius server") << "Tradiuservers" << "tarvradiusservers"
                                   << QStringList{"tarvradiususers.radiusserverid"};
  }

  void deletingAReferencedRowKeepsTheReferences() {
    QFETCH(QString, cls);
    QFETCH(QString, table);
    QFETCH(QStringList, references);
    // A row of defaults only, whose id the references below point to.
    db->exec("INSERT INTO " + table + " () VALUES ()");
    const QVariant id = db->scalar("SELECT id FROM " + table);
    for (const QString &ref : references) {
      // "table.column" splits into the table name and the column name.
      const QStringList p = ref.split('.');
      db->exec("INSERT INTO " + p[0] + " (" + p[1] + ") VALUES (?)", {id});
    }
    std::unique_ptr<Window> w = makeWindow(cls);
    w->show();
    // The confirmation is answered yes, as no refusal was set.
    partsOf(w.get()).navigator->click(NavButton::Delete);
    QCOMPARE(boxes->texts(), QStringList{"Delete record?"});
    // The row is deleted, and each referring row keeps the old id: nothing is deleted with it and
    // the delete is not refused.
    QCOMPARE(count(table), 0);
    for (const QString &ref : references) {
      const QStringList p = ref.split('.');
      QCOMPARE(db->scalar("SELECT COUNT(*) FROM " + p[0] + " WHERE " + p[1] + " = ?", {id}).toInt(), 1);
    }
  }

  void typesFollowTheSelectedTariff_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("nameField");
    QTest::newRow("discount types") << "Tindirimturleri" << "tarvindirimturleri" << "indirimadi";
    QTest::newRow("addition types") << "Tilaveturleri" << "tarvilaveturleri" << "ilaveadi";
  }

  void typesFollowTheSelectedTariff() {
    QFETCH(QString, cls);
    QFETCH(QString, table);
    QFETCH(QString, nameField);
    // The window opens on tariff A, the first row.
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('A'), ('B')");
    const int idA = db->scalar("SELECT id FROM tarvtarife WHERE tarifeadi = 'A'").toInt();
    const int idB = db->scalar("SELECT id FROM tarvtarife WHERE tarifeadi = 'B'").toInt();
    // Both stored types belong to tariff B.
    db->exec("INSERT INTO " + table + " (" + nameField + ", kacay, tutar, tarifeid) VALUES ('b1', 3, 10, ?), ('b2', 6, 20, ?)",
             {idB, idB});
    // A tariff's type names in id order.
    auto names = [&](int tariff) {
      QStringList r;
      for (const QVariantList &row : db->rows("SELECT " + nameField + " FROM " + table + " WHERE tarifeid = ? ORDER BY id", {tariff}))
        r << row.value(0).toString();
      return r;
    };

    std::unique_ptr<TariffTypesForm> w = makeTypesWindow(cls);
    w->show();
    DBGrid *master = w->tariffsGrid;
    DBNavigator *nav = w->navigator;
    DBGrid *rx = w->typesGrid;
    Table *types = w->types;

    // The first tariff has no types: an empty grid, and a new row there belongs to it.
    QCOMPARE(rx->model()->rowCount(), 0);
    nav->click(NavButton::Insert);
    // Column 3, "Tarife", of the new row is filled in with the selected tariff's id.
    QCOMPARE(cell(rx, 0, 3), QString::number(idA));
    typeIntoCell(rx, 0, 0, "a1");
    // Column 1 is "Kaç Ay".
    typeIntoCell(rx, 0, 1, "12");
    nav->click(NavButton::Post);
    QCOMPARE(names(idA), QStringList{"a1"});

    // Selecting the second tariff lists its types.
    master->clickRow(1);
    QCOMPARE(rx->model()->rowCount(), 2);
    QCOMPARE(cell(rx, 0, 0), QStringLiteral("b1"));
    // The amount 20 shows with two decimals and a Turkish comma.
    QCOMPARE(cell(rx, 1, 2), QStringLiteral("20,00"));

    // "Tarife" is the number and can be changed: the type then belongs to the other tariff.
    typeIntoCell(rx, 0, 3, QString::number(idA));
    nav->click(NavButton::Post);
    // b1 comes before a1 because its id is smaller; it was inserted first.
    QCOMPARE(names(idA), (QStringList{"b1", "a1"}));
    QCOMPARE(names(idB), QStringList{"b2"});
    master->clickRow(0);
    QCOMPARE(rx->model()->rowCount(), 2);
    QCOMPARE(cell(rx, 0, 0), QStringLiteral("b1"));
    QCOMPARE(cell(rx, 1, 0), QStringLiteral("a1"));
    master->clickRow(1);
    QCOMPARE(rx->model()->rowCount(), 1);
    QCOMPARE(cell(rx, 0, 0), QStringLiteral("b2"));

    // A row in editing is posted before the tariff changes.
    typeIntoCell(rx, 0, 4, "yarim kalan");
    QCOMPARE(types->state(), DataSetState::Edit);
    // Selecting another tariff posts the pending edit first.
    master->clickRow(0);
    QCOMPARE(db->scalar("SELECT aciklama FROM " + table + " WHERE " + nameField + " = 'b2'").toString(),
             QStringLiteral("yarim kalan"));
    QVERIFY(boxes->boxes.isEmpty());
  }

  // What a type's columns cannot hold (letters in "Kaç Ay", a name or a description over its
  // column's length) is refused in Turkish at the post, before the server sees it; the row
  // stays in editing and the table keeps what it held.
  void typedValuesATypeCannotHoldAreRefusedInTurkish_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Each tuple gives a types window, its table and its name column, so every case runs for both
    // windows.
    for (const auto &[cls, table, nameField] :
         {std::tuple{"Tindirimturleri", "tarvindirimturleri", "indirimadi"},
          std::tuple{"Tilaveturleri", "tarvilaveturleri", "ilaveadi"}}) {
      QTest::addRow("%s: letters in Kaç Ay", cls)
          << cls << table << 1 << "SADAKAT" << "\"SADAKAT\" geçerli bir tam sayı değil";
      QTest::addRow("%s: months with a decimal", cls)
          << cls << table << 1 << "1.5" << "\"1.5\" geçerli bir tam sayı değil";
      // Forty-one characters, counted as characters: each 'ı' takes two bytes in UTF-8, but the
      // message counts 41.
      QTest::addRow("%s: a name of 41 characters", cls)
          << cls << table << 0 << QString(41, QChar(u'ı'))
          << QStringLiteral("'%1' alanı en çok 40 karakter alabilir; girilen metin 41 karakter.").arg(nameField);
      QTest::addRow("%s: a description of 51 characters", cls)
          << cls << table << 4 << QString(51, QChar(u'x'))
          << "'aciklama' alanı en çok 50 karakter alabilir; girilen metin 51 karakter.";
    }
  }
  void typedValuesATypeCannotHoldAreRefusedInTurkish() {
    QFETCH(QString, cls);
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // One tariff with one stored type: Kaç Ay 3, description 'eski'.
    db->exec("INSERT INTO tarvtarife (tarifeadi) VALUES ('A')");
    db->exec("INSERT INTO " + table + " (kacay, aciklama, tarifeid) SELECT 3, 'eski', id FROM tarvtarife");
    const auto stored = [&] { return db->rows("SELECT kacay, aciklama FROM " + table); };
    const QList<QVariantList> before = stored();
    std::unique_ptr<TariffTypesForm> w = makeTypesWindow(cls);
    w->show();
    DBNavigator *nav = w->navigator;
    DBGrid *grid = w->typesGrid;
    Table *types = w->types;
    // In the stored row, and in a new one.
    typeIntoCell(grid, 0, column, typed);
    nav->click(NavButton::Post);
    QCOMPARE(boxes->texts(), QStringList{message});
    QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
    // The refused value stays in the cell and the row stays in editing.
    QCOMPARE(types->state(), DataSetState::Edit);
    QCOMPARE(cell(grid, 0, column), typed);
    QCOMPARE(stored(), before);
    // Cancel and clearing the boxes prepare the second attempt.
    nav->click(NavButton::Cancel);
    boxes->clear();
    nav->click(NavButton::Insert);
    typeIntoCell(grid, 1, column, typed);
    nav->click(NavButton::Post);
    QCOMPARE(boxes->texts(), QStringList{message});
    // A refused new row stays in Insert, and the stored rows are unchanged.
    QCOMPARE(types->state(), DataSetState::Insert);
    QCOMPARE(stored(), before);
  }

  // Ctrl+K opens the column chooser of the types grid: unticking hides a column, ticking shows
  // it again, and the last column shown cannot be hidden.
  void theColumnChooserHidesAndShowsColumns_data() {
    QTest::addColumn<QString>("cls");
    QTest::newRow("discount types") << "Tindirimturleri";
    QTest::newRow("addition types") << "Tilaveturleri";
  }
  void theColumnChooserHidesAndShowsColumns() {
    QFETCH(QString, cls);
    std::unique_ptr<TariffTypesForm> w = makeTypesWindow(cls);
    w->show();
    DBGrid *g = w->typesGrid;
    g->setFocus();
    // Ctrl+K, sent to the types grid.
    QTest::keyClick(g, Qt::Key_K, Qt::ControlModifier);
    ColumnChooser *chooser = g->columnChooser();
    QVERIFY(chooser);
    QTRY_VERIFY(chooser->isVisible());
    QListWidget *list = chooser->list();
    // Five columns, the second of which is "Kaç Ay".
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->item(1)->text(), QStringLiteral("Kaç Ay"));
    list->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(g->isColumnHidden(1));
    // Column 1 is already hidden. Unticking 0, 2 and 3 hides them; unticking 4 is refused, as it
    // would hide the last column shown, so 4 stays ticked.
    for (int i = 0; i < 5; ++i)
      list->item(i)->setCheckState(Qt::Unchecked);
    QList<int> shown;
    for (int i = 0; i < 5; ++i)
      if (!g->isColumnHidden(i))
        shown << i;
    QCOMPARE(shown, QList<int>{4});
    QCOMPARE(list->item(4)->checkState(), Qt::Checked);
    // Ticking column 1 again shows it; columns 1 and 4 are now shown.
    list->item(1)->setCheckState(Qt::Checked);
    QVERIFY(!g->isColumnHidden(1));
    chooser->accept();
    // After accept the chooser is deleted, and QTRY waits until the grid no longer holds it.
    QTRY_VERIFY(!g->columnChooser()); // closed and gone
    // The find dialog offers the shown columns only.
    QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
    FindDialog *finder = g->findDialog();
    QVERIFY(finder);
    QStringList offered;
    for (int i = 0; i < finder->columnBox->count(); ++i)
      offered << finder->columnBox->itemText(i);
    // "Tüm sütunlar" comes first, followed by the names of the two shown columns, 1 and 4.
    QCOMPARE(offered, (QStringList{"Tüm sütunlar", "Kaç Ay", "Açıklama"}));
    finder->close();

    // The header's context menu opens the chooser too.
    QTimer::singleShot(0, [] {
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QCOMPARE(menu->actions().value(0)->text(), QStringLiteral("Sütunları Seç..."));
      menu->setActiveAction(menu->actions().value(0));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    Q_EMIT g->horizontalHeader()->customContextMenuRequested(QPoint(10, 5));
    ColumnChooser *second = g->columnChooser();
    QVERIFY(second);
    QTRY_VERIFY(second->isVisible());
    // Column 0 is still unticked, as it was left when the first chooser closed.
    QCOMPARE(second->list()->item(0)->checkState(), Qt::Unchecked); // the choice holds
    second->accept();
  }

  // Ctrl+F finds rows of the selected tariff's types far past the first page, one bounded
  // statement per search, without reading the pages between.
  void theFindDialogFindsRowsPastTheFirstPage() {
    // Tariff 1 gets 3000 discounts named "İndirim 1" to "İndirim 3000" from the seq_1_to_3000
    // sequence table; tariff 2 gets one more.
    db->exec("INSERT INTO tarvtarife (id, tarifeadi) VALUES (1, 'Ev'), (2, 'İş')");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid, kacay, tutar) "
             "SELECT CONCAT('İndirim ', seq), 1, 1, 0 FROM seq_1_to_3000");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid, kacay, tutar) VALUES ('İndirim 9999', 2, 1, 0)");
    std::unique_ptr<TariffTypesForm> w = makeTypesWindow("Tindirimturleri");
    w->show();
    Table *types = w->types;
    Connection *connection = w->connection;
    DBGrid *g = w->typesGrid;
    // All 3000 rows of tariff 1 are counted, whether or not they are loaded.
    QCOMPARE(types->rowCount(), 3000);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
    FindDialog *finder = g->findDialog();
    QVERIFY(finder);
    QTRY_VERIFY(finder->isVisible());
    QTest::keyClicks(finder->textBox, "250");
    // In id order the names that hold "250" begin 250, 1250, 2250, 2500; four searches stop there,
    // and a fifth would find 2501.
    const QStringList expected{"İndirim 250", "İndirim 1250", "İndirim 2250", "İndirim 2500"};
    for (const QString &name : expected) {
      // Each search is measured on its own.
      const auto [statements, rows] = statementsAndRows(connection, [&] { finder->nextButton->click(); });
      QCOMPARE(types->fieldByName("indirimadi").asString(), name);
      QCOMPARE(g->currentIndex().row(), types->recNo());
      // The key found, its place, and the page around it.
      QVERIFY2(statements <= 3, qPrintable(QString::number(statements)));
      // Rows sent stay within one page plus two.
      QVERIFY2(rows <= Table::pageSize() + 2, qPrintable(QString::number(rows)));
    }
    // After four jumps at most five pages are loaded, so the pages between the matches were never
    // read.
    QVERIFY2(types->loadedRowCount() <= 5 * Table::pageSize(), qPrintable(QString::number(types->loadedRowCount())));
    QVERIFY(boxes->boxes.isEmpty());

    // The whole cell in one column, from the first row, letter case aside (Turkish İ/i).
    finder->textBox->setText("indirim 7");
    finder->columnBox->setCurrentIndex(finder->columnBox->findText("İndirim Adı"));
    finder->wholeCellBox->setChecked(true);
    finder->fromTopBox->setChecked(true);
    finder->nextButton->click();
    // "İndirim 7" holds id 7, so it is record 6 counting from zero.
    QCOMPARE(types->recNo(), 6);
    QCOMPARE(types->fieldByName("indirimadi").asString(), QStringLiteral("İndirim 7"));

    // Another tariff's types are not searched; nothing found leaves the row where it is.
    finder->textBox->setText("İndirim 9999");
    finder->nextButton->click();
    QCOMPARE(boxes->texts(), QStringList{"Aranan değere uyan başka kayıt bulunamadı."});
    QCOMPARE(types->recNo(), 6);
  }

  // One click on a cell, then typing: the typed text goes into that cell.
  void typingRightAfterAClickEditsTheCell_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // Row 1, column 0 is another row's name; row 0, column 4 is the current row's description.
    QTest::newRow("another row") << 1 << 0;
    QTest::newRow("the current row, another column") << 0 << 4;
  }
  void typingRightAfterAClickEditsTheCell() {
    QFETCH(int, row);
    QFETCH(int, column);
    db->exec("INSERT INTO tarvtarife (id, tarifeadi) VALUES (1, 'Ev')");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid) VALUES ('Öğrenci', 1), ('Emekli', 1)");
    std::unique_ptr<TariffTypesForm> w = makeTypesWindow("Tindirimturleri");
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    DBGrid *g = w->typesGrid;
    Table *types = w->types;
    const QRect r = g->visualRect(g->model()->index(row, column));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    for (const char ch : {'Y', 'e', 'n', 'i'}) // each key to the widget with the focus, as a keyboard's go
      QTest::keyClick(QApplication::focusWidget(), ch);
    QWidget *ed = openEditor(g);
    QVERIFY2(ed, "typing opened no cell editor");
    // Return commits the editor.
    QTest::keyClick(ed, Qt::Key_Return);
    QTRY_VERIFY(!openEditor(g));
    QCOMPARE(types->recNo(), row);
    QCOMPARE(cell(g, row, column), QStringLiteral("Yeni"));
    w->navigator->click(NavButton::Post);
    // OFFSET by the row number picks the clicked row in id order, and the column follows the case.
    QCOMPARE(db->scalar(QStringLiteral("SELECT %1 FROM tarvindirimturleri ORDER BY id LIMIT 1 OFFSET %2")
                            .arg(column == 0 ? "indirimadi" : "aciklama")
                            .arg(row))
                 .toString(),
             QStringLiteral("Yeni"));
  }

  // A row in editing is posted before the search moves away from it.
  void theFindDialogPostsTheRowInEditingFirst() {
    db->exec("INSERT INTO tarvtarife (id, tarifeadi) VALUES (1, 'Ev')");
    db->exec("INSERT INTO tarvindirimturleri (indirimadi, tarifeid) VALUES ('Öğrenci', 1), ('Emekli', 1)");
    std::unique_ptr<TariffTypesForm> w = makeTypesWindow("Tindirimturleri");
    w->show();
    Table *types = w->types;
    DBGrid *g = w->typesGrid;
    // Typing puts the row into Edit, and the field is then set to "yaz", which is what the search
    // must post.
    typeIntoCell(g, 0, 4, "yeni");
    types->fieldByName("aciklama").setString("yaz");
    QCOMPARE(types->state(), DataSetState::Edit);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
    g->findDialog()->textBox->setText("emekli");
    // "emekli" matches "Emekli" in row 1, so the search moves off row 0 and posts it.
    g->findDialog()->nextButton->click();
    QCOMPARE(types->recNo(), 1);
    QCOMPARE(db->scalar("SELECT aciklama FROM tarvindirimturleri WHERE indirimadi = 'Öğrenci'").toString(),
             QStringLiteral("yaz"));
  }

  void aLargeTariffTableOpensOnItsFirstPage_data() {
    QTest::addColumn<QString>("cls");   // the tariffs editor, or a types window with its tariffs above
    QTest::newRow("tariffs") << "Ttarifeler";
    QTest::newRow("discount types") << "Tindirimturleri";
  }

  void aLargeTariffTableOpensOnItsFirstPage() {
    QFETCH(QString, cls);
    // One hundred thousand tariffs named T1 to T100000.
    db->exec("INSERT INTO tarvtarife (tarifeadi) SELECT CONCAT('T', seq) FROM seq_1_to_100000");
    std::unique_ptr<Window> w = makeWindow(cls);
    const EditorParts parts = partsOf(w.get());
    w->show();
    QApplication::processEvents();
    // For a types window, the large table is the tariffs table above it.
    Table *t = parts.typesWindow ? parts.typesWindow->tariffs : parts.table;
    DBGrid *g = parts.typesWindow ? parts.typesWindow->tariffsGrid : parts.grid;
    QCOMPARE(t->rowCount(), 100000);
    // The data model knows all 100,000 rows, while the view's model exposes only kWindowRows of
    // them.
    QCOMPARE(g->dataModel()->dataSetRows(), 100000);
    QCOMPARE(g->model()->rowCount(), DataSetModel::kWindowRows);
    // Opening loads at most two pages.
    QVERIFY2(t->loadedRowCount() <= 2 * Table::pageSize(), qPrintable(QString::number(t->loadedRowCount())));
    QCOMPARE(cell(g, 0, 1), QStringLiteral("T1"));
    g->setFocus();
    // Ctrl+End goes to the last row: record 99999 counting from zero, which is T100000.
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(t->recNo(), 99999);
    QCOMPARE(t->fieldByName("tarifeadi").asString(), QStringLiteral("T100000"));
    // At most four pages are loaded even after the jump to the end.
    QVERIFY2(t->loadedRowCount() <= 4 * Table::pageSize(), qPrintable(QString::number(t->loadedRowCount())));
  }

  // A plain editor left open on a row while a second operator changes that row in any column,
  // or deletes it: the editor's Delete deletes nothing then, says why, and reads the table
  // again, showing what stands. A row deleted and written anew under its key counts as changed.
  void aDeleteOfARowChangedMeanwhileIsRefused_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<QString>("told"); // a part of the box after the confirmation; empty: none
    QTest::addColumn<int>("left");
    // Untouched, the delete goes ahead: one box for the confirmation and one of the two rows left.
    QTest::newRow("tariff, untouched") << "Ttarifeler" << "tarvtarife" << QStringList{} << "" << 1;
    QTest::newRow("tariff, price changed") << "Ttarifeler" << "tarvtarife"
                                           << QStringList{"UPDATE tarvtarife SET fiyat = 120 WHERE tarifeadi = 'Ev'"}
                                           << "değiştirilmiş; silinmedi" << 2;
    // A trailing blank in the name counts as a change.
    QTest::newRow("tariff, a blank added to the name")
        << "Ttarifeler" << "tarvtarife" << QStringList{"UPDATE tarvtarife SET tarifeadi = 'Ev ' WHERE tarifeadi = 'Ev'"}
        << "değiştirilmiş; silinmedi" << 2;
    // The later statements read @ev, set by the first, so the row comes back under its own id with
    // different values.
    QTest::newRow("tariff, deleted and written anew under its id")
        << "Ttarifeler" << "tarvtarife"
        << QStringList{"SET @ev = (SELECT id FROM tarvtarife WHERE tarifeadi = 'Ev')",
                       "DELETE FROM tarvtarife WHERE id = @ev",
                       "INSERT INTO tarvtarife (id, tarifeadi, fiyat) VALUES (@ev, 'Ev', 50)"}
        << "değiştirilmiş; silinmedi" << 2;
    // A row already gone is reported, and only the other row remains.
    QTest::newRow("tariff, already deleted") << "Ttarifeler" << "tarvtarife"
                                             << QStringList{"DELETE FROM tarvtarife WHERE tarifeadi = 'Ev'"} << "zaten silinmiş" << 1;
    QTest::newRow("service type, amount changed")
        << "Thizmetturleri" << "tarvhizmetturleri"
        << QStringList{"UPDATE tarvhizmetturleri SET hizmetbedeli = 99.5 WHERE hizmetadi = 'Internet'"} << "değiştirilmiş; silinmedi" << 2;
    QTest::newRow("server, password changed")
        << "Tradiuservers" << "tarvradiusservers"
        << QStringList{"UPDATE tarvradiusservers SET mysqlpassword = 'yeni' WHERE servername = 'R1'"} << "değiştirilmiş; silinmedi"
        << 2;
  }
  void aDeleteOfARowChangedMeanwhileIsRefused() {
    QFETCH(QString, cls);
    QFETCH(QString, table);
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, told);
    QFETCH(int, left);
    // All three tables are filled, so every case finds two rows in its own table.
    db->exec("INSERT INTO tarvtarife (tarifeadi, fiyat) VALUES ('Ev', 100), ('İş', 200)");
    db->exec("INSERT INTO tarvhizmetturleri (hizmetadi, hizmetbedeli) VALUES ('Internet', 99), ('Kurulum', 50)");
    db->exec("INSERT INTO tarvradiusservers (servername, mysqlpassword) VALUES ('R1', 'eski'), ('R2', 'x')");
    std::unique_ptr<Window> w = makeWindow(cls);
    auto *editor = qobject_cast<core::TableEditorForm *>(w.get());
    QVERIFY(editor);
    w->show();
    // The editor stands on the first row (Ev, Internet, R1); the second one is the other operator's to keep.
    const QList<qint64> rows = db->ids(table);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(editor->table->fieldByName("id").asLargeInt(), rows[0]);
    // The second operator's statements must run without throwing.
    QVERIFY_THROWS_NO_EXCEPTION(testsupport::asOtherOperator(db->name(), meanwhile));
    editor->navigator->click(NavButton::Delete); // confirmed
    // Only the confirmation box appears, or, when the delete is refused, one more box that must
    // hold `told`.
    QCOMPARE(boxes->boxes.size(), told.isEmpty() ? 1 : 2);
    if (!told.isEmpty())
      QVERIFY2(boxes->boxes[1].text.contains(told), qPrintable(boxes->boxes[1].text));
    QCOMPARE(count(table), left);
    // The second row survives in every case.
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM " + table + " WHERE id = ?", {rows[1]}).toInt(), 1);
    // The editor shows what stands.
    QCOMPARE(editor->table->rowCount(), left);
  }
};

// QTEST_MAIN builds the application object, runs every private slot of TestRefData in order, and
// returns the result.
QTEST_MAIN(TestRefData)
#include "tst_refdata.moc"
