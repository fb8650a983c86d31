/*
 * Draws everything in paintEvent from the stored bars. Every setter only stores its value and
 * calls update(). Layout is worked out on each paint: the caption takes a strip at the top, and a
 * label column as wide as the widest name sits on the left. A value column as wide as the widest
 * number sits on the right, leaving room for the depth. The rows share the height that remains
 * equally, and bar lengths scale linearly against the largest value.
 */
#include "frame/barchart.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace frame {

BarChart::BarChart(QWidget *parent, const QString &objectName) : QWidget(parent) {
  setObjectName(objectName);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void BarChart::setCaption(const QString &caption) {
  caption_ = caption;
  update();
}

void BarChart::setDepth(int pixels) {
  depth_ = std::max(0, pixels);
  update();
}

void BarChart::clear() {
  bars_.clear();
  update();
}

void BarChart::addBar(const QString &name, qint64 value, const QColor &color) {
  bars_.append({name, value, color});
  update();
}

void BarChart::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QRect area = rect().adjusted(6, 4, -6, -6);

  // Caption, bold and centred at the top.
  QFont captionFont = font();
  captionFont.setBold(true);
  p.setFont(captionFont);
  const QFontMetrics cfm(captionFont);
  // Six pixels of space under the caption. No room is taken when the caption is empty.
  const int captionHeight = caption_.isEmpty() ? 0 : cfm.height() + 6;
  if (!caption_.isEmpty())
    p.drawText(QRect(area.left(), area.top(), area.width(), cfm.height()), Qt::AlignHCenter | Qt::AlignTop,
               caption_);
  if (bars_.isEmpty())
    return;

  p.setFont(font());
  const QFontMetrics fm(font());
  int labelWidth = 0;
  int valueWidth = 0;
  qint64 maxValue = 0;
  for (const ChartBar &b : bars_) {
    labelWidth = std::max(labelWidth, fm.horizontalAdvance(b.name));
    valueWidth = std::max(valueWidth, fm.horizontalAdvance(QString::number(b.value)));
    maxValue = std::max(maxValue, b.value);
  }
  // Labels are drawn in labelWidth - 6, which leaves a small gap before the axis. The value column
  // gets a margin too.
  labelWidth += 10;
  valueWidth += 8;

  const int plotLeft = area.left() + labelWidth;
  // The depth is reserved above and to the right, because the top and side faces stick out that
  // far from each bar.
  const int plotTop = area.top() + captionHeight + depth_;
  const int plotRight = area.right() - valueWidth - depth_;
  const int plotBottom = area.bottom();
  const int plotWidth = std::max(0, plotRight - plotLeft);
  // Example: 150 pixels and 3 bars give rows of 50 with bars 30 thick, 10 pixels from the row's
  // top. Many bars in a short widget still get rows of at least 1 pixel.
  const int rowHeight = std::max(1, (plotBottom - plotTop) / int(bars_.size()));
  const int thickness = std::max(2, rowHeight * 3 / 5);

  // The axis the bars grow from.
  p.setPen(palette().color(QPalette::Mid));
  // Reaches up by the depth so that the axis also spans the faces.
  p.drawLine(plotLeft, plotTop - depth_, plotLeft, plotBottom);

  for (int i = 0; i < bars_.size(); ++i) {
    const ChartBar &b = bars_[i];
    const int rowTop = plotTop + i * rowHeight;
    const int top = rowTop + (rowHeight - thickness) / 2;
    // Example: value 50 of a largest 200 across 300 pixels gives 75. Negative values, or a largest
    // value of zero or less, give length 0, and the rectangle below is still one pixel wide.
    const int length = maxValue > 0 ? int(double(plotWidth) * double(std::max<qint64>(0, b.value)) / double(maxValue)) : 0;
    const QRect front(plotLeft, top, std::max(1, length), thickness);

    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(area.left(), rowTop, labelWidth - 6, rowHeight), Qt::AlignRight | Qt::AlignVCenter, b.name);

    if (depth_ > 0) {
      // The faces start one pixel beyond right() to meet the outline drawRect draws there, and
      // they reach up and right by the depth.
      const QPolygon topFace({front.topLeft(), front.topLeft() + QPoint(depth_, -depth_),
                              front.topRight() + QPoint(1 + depth_, -depth_), front.topRight() + QPoint(1, 0)});
      const QPolygon sideFace({front.topRight() + QPoint(1, 0), front.topRight() + QPoint(1 + depth_, -depth_),
                               front.bottomRight() + QPoint(1 + depth_, 1 - depth_),
                               front.bottomRight() + QPoint(1, 1)});
      p.setPen(b.color.darker(160));
      p.setBrush(b.color.lighter(120));
      p.drawPolygon(topFace);
      p.setBrush(b.color.darker(130));
      p.drawPolygon(sideFace);
    }
    p.setPen(b.color.darker(160));
    p.setBrush(b.color);
    p.drawRect(front.adjusted(0, 0, 0, 0));

    p.setPen(palette().color(QPalette::Text));
    // Starts past the side face, so the number never overlaps the bar.
    p.drawText(QRect(front.right() + depth_ + 5, rowTop, valueWidth + 2, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(b.value));
  }
}

} // namespace frame
