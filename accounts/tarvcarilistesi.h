#pragma once
// "Cari Listesi": the customers in an editable grid, found with the customer search. A changed
// cell is posted to its customer's row of tarvcustomers, named by its key; Delete removes the
// customer's row only (its subscriptions, invoices, movements and the rest keep its id).
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"

class Tcarilistesi : public CustomerWindow {
  Q_OBJECT
public:
  explicit Tcarilistesi(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::DBNavigator *navigator; // every button but Insert
  QPushButton *closeButton;      // "&Close"

protected:
  void FormShow() override;
};
