#pragma once
// "Vergi Oranları": the editor of the tax rates. The table holds one row, which the main
// window reads at start; the navigator offers no Insert or Delete.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tvergioranlari : public frame::Window {
  Q_OBJECT
public:
  explicit Tvergioranlari(QWidget *parent = nullptr);
  ~Tvergioranlari() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid1;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tvergioranlari *vergioranlari;
