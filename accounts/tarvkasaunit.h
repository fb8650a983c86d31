#pragma once
// "Günlük Kasa Hareketleri": the cash book (tarvkasahareket). It opens on every row; each
// change of the date box narrows the list to that day's rows, read anew from the database.
#include <QLineEdit>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/window.h"

class Ttarvkasa : public frame::Window {
  Q_OBJECT
public:
  explicit Ttarvkasa(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *movements;  // tarvkasahareket
  frame::DateEdit *dateBox; // the day to show; a text that is not a date stands for today
  frame::DBGrid *movementGrid;
  QPushButton *closeButton; // "&Close"

  // Shows the rows of the day in the date box only.
  void showDay();

protected:
  void FormShow() override;
};
