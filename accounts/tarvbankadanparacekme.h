#pragma once
// "Bankadan Para Çekme": books a withdrawal from one of the provider's bank accounts (tarvbankahareket).
// Every post stamps the row as a withdrawal ("BTediye", side "alacak"), also a stored row opened
// with Edit, whatever it was before.
// The window opens on a new, empty withdrawal.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tbankadanparacekme : public frame::Window {
  Q_OBJECT
public:
  explicit Tbankadanparacekme(QWidget *parent = nullptr);
  ~Tbankadanparacekme() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;                    // tarvbankahareket: deposits and withdrawals alike
  frame::Table *ZTable2;                    // tarvbankalar, the list of the account lookup
  frame::DBNavigator *DBNavigator1;         // Insert, Delete, Edit, Post, Cancel
  frame::DBLookupComboBox *DBLookupComboBox1; // bankaid, showing hesapno
  frame::DateEdit *DateEdit1;               // the movement's date, bound to nothing
  frame::DBEdit *DBEdit2;                   // evrakno
  frame::DBEdit *DBEdit3;                   // tutar
  frame::DBMemo *DBMemo1;                   // aciklama
  QPushButton *BitBtn1;                     // "&Close"

  // Fills the columns nobody types: the date, the side and the kind.
  void ZTable1BeforePost(frame::DataSet &ds);

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tbankadanparacekme *bankadanparacekme;
