#pragma once
// "Destek Kaydı Sonlandırma": the support records of the customer chosen with the customer
// search, open and closed; a record is closed ("Pasif") or reopened ("Aktif") in its "Durum"
// cell.
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"

class Tdesteksonlandirma : public CustomerWindow {
  Q_OBJECT
public:
  explicit Tdesteksonlandirma(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *records;           // tarvhatalistesi, detail of the customer list by carihesapid
  frame::DBNavigator *navigator;
  frame::DBGrid *recordGrid;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};
