#pragma once
// "İndirim Türleri": the tariffs above, read-only, and below them the discount types of the
// tariff selected above, editable.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tindirimturleri : public frame::Window {
  Q_OBJECT
public:
  explicit Tindirimturleri(QWidget *parent = nullptr);
  ~Tindirimturleri() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;   // the discount types, detail of ZTable2 by tarifeid
  frame::Table *ZTable2;   // the tariffs
  frame::DBGrid *DBGrid2;
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *RxDBGrid1;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tindirimturleri *indirimturleri;
