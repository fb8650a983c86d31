// The data layer at scale: builds a big database (1,000,000 customers, 10,000,000
// current-account movements, 1,000,000 invoice rows, 100,000 access accounts, at scale 1), an
// empty one with the same schema and reference rows, and a small one with a ten-thousandth of
// the big one's rows (enough to fill every window), then
//   - opens every window the main menu opens, through the menu's own command, on each
//     database, and prints per window the median time to open (shown and painted once), the
//     ratios big/empty and big/small and the largest growth of the resident memory while the
//     window is open;
//   - on the big database: grid jumps over the movements (end, middle, a quarter), the first
//     post of a new movement, an invoice delete and the CSV export's first page, each with the
//     statements the dataset ran and the rows the server read (its Handler_read_* counters).
// Goals: every window within 1.2x of its empty-database time and under 10 MB growth; a jump
// under 50 ms and 20 pages; first post, invoice delete and CSV first page under 20 ms.
//
// Run it with a private server (a scale of 0.1 runs in about a minute):
//   bench/run.sh build/bench/bench_scale [scale]
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "app/mainform.h"
#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "frame/connection.h"
#include "frame/dbgrid.h"
#include "frame/query.h"
#include "frame/table.h"
#include "frame/window.h"
#include "invoicing/tarvfaturalistesi.h"
#include "invoicing/tarvfaturatocsv.h"
#include "serverreads.h"
#include "testdb.h"

