#pragma once
// "Cari Hesap Hareketleri": the customers above (the first 100, or those a search finds) and,
// below them, the current-account movements of the customer chosen above, as stored: invoice
// postings, receipts, payments and bank transfers alike, without their sides and without any
// total.
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbgrid.h"

class Tcarihesaphareketleri : public CustomerWindow {
  Q_OBJECT
public:
  explicit Tcarihesaphareketleri(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *movements;     // tarvcarihareket, detail of the customer list by carihesapid
  frame::DBGrid *movementGrid; // the current customer's movements
  QPushButton *closeButton;    // "&Close"

protected:
  void FormShow() override;
};
