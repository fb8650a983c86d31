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
  ~Tdesteksonlandirma() override;

  frame::Connection *ZConnection1;
  Cariarama *cariarama;
  QLineEdit *Edit1;                 // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZQuery1;            // the customer list
  frame::Table *ZTable1;            // tarvhatalistesi, detail of ZQuery1 by carihesapid
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid2;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tdesteksonlandirma *desteksonlandirma;
