#pragma once
// "Hata Türleri": the table editor of the support-call types.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Thataturleri : public frame::Window {
  Q_OBJECT
public:
  explicit Thataturleri(QWidget *parent = nullptr);
  ~Thataturleri() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;   // tarvhataturleri
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid1;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Thataturleri *hataturleri;
