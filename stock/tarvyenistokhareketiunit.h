#pragma once
// "Yeni Stok Hareketi": enters stock movements in ("Gelen") and out ("Giden"), the customer
// chosen with the customer search being the counterparty. Before every post the movement
// gets the picked date and the chosen customer. The card's quantity on hand is not changed.
#include <QLabel>
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tyenistokhareketi : public frame::Window {
  Q_OBJECT
public:
  explicit Tyenistokhareketi(QWidget *parent = nullptr);
  ~Tyenistokhareketi() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;            // tarvstokhareket: the movement being entered
  frame::Table *ZTable2;            // tarvstokkart, list of the product combo
  Cariarama *cariarama;
  QLineEdit *Edit1;                 // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZQuery2;            // the customer list
  frame::DBNavigator *DBNavigator1;
  QLabel *Label1;                   // "Ürün :"
  frame::DBLookupComboBox *DBLookupComboBox1;
  QLabel *Label2;                   // "İşlem Tarihi"
  frame::DateEdit *DateEdit1;
  QLabel *Label3;                   // "Gelen/Giden :"
  frame::DBComboBox *DBComboBox1;
  QLabel *Label4;                   // "Açıklama :"
  frame::DBMemo *DBMemo1;
  QLabel *Label5;                   // "Miktar :"
  frame::DBEdit *DBEdit1;
  QPushButton *BitBtn1;

  void ZTable1BeforePost(frame::DataSet &ds);

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tyenistokhareketi *yenistokhareketi;
