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

struct TariffTypesDesign {
  const char *objectName;
  const char *caption;
  int width, height;
  const char *table;       // tarvindirimturleri or tarvilaveturleri
  const char *nameField;   // indirimadi or ilaveadi
  const char *nameCaption;
};

class TariffTypesForm : public frame::Window {
  Q_OBJECT
public:
  TariffTypesForm(QWidget *parent, const TariffTypesDesign &design);

  frame::Connection *connection;
  frame::Table *types;            // the discount or addition types, detail of tariffs by tarifeid
  frame::Table *tariffs;
  frame::DBGrid *tariffsGrid;     // above, read-only
  frame::DBNavigator *navigator;  // on the types
  frame::DBGrid *typesGrid;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};
