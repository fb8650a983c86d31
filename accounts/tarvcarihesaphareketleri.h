#pragma once
// "Cari Hesap Hareketleri": the customers above (the first 100, or those a search finds) and,
// below them, the current-account movements of the customer chosen above, as stored: invoice
// postings, receipts, payments and bank transfers alike, without their sides and without any
// total.
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/window.h"

class Tcarihesaphareketleri : public frame::Window {
  Q_OBJECT
public:
  explicit Tcarihesaphareketleri(QWidget *parent = nullptr);

  frame::Connection *connection;
  Cariarama *cariarama;
  frame::Query *customers;     // the customers; the master
  frame::Table *movements;     // tarvcarihareket, detail of customers by carihesapid
  QLineEdit *searchText;       // the panel's search box and modes
  frame::RadioGroup *searchModes;
  frame::DBGrid *customerGrid; // the customers
  frame::DBGrid *movementGrid; // the current customer's movements
  QPushButton *closeButton;    // "&Close"

protected:
  void FormShow() override;
};
