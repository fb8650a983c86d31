#pragma once
// "Erişim Sonlandırma": ends a customer's Internet access account — its rows on the RADIUS
// server that holds it, then its local row in tarvradiususers.
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/window.h"

class Terisimsonladirma : public frame::Window {
  Q_OBJECT
public:
  explicit Terisimsonladirma(QWidget *parent = nullptr);
  ~Terisimsonladirma() override;

  frame::Connection *ZConnection1;
  frame::Connection *ZConnection2;
  Cariarama *cariarama;
  QLineEdit *Edit1;                // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZQuery1;   // the customer list of the search panel
  frame::Table *ZTable1;   // the current customer's access accounts
  frame::Query *ZQuery2;
  frame::DBGrid *DBGrid2;
  QPushButton *BitBtn1;
  QPushButton *BitBtn4;

  void BitBtn1Click();
  // Removes the selected account, step by step.
  void erisimsil();

protected:
  void FormShow() override;
};

extern Terisimsonladirma *erisimsonladirma;
