#pragma once
// "Hizmet Türleri": the table editor of the service types named on service invoices.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Thizmetturleri : public frame::Window {
  Q_OBJECT
public:
  explicit Thizmetturleri(QWidget *parent = nullptr);
  ~Thizmetturleri() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid1;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Thizmetturleri *hizmetturleri;
