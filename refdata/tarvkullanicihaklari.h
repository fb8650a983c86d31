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
  ~Tuserrights() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;
  frame::DBNavigator *DBNavigator1;
  QLabel *Label8;
  frame::DBText *DBText1;
  // Left column: ayarlar, cari, kasa, stok; right column: banka, fatura, sorun, erisim.
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9;
  frame::DBComboBox *DBComboBox1, *DBComboBox2, *DBComboBox3, *DBComboBox4;
  frame::DBComboBox *DBComboBox5, *DBComboBox6, *DBComboBox7, *DBComboBox8;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tuserrights *userrights;
