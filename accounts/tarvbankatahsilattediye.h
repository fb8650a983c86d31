#pragma once
// "Banka Tahsilat/Tediye": books a customer's bank transfer, received from or paid to the
// customer chosen with the customer search, into that customer's current account
// (tarvcarihareket), naming the provider's bank account it went through. The window opens
// on a new, empty transfer.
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

class Tbankatahsilattediye : public frame::Window {
  Q_OBJECT
public:
  explicit Tbankatahsilattediye(QWidget *parent = nullptr);
  ~Tbankatahsilattediye() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;                    // tarvcarihareket: the transfer being entered
  Cariarama *cariarama;
  QLineEdit *Edit1;                         // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZQuery2;                    // the customer list; its current row is the customer
  frame::Table *ZTable3;                    // tarvbankalar, the list of the account lookup
  frame::DBNavigator *DBNavigator1;         // Insert, Post, Cancel
  QLabel *Label1;                           // "Banka Tahsilat / Tediye İşlemleri"
  frame::DateEdit *DateEdit1;               // the transfer's date, bound to nothing
  frame::DBEdit *DBEdit1;                   // evrakno
  frame::DBComboBox *DBComboBox1;           // hareketturu
  frame::DBLookupComboBox *DBLookupComboBox2; // bankaid, showing hesapno
  frame::DBMemo *DBMemo1;                   // aciklama
  frame::DBEdit *DBEdit3;                   // tutar
  QPushButton *BitBtn1;                     // "&Close"

  // Fills the columns nobody types: the date, the customer and the side.
  void ZTable1BeforePost(frame::DataSet &ds);

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tbankatahsilattediye *bankatahsilattediye;
