#pragma once
// "Aktif Desktek Listesi": every open support record ("Aktif") of every customer, with the
// customer of the current record beneath. A record is closed by setting its "Durum" cell to
// "Pasif" and posting the row; it stays listed until the list is refreshed.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Taktifdesteklistesi : public frame::Window {
  Q_OBJECT
public:
  explicit Taktifdesteklistesi(QWidget *parent = nullptr);
  ~Taktifdesteklistesi() override;

  frame::Connection *ZConnection1;
  // The open records: the rows of tarvhatalistesi whose durum is "Aktif", read in pages like
  // every table, edited and deleted by their key.
  frame::Table *ZQuery1;
  frame::Table *ZTable1;   // tarvcustomers, detail of ZQuery1: the customer of the current record
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid1;
  frame::DBGrid *DBGrid2;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Taktifdesteklistesi *aktifdesteklistesi;
