// A paged table behind a grid on a large table: fills tarvtarife with many rows (1,000,000 by
// default) and times what an operator does in a table editor — open it, go to the last row,
// scroll on page after page, insert a row — and how many rows each step read.
//
// Run it with a private server:
//   bench/run.sh build/bench/bench_table [rows]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "core/tarvglobals.h"
#include "refdata/tariflerunit.h"
#include "testdb.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 1, 10000000) : 1000000;
  try {
    testsupport::TestDatabase db;
    db.setGlobals();
    QElapsedTimer fill;
    fill.start();
    db.exec(QStringLiteral("INSERT INTO tarvtarife (tarifeadi, tarifeno, uploadlimit, downloadlimit, fiyat, "
                           "kotagigabyte, aciklama) SELECT CONCAT('Tarife ', seq), seq % 1000, '512K', '4M', "
                           "seq / 100, seq % 500, CONCAT('Açıklama ', seq) FROM seq_1_to_%1")
                .arg(rows));
    std::printf("filled %d tariffs in %.1f s\n", rows, fill.elapsed() / 1000.0);

    auto step = [](const char *what, const std::function<void()> &f, frame::Table *t) {
      QElapsedTimer timer;
      timer.start();
      f();
      QApplication::processEvents();
      std::printf("%-28s %9.1f ms %9d rows read\n", what, timer.nsecsElapsed() / 1e6, t->loadedRowCount());
    };
    Ttarifeler *w = nullptr;
    frame::Table *t = nullptr;
    Ttarifeler window;
    w = &window;
    t = w->table;
    step("open the window", [&] { w->show(); }, t);
    step("last row", [&] { t->last(); (void)t->fieldByName("tarifeadi").asString(); }, t);
    step("first row", [&] { t->first(); }, t);
    step("scroll on 1000 rows", [&] {
      for (int i = 0; i < 1000; ++i)
        t->next();
      (void)t->fieldByName("tarifeadi").asString();
    }, t);
    step("insert and post a row", [&] {
      t->insert();
      t->fieldByName("tarifeadi").setString(QStringLiteral("yeni"));
      t->post();
    }, t);
    const bool ok = t->rowCount() == rows + 1 && t->loadedRowCount() < 20 * frame::Table::pageSize();
    std::printf(ok ? "the table never read more than it showed\n" : "THE TABLE READ TOO MANY ROWS\n");
    return ok ? 0 : 1;
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
