#pragma once
// "Destek Kaydı Sonlandırma": the support records of the customer chosen with the customer
// search, open and closed; a record is closed ("Pasif") or reopened ("Aktif") in its "Durum"
// cell.
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tdesteksonlandirma : public frame::Window {
  Q_OBJECT
public:
  explicit Tdesteksonlandirma(QWidget *parent = nullptr);

  frame::Connection *connection;
  Cariarama *cariarama;
  QLineEdit *customerSearchBox;    // the panel's controls
  frame::RadioGroup *searchModes;
  frame::DBGrid *customerGrid;
  frame::Query *customers;         // the customer list
  frame::Table *records;           // tarvhatalistesi, detail of customers by carihesapid
  frame::DBNavigator *navigator;
  frame::DBGrid *recordGrid;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};
