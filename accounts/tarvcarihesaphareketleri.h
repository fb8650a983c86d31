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
  ~Tcarihesaphareketleri() override;

  frame::Connection *ZConnection1;
  Cariarama *cariarama;
  frame::Query *ZQuery1;            // the customers; the master
  frame::Table *ZTable1;            // tarvcarihareket, detail of ZQuery1 by carihesapid
  QLineEdit *Edit1;                 // the panel's search box and modes
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;           // the customers
  frame::DBGrid *DBGrid2;           // the current customer's movements
  QPushButton *BitBtn1;             // "&Close"

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tcarihesaphareketleri *carihesaphareketleri;
