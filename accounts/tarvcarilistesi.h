#pragma once
// "Cari Listesi": the customers in an editable grid, found with the customer search. A changed
// cell is posted to its customer's row of tarvcustomers, named by its key; Delete removes the
// customer's row only (its subscriptions, invoices, movements and the rest keep its id).
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tcarilistesi : public frame::Window {
  Q_OBJECT
public:
  explicit Tcarilistesi(QWidget *parent = nullptr);

  frame::Connection *connection;
  Cariarama *cariarama;
  frame::Query *customers;       // the customer rows; edits go to tarvcustomers by id
  QLineEdit *searchText;         // the panel's search box and modes
  frame::RadioGroup *searchModes;
  frame::DBNavigator *navigator; // every button but Insert
  frame::DBGrid *customerGrid;
  QPushButton *closeButton;      // "&Close"

protected:
  void FormShow() override;
};
