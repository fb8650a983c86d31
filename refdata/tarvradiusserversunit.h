#pragma once
// "Radius Servers": the table editor of the RADIUS servers and of how to reach the SQL
// database that holds each server's accounts.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tradiuservers : public frame::Window {
  Q_OBJECT
public:
  explicit Tradiuservers(QWidget *parent = nullptr);
  ~Tradiuservers() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid1;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tradiuservers *radiuservers;
