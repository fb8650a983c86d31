/*
 * Draws the product logo and builds the fixed-size About dialog, placing every control with
 * absolute geometry inside one styled panel. The constructor fills in every label except the build
 * number, which FormShow reads from versionInfo; OK closes the dialog through dismiss.
 */
#include "app/aboutunit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

using namespace frame;

namespace {

// Bold, with its size in pixels rather than points; the label is created with the parent, which
// owns it.
QLabel *boldLabel(QWidget *parent, const QString &name, const QString &text, int pixelSize) {
  auto *l = new QLabel(text, parent);
  l->setObjectName(name);
  QFont f = l->font();
  f.setBold(true);
  f.setPixelSize(pixelSize);
  l->setFont(f);
  return l;
}

} // namespace

QPixmap tarvoloLogo(const QSize &size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(QPointF(0, 0), QSizeF(size));
  // The shorter side sets every proportion, so the disc stays round on a non-square size: the 211
  // x 184 logo label gives s = 184 and a disc of radius about 84.6 at the centre.
  const qreal s = std::min(r.width(), r.height());
  const QPointF c = r.center();

  // A blue disc, like a globe, with three arcs of a signal rising from a point below.
  QLinearGradient g(c.x(), c.y() - s / 2, c.x(), c.y() + s / 2);
  g.setColorAt(0, QColor(70, 140, 220));
  g.setColorAt(1, QColor(20, 60, 130));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, s * 0.46, s * 0.46);

  const QPointF source(c.x(), c.y() + s * 0.22);
  p.setBrush(Qt::white);
  p.drawEllipse(source, s * 0.045, s * 0.045);
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 3; ++i) {
    // Arcs 1 to 3 get radii 0.11, 0.22 and 0.33 of s and alpha 210, 165 and 120, so each outer arc
    // is fainter.
    p.setPen(QPen(QColor(255, 255, 255, 255 - i * 45), s * 0.04, Qt::SolidLine, Qt::RoundCap));
    const qreal rad = s * 0.11 * i;
    // Qt angles are in sixteenths of a degree: each arc starts at 45 degrees and spans 90, the
    // quarter circle directly above the source point.
    p.drawArc(QRectF(source.x() - rad, source.y() - rad, 2 * rad, 2 * rad), 45 * 16, 90 * 16);
  }

  // The letter T across the top.
  QFont f;
  f.setBold(true);
  // With s = 184 the font is int(55.2) = 55 pixels, drawn centred in a band from 0.40 s to 0.04 s
  // above the centre.
  f.setPixelSize(int(s * 0.30));
  p.setFont(f);
  p.setPen(QColor(255, 200, 40));
  p.drawText(QRectF(c.x() - s / 2, c.y() - s * 0.40, s, s * 0.36), Qt::AlignCenter, "T");
  return pm;
}

Tabout::Tabout(QWidget *parent) : Window(parent) {
  setObjectName("about");
  setWindowTitle("About");
  // A dialog border with the system menu only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(645, 347);

  panel = new QFrame(this);
  panel->setObjectName("panel");
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setGeometry(4, 5, 637, 339);

  logo = new QLabel(panel);
  logo->setObjectName("logo");
  logo->setGeometry(12, 11, 211, 184);
  // The geometry is set first, so the pixmap is drawn at the label's 211 x 184 size.
  logo->setPixmap(tarvoloLogo(logo->size()));

  productNameLabel = boldLabel(panel, "productNameLabel", "Tarvolo", 27);
  productNameLabel->move(516, 11);
  productNameLabel->adjustSize();

  coverageLabel =
      boldLabel(panel, "coverageLabel",
                "Billing for Internet Service Providers\nStock\nAccounting\nBanking\nSupport Management", 16);
  coverageLabel->setGeometry(316, 99, 299, 96);

  makerLabel = boldLabel(panel, "makerLabel",
                         "Tarvolo geliştirme ekibi\nİnternet servis sağlayıcıları için\narka ofis yazılımı", 16);
  makerLabel->move(12, 211);
  makerLabel->adjustSize();

  buildNumberLabel = new QLabel("Build number", panel);
  buildNumberLabel->setObjectName("buildNumberLabel");
  buildNumberLabel->setGeometry(12, 283, 400, 20);

  okButton = makeBitBtn(panel, "okButton", BitBtnKind::Ok);
  okButton->setGeometry(516, 291, 91, 30);
  connect(okButton, &QPushButton::clicked, this, [this] { guarded([this] { dismiss(); }); });

  versionInfo = new VersionInfo(this, "versionInfo");
  okButton->setFocus();
}

void Tabout::FormShow() { buildNumberLabel->setText("Build number : " + versionInfo->productVersion() + " "); }

// accept closes the dialog with the Accepted result.
void Tabout::dismiss() { accept(); }
