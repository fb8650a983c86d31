#pragma once
// "Müşteri Yetkilisi Tanımla": the persons who may act for a customer (tarvmusteriyetkili),
// listed and edited under the customer chosen with the customer search.
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"

class Tmusteriyetkilisitanimlama : public CustomerWindow {
  Q_OBJECT
public:
  explicit Tmusteriyetkilisitanimlama(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *persons;            // the persons of the current customer
  frame::DBNavigator *personsNavigator;
  frame::DBGrid *personsGrid;
  QPushButton *closeButton;         // "&Close"

protected:
  void FormShow() override;
};
