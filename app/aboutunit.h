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
  ~Tabout() override;

  QFrame *Panel1;
  QLabel *Image1;
  QLabel *Label5;
  QLabel *Label1;
  QLabel *Label2;
  QLabel *Label3;
  QPushButton *BitBtn1;
  frame::VersionInfo *RxVersionInfo1;

  // Puts the build number into Label3.
  void FormShow() override;
  void BitBtn1Click();
};

// The product logo, drawn at the given size.
QPixmap tarvoloLogo(const QSize &size);

// The instance while it exists.
extern Tabout *about;