namespace {

// The menu commands that open a window.
const char *const kWindowCommands[] = {
    "customerAccountsCommand", "customerListCommand", "customerMovementsCommand", "startSubscriptionCommand",
    "endSubscriptionCommand", "startAccessCommand", "endAccessCommand", "customerContactCommand",
    "serviceInvoiceCommand", "goodsInvoiceCommand", "issuedInvoicesCommand", "invoiceCsvCommand", "customerCashCommand",
    "otherCashCommand", "cashMovementsCommand", "customerTransferCommand", "bankDepositCommand",
    "bankWithdrawalCommand", "bankAccountsCommand", "bankMovementsCommand", "newStockMovementCommand",
    "stockMovementsCommand", "stockCardCommand", "newSupportRecordCommand", "activeSupportListCommand",
    "supportRecordsCommand", "supportTypesCommand", "tariffsCommand", "discountTypesCommand", "additionTypesCommand",
    "radiusServersCommand", "taxRatesCommand", "serviceTypesCommand", "newUserCommand", "usersCommand",
    "userRightsCommand", "aboutCommand",
};
// TARVOLO_BENCH_REPEATS overrides the number of openings a window's median is taken from.
int repeats() {
  const int n = qEnvironmentVariableIntValue("TARVOLO_BENCH_REPEATS");
  return n > 0 ? n : 5;
}

double residentMb() {
  QFile f(QStringLiteral("/proc/self/statm"));
  if (!f.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> parts = f.readAll().split(' ');
  return parts.size() > 1 ? parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

QString loadAverage() {
  QFile f(QStringLiteral("/proc/loadavg"));
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2) : QString();
}

double median(QVector<double> v) {
  std::sort(v.begin(), v.end());
  return v.isEmpty() ? 0 : v[v.size() / 2];
}

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The reference rows both databases hold.
void fillReferenceRows(testsupport::TestDatabase &db) {
  db.exec("INSERT INTO tarvtarife (tarifeadi, tarifeno, uploadlimit, downloadlimit, fiyat, kotagigabyte) "
          "SELECT CONCAT('Tarife ', seq), seq, '512K', '4M', 10 * seq, 50 FROM seq_1_to_10");
  db.exec("INSERT INTO tarvvergiler (kdvorani, oivorani) VALUES (18, 15)");
  db.exec("INSERT INTO tarvhizmetturleri (hizmetadi, hizmetbedeli) SELECT CONCAT('Hizmet ', seq), seq FROM seq_1_to_5");
  db.exec("INSERT INTO tarvbankalar (bankaadi, hesapno, sondurum) VALUES ('Ziraat', 'TR-1', 100), ('Vakıf', 'TR-2', 0)");
  db.exec("INSERT INTO tarvhataturleri (hataturuadi) VALUES ('Bağlantı'), ('Fatura'), ('Diğer')");
  db.exec("INSERT INTO tarvstokkart (urunadi, birim, sondurum) SELECT CONCAT('Ürün ', seq), 'Adet', seq FROM seq_1_to_10");
  db.exec("INSERT INTO tarvusers (username, password, fullname, ayarlar, cari, kasa, stok, banka, fatura, sorun, erisim) "
          "VALUES ('admin', md5('x'), 'Yönetici', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y', 'Y')");
}

// Rows in chunks of a million, so that no statement holds a transaction of ten million rows.
void fillInChunks(testsupport::TestDatabase &db, qint64 rows, const char *what, const QString &insertSelect) {
  constexpr qint64 kChunk = 1000000;
  QElapsedTimer t;
  t.start();
  for (qint64 done = 0; done < rows; done += kChunk) {
    const qint64 n = qMin(kChunk, rows - done);
    db.exec(QString(insertSelect).replace(QStringLiteral("@N"), QString::number(n)).replace(QStringLiteral("@BASE"),
                                                                                             QString::number(done)));
  }
  std::printf("  %lld %s: %.1f s\n", rows, what, t.elapsed() / 1000.0);
}

void fillBigTables(testsupport::TestDatabase &db, double scale) {
  const qint64 customers = qMax<qint64>(1, qint64(1000000 * scale));
  const qint64 movements = qMax<qint64>(1, qint64(10000000 * scale));
  const qint64 invoiceRows = qMax<qint64>(4, qint64(1000000 * scale));
  const qint64 accounts = qMax<qint64>(1, qint64(100000 * scale));
  fillInChunks(db, customers, "customers",
               "INSERT INTO tarvcustomers (musteritipi, adi, soyadi, unvani, adres, tcno, telefon, eposta) "
               "SELECT ELT(1 + s % 4, 'Bireysel', 'Kurumsal', 'Satıcı', 'Personel'), "
               "ELT(1 + s % 5, 'Ahmet', 'Ayşe', 'Mehmet', 'Fatma', 'Ali'), "
               "ELT(1 + (s DIV 5) % 5, 'Yılmaz', 'Kaya', 'Demir', 'Şahin', 'Çelik'), CONCAT('Firma ', s), "
               "CONCAT('Cadde ', s), LPAD(s, 11, '0'), CONCAT('0216', LPAD(s, 7, '0')), CONCAT('cari', s, '@example.com') "
               "FROM (SELECT seq + @BASE AS s FROM seq_1_to_@N) x");
  // Ten years of movements up to 2026-12-15, ten a customer; every fifth one posts an invoice.
  const qint64 invoices = invoiceRows / 4;
  fillInChunks(db, movements, "movements",
               QStringLiteral("INSERT INTO tarvcarihareket (tarih, carihesapid, hareketturu, aciklama, borcalacak, tutar, "
                              "faturano, faturanosayi, evrakno) "
                              "SELECT DATE_SUB('2026-12-15', INTERVAL ((%1 - s) * 3650 DIV %1) DAY), "
                              "1 + (s - 1) DIV 10 % %2, ELT(1 + s % 5, 'Fatura', 'Tahsilat', 'Tediye', 'BTahsilat', "
                              "'BTediye'), 'Hareket', IF(s % 2 = 0, 'borc', 'alacak'), s % 1000 + 0.25, "
                              "IF(s % 5 = 0 AND s DIV 5 <= %3, CAST(s DIV 5 AS CHAR), NULL), "
                              "IF(s % 5 = 0 AND s DIV 5 <= %3, s DIV 5, NULL), CONCAT('E', s) "
                              "FROM (SELECT seq + @BASE AS s FROM seq_1_to_@N) x")
                   .arg(movements)
                   .arg(customers)
                   .arg(invoices));
  fillInChunks(db, invoiceRows, "invoice rows",
               QStringLiteral("INSERT INTO tarvfaturalar (tarih, carihesapid, faturano, hizmetid, adet, tutar, turu) "
                              "SELECT DATE_SUB('2026-12-15', INTERVAL ((%1 - s) * 3650 DIV %1) DAY), "
                              "1 + ((s - 1) DIV 4) % %2, (s - 1) DIV 4 + 1, 1, 1, 100, "
                              "ELT(1 + s % 4, 'fatura', 'hizmet', 'kdv', 'oiv') "
                              "FROM (SELECT seq + @BASE AS s FROM seq_1_to_@N) x")
                   .arg(invoiceRows)
                   .arg(customers));
  fillInChunks(db, accounts, "access accounts",
               QStringLiteral("INSERT INTO tarvradiususers (musteriid, username, password, tarifeid, radiusserverid, tarih) "
                              "SELECT 1 + s % %1, CONCAT('kullanici', s), 'gizli', 1, 1, '2026-01-01 10:00:00' "
                              "FROM (SELECT seq + @BASE AS s FROM seq_1_to_@N) x")
                   .arg(customers));
  db.exec("ANALYZE TABLE tarvcustomers, tarvcarihareket, tarvfaturalar, tarvradiususers");
}

struct Opening {
  double ms = 0, mb = 0;
};

// Opens a window through its menu command; it is shown, painted once and closed again from
// inside its own event loop.
Opening openThroughMenu(Tmainscreen &menu, const char *command, QString &className) {
  QAction *action = menu.command(QString::fromLatin1(command));
  if (!action)
    throw std::runtime_error(std::string("no menu command ") + command);
  Opening o;
  QElapsedTimer timer;
  const double before = residentMb();
  QTimer::singleShot(0, [&] {
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
      return;
    (void)w->grab();
    o.ms = msSince(timer);
    o.mb = residentMb() - before;
    className = QString::fromLatin1(w->metaObject()->className());
    w->close();
  });
  timer.start();
  action->trigger();
  return o;
}

struct Step {
  double ms = 0;
  int statements = 0;
  qint64 rows = 0;
};

void printStep(const char *what, const Step &s, double goalMs, int goalPages) {
  const bool ok = s.ms < goalMs && (goalPages <= 0 || s.statements < goalPages);
  std::printf("%-34s %9.1f ms %6d statements %10lld rows read  %s\n", what, s.ms, s.statements, s.rows,
              ok ? "ok" : "OVER GOAL");
}

// A grid over the movements, as a window shows one, on a connection of its own.
class MovementGrid : public QWidget {
public:
  MovementGrid() {
    connection = new frame::Connection(this, QStringLiteral("connection"));
    table = new frame::Table(this, connection, QStringLiteral("movements"));
    table->setTableName(QStringLiteral("tarvcarihareket"));
    grid = new frame::DBGrid(this, QStringLiteral("movementGrid"));
    grid->setDataSet(table);
    grid->setColumns({{QStringLiteral("tarih"), QStringLiteral("Tarih")},
                      {QStringLiteral("hareketturu"), QStringLiteral("Hareket")},
                      {QStringLiteral("tutar"), QStringLiteral("Tutar")},
                      {QStringLiteral("faturano"), QStringLiteral("Faturano")}});
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(grid);
    resize(700, 500);
    ApplyConnectionSettings(*connection);
  }
  frame::Connection *connection;
  frame::Table *table;
  frame::DBGrid *grid;
};

Step measure(frame::Table *table, testsupport::ServerReads &reads, const std::function<void()> &f) {
  Step s;
  const int statements = table ? table->readStatements() : 0;
  reads.rowsSinceLast();
  QElapsedTimer t;
  t.start();
  f();
  s.ms = msSince(t);
  s.statements = table ? table->readStatements() - statements : 0;
  s.rows = reads.rowsSinceLast();
  return s;
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line as it is printed, also into a file
  const double scale = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toDouble(), 0.0001, 1.0) : 1.0;
  try {
    std::printf("scale %.4g, load average at start %s\n", scale, qPrintable(loadAverage()));
    testsupport::TestDatabase empty;
    // A database that holds a page or more for every window (a ten-thousandth of the big one),
    // so that a window on it draws as many rows as on the big one: the big database's extra
    // cost over it is what the tables' size adds.
    testsupport::TestDatabase page;
    testsupport::TestDatabase big;
    // A larger buffer pool where the server allows it; the figures hold without it too.
    try {
      big.exec("SET GLOBAL innodb_buffer_pool_size = 2147483648");
    } catch (const std::exception &) {
    }
    QElapsedTimer fill;
    fill.start();
    fillReferenceRows(empty);
    fillReferenceRows(page);
    fillReferenceRows(big);
    fillBigTables(page, 0.0001);
    fillBigTables(big, scale);
    std::printf("built the big database in %.1f s\n\n", fill.elapsed() / 1000.0);

    testsupport::BoxRecorder boxes;
    tarvglobals::loginok = true;
    tarvglobals::currentuser = QStringLiteral("admin");
    Tmainscreen menu;

    // Every window, alternately on each database, repeats() times.
    std::printf("%-24s %-28s %8s %8s %8s %9s %9s %8s %8s\n", "command", "window", "empty ms", "page ms", "big ms",
                "big/empty", "big/page", "empty MB", "big MB");
    bool windowsOk = true;
    // TARVOLO_BENCH_WINDOWS=command,command... opens only those windows (for profiling one).
    const QStringList only = qEnvironmentVariable("TARVOLO_BENCH_WINDOWS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const char *command : kWindowCommands) {
      if (!only.isEmpty() && !only.contains(QString::fromLatin1(command)))
        continue;
      QVector<double> emptyMs, pageMs, bigMs, emptyMb, bigMb;
      QString cls;
      for (int i = 0; i < repeats(); ++i) {
        empty.setGlobals();
        const Opening e = openThroughMenu(menu, command, cls);
        page.setGlobals();
        const Opening p = openThroughMenu(menu, command, cls);
        big.setGlobals();
        const Opening b = openThroughMenu(menu, command, cls);
        emptyMs << e.ms;
        emptyMb << e.mb;
        pageMs << p.ms;
        bigMs << b.ms;
        bigMb << b.mb;
      }
      // The growth is the largest of the openings: memory a first opening takes and gives back
      // is reused by the next ones, which then seem to take none.
      const double em = median(emptyMs), pm = median(pageMs), bm = median(bigMs);
      const double growth = *std::max_element(bigMb.begin(), bigMb.end());
      const double ratio = em > 0 ? bm / em : 0, pageRatio = pm > 0 ? bm / pm : 0;
      // A window that opens within a millisecond either way meets the goal whatever the ratio.
      const bool ok = (ratio <= 1.2 || bm - em < 1.0) && growth < 10;
      const bool flat = (pageRatio <= 1.2 || bm - pm < 1.0) && growth < 10;
      windowsOk = windowsOk && ok;
      std::printf("%-24s %-28s %8.1f %8.1f %8.1f %9.2f %9.2f %8.1f %8.1f %s\n", command, qPrintable(cls), em, pm, bm,
                  ratio, pageRatio, *std::max_element(emptyMb.begin(), emptyMb.end()), growth,
                  ok ? "" : flat ? "(rows drawn)" : "OVER GOAL");
    }
    const QStringList errors = boxes.textsOf(frame::BoxKind::Error);
    if (!errors.isEmpty())
      std::printf("error boxes: %s\n", qPrintable(errors.join(QStringLiteral(" | "))));

    std::printf("\non the big database:\n");
    big.setGlobals();
    {
      const double before = residentMb();
      MovementGrid w;
      w.connection->connect();
      testsupport::ServerReads reads(*w.connection);
      printStep("grid over the movements: open", measure(w.table, reads, [&] {
                  w.show();
                  w.table->open();
                  (void)w.grab();
                }),
                50, 20);
      w.grid->setFocus();
      printStep("grid jump: end (Ctrl+End)", measure(w.table, reads, [&] {
                  QTest::keyClick(w.grid, Qt::Key_End, Qt::ControlModifier);
                  (void)w.grab();
                }),
                50, 20);
      QScrollBar *bar = w.grid->rowsScrollBar();
      printStep("grid jump: middle (scrollbar)", measure(w.table, reads, [&] {
                  bar->setValue(bar->maximum() / 2);
                  (void)w.grab();
                }),
                50, 20);
      // TARVOLO_BENCH_SHOT=FILE.png keeps a picture of the grid after the jump to the middle.
      if (const QString shot = qEnvironmentVariable("TARVOLO_BENCH_SHOT"); !shot.isEmpty()) {
        QApplication::processEvents();
        w.grab().save(shot);
      }
      printStep("grid jump: 25% (scrollbar)", measure(w.table, reads, [&] {
                  bar->setValue(bar->maximum() / 4);
                  (void)w.grab();
                }),
                50, 20);
      printStep("grid: Last, then Prior", measure(w.table, reads, [&] {
                  w.table->last();
                  w.table->prior();
                  (void)w.grab();
                }),
                50, 20);
      printStep("first post of a new movement", measure(w.table, reads, [&] {
                  w.table->insert();
                  w.table->fieldByName("tarih").setDate(QDate(2026, 12, 15));
                  w.table->fieldByName("carihesapid").setInteger(1);
                  w.table->fieldByName("hareketturu").setString(QStringLiteral("Tahsilat"));
                  w.table->fieldByName("tutar").setString(QStringLiteral("12,50"));
                  w.table->post();
                }),
                20, 0);
      std::printf("grid: %d rows shown (estimate%s), %d rows held; resident memory +%.1f MB\n",
                  w.table->rowCount(), w.table->rowCountExact() ? ", exact" : "", w.table->loadedRowCount(),
                  residentMb() - before);
    }
    {
      Tfaturalistesi w;
      w.show();
      testsupport::ServerReads reads(*w.connection);
      w.invoices->setRecNo(10);
      printStep("invoice delete (with the list re-read)", measure(nullptr, reads, [&] { w.deleteInvoice(); }), 20, 0);
    }
    {
      frame::Connection c(nullptr);
      ApplyConnectionSettings(c);
      testsupport::ServerReads reads(c);
      frame::ReadOnlyQuery q(nullptr, &c);
      printStep("CSV export: first page of a month", measure(nullptr, reads, [&] {
                  q.setSql(Tfaturahareketlericsvaktar::pageStatement(true));
                  q.setParams({QStringLiteral("2026-11-01"), QStringLiteral("2026-11-30")});
                  q.open();
                }),
                20, 0);
    }
    std::printf("\nload average at the end %s\n", qPrintable(loadAverage()));
    std::printf(windowsOk ? "every window met its goal\n"
                          : "SOME WINDOWS MISSED THEIR GOAL (\"rows drawn\": within 1.2x on the database that fills them)\n");
    return 0;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
