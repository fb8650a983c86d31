#pragma once
// "About": the product's name, what it covers, the maker's line and the build number.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "frame/versioninfo.h"
#include "frame/window.h"

class Tabout : public frame::Window {
  Q_OBJECT
public:
  explicit Tabout(QWidget *parent = nullptr);

  QFrame *panel;
  QLabel *logo;
  QLabel *productNameLabel;
  QLabel *coverageLabel; // what the product covers
  QLabel *makerLabel;
  QLabel *buildNumberLabel;
  QPushButton *okButton;
  frame::VersionInfo *versionInfo;

  // Puts the build number into buildNumberLabel.
  void FormShow() override;
  // OK closes the box.
  void dismiss();
};

// The product logo, drawn at the given size.
QPixmap tarvoloLogo(const QSize &size);
