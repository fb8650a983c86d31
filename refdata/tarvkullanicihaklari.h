#pragma once
// "Kullanıcı Hakları": one user at a time with that user's eight menu rights. A right denies
// its main-menu group only when it is exactly "N".
#include <QLabel>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tuserrights : public frame::Window {
  Q_OBJECT
public:
  explicit Tuserrights(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *users;
  frame::DBNavigator *navigator;
  QLabel *userNameLabel;
  frame::DBText *userNameText;  // the user the rights below belong to
  // Left column: ayarlar, cari, kasa, stok; right column: banka, fatura, sorun, erisim.
  QLabel *settingsLabel, *customersLabel, *cashLabel, *stockLabel;
  QLabel *banksLabel, *invoicesLabel, *supportLabel, *accessLabel;
  frame::DBComboBox *settingsRightBox, *customersRightBox, *cashRightBox, *stockRightBox;
  frame::DBComboBox *banksRightBox, *invoicesRightBox, *supportRightBox, *accessRightBox;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};
