#pragma once
// "Cari Hesap Tahsilat Tediye İşlemleri": books a cash receipt from, or a payment to, the
// customer chosen with the customer search into that customer's current account
// (tarvcarihareket). The window opens on a new, empty movement.
#include <QLabel>
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tcaritahsilattediye : public frame::Window {
  Q_OBJECT
public:
  explicit Tcaritahsilattediye(QWidget *parent = nullptr);
  ~Tcaritahsilattediye() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;            // tarvcarihareket: the movement being entered
  Cariarama *cariarama;
  QLineEdit *Edit1;                 // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZQuery2;            // the customer list; its current row is the customer
  frame::DBNavigator *DBNavigator1; // Insert, Post, Cancel
  QLabel *Label1;                   // "Tahsilat / Tediye İşlemleri"
  frame::DateEdit *DateEdit1;       // the movement's date, bound to nothing
  frame::DBComboBox *DBComboBox1;   // hareketturu
  frame::DBEdit *DBEdit1;           // evrakno
  frame::DBMemo *DBMemo1;           // aciklama
  frame::DBEdit *DBEdit3;           // tutar
  QPushButton *BitBtn1;             // "&Close"

  // Fills the columns nobody types: the customer, the date and the side.
  void ZTable1BeforePost(frame::DataSet &ds);

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tcaritahsilattediye *caritahsilattediye;
