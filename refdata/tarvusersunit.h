#pragma once
// "Kullanıcılar": the list of the program's operators. Full names and login names are edited
// in the grid and users are deleted here; the password digest is never shown.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Ttarvusers : public frame::Window {
  Q_OBJECT
public:
  explicit Ttarvusers(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *users;
  frame::DBNavigator *navigator;
  frame::DBGrid *usersGrid;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};
