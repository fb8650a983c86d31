#pragma once
// The design the discount-types and addition-types windows share: the tariffs above,
// read-only, and below them the types of the tariff selected above, editable.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

struct TarifeTurleriDesign {
  const char *objectName;
  const char *caption;
  int width, height;
  const char *table;       // tarvindirimturleri or tarvilaveturleri
  const char *nameField;   // indirimadi or ilaveadi
  const char *nameCaption;
};

class TarifeTurleriForm : public frame::Window {
  Q_OBJECT
public:
  TarifeTurleriForm(QWidget *parent, const TarifeTurleriDesign &design);

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;   // the types, detail of ZTable2 by tarifeid
  frame::Table *ZTable2;   // the tariffs
  frame::DBGrid *DBGrid2;
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *RxDBGrid1;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};
