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

  frame::Connection *connection;
  // The open records: the rows of tarvhatalistesi whose durum is "Aktif", read in pages like
  // every table, edited and deleted by their key.
  frame::Table *openRecords;
  frame::Table *customer;         // tarvcustomers, detail of openRecords: the customer of the current record
  frame::DBNavigator *navigator;
  frame::DBGrid *recordGrid;
  frame::DBGrid *customerGrid;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};
