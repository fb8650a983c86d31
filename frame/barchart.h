#pragma once
// A bar chart: a caption over horizontal bars, each with its label on the left, a whole-number
// value and a colour of its own. Bars are drawn in the order in which they were added, the
// first at the top; the longest bar fills the width, and an optional depth gives every bar a
// three-dimensional top and side.
#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

namespace frame {

struct ChartBar {
  QString name;
  qint64 value = 0;
  QColor color;
};

class BarChart : public QWidget {
  Q_OBJECT
public:
  explicit BarChart(QWidget *parent = nullptr, const QString &objectName = QStringLiteral("barChart"));

  QString caption() const { return caption_; }
  void setCaption(const QString &caption);
  // Depth of the three-dimensional look in pixels; 0 draws flat bars.
  int depth() const { return depth_; }
  void setDepth(int pixels);

  // Removes every bar.
  void clear();
  // Adds a bar after the ones already there and redraws.
  void addBar(const QString &name, qint64 value, const QColor &color);
  const QVector<ChartBar> &bars() const { return bars_; }

  QSize sizeHint() const override { return {400, 200}; }

protected:
  void paintEvent(QPaintEvent *e) override;

private:
  QString caption_;
  int depth_ = 0;
  QVector<ChartBar> bars_;
};

} // namespace frame
