// Drawing a grid: a grid of twelve columns (text and amounts) over rows held in memory, in a
// 1200 x 700 window, drawn 200 times; prints the time per drawing and per column fitting. Needs
// no database server.
//
//   build/bench/bench_paint [rows]           (100 by default; 0 draws the empty grid)
//   TARVOLO_BENCH_SHOT=FILE.png keeps a picture of the grid's top left corner.
#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "frame/amount.h"
#include "frame/dbgrid.h"
#include "frame/memdataset.h"

namespace {

constexpr int kColumns = 12;
constexpr int kDrawings = 200;

bool isAmountColumn(int c) { return c % 3 == 2; }

double msEach(const QElapsedTimer &t, int times) { return double(t.nsecsElapsed()) / 1e6 / times; }

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? std::max(0, std::atoi(argv[1])) : 100;

  frame::MemDataSet values(nullptr, QStringLiteral("values"));
  for (int c = 0; c < kColumns; ++c)
    values.addField(QStringLiteral("f%1").arg(c), isAmountColumn(c) ? frame::FieldKind::Amount : frame::FieldKind::Text, 40);
  values.open();
  for (int r = 0; r < rows; ++r) {
    values.insert();
    for (int c = 0; c < kColumns; ++c) {
      if (isAmountColumn(c))
        values.field(c).setAmount(frame::Amount::fromInt(r * 37 + c));
      else
        values.field(c).setString(QStringLiteral("Değer %1 %2").arg(r).arg(c));
    }
    values.post();
  }
  values.first();

  QWidget window;
  auto *grid = new frame::DBGrid(&window, QStringLiteral("grid"));
  grid->setDataSet(&values);
  QVector<frame::GridColumn> columns;
  for (int c = 0; c < kColumns; ++c)
    columns.append({QStringLiteral("f%1").arg(c), QStringLiteral("Başlık %1").arg(c)});
  grid->setColumns(columns);
  grid->setAlternateSilver(true);
  auto *layout = new QVBoxLayout(&window);
  layout->addWidget(grid);
  window.resize(1200, 700);
  window.show();
  grid->setFocus();
  if (rows > 2)
    values.setRecNo(2);
  QApplication::processEvents();
  if (const QString shot = qEnvironmentVariable("TARVOLO_BENCH_SHOT"); !shot.isEmpty())
    window.grab(QRect(0, 0, 700, 200)).save(shot);

  for (int i = 0; i < 20; ++i)
    (void)window.grab();
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < kDrawings; ++i)
    (void)window.grab();
  std::printf("%d rows: %.3f ms a drawing\n", rows, msEach(t, kDrawings));
  t.restart();
  for (int i = 0; i < kDrawings; ++i)
    grid->fitColumns();
  std::printf("column fitting: %.3f ms\n", msEach(t, kDrawings));
  return 0;
}
