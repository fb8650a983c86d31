#pragma once
// "Bankalar ve Hesaplar": the table editor of the provider's bank accounts. The balance
// ("Bakiye") is typed by hand; no movement changes it.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tbankalarhesaplar : public frame::Window {
  Q_OBJECT
public:
  explicit Tbankalarhesaplar(QWidget *parent = nullptr);
  ~Tbankalarhesaplar() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;   // tarvbankalar
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid1;
  QPushButton *BitBtn1;    // "&Close"

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tbankalarhesaplar *bankalarhesaplar;
