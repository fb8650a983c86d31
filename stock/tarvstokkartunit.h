#pragma once
// "Yeni Stok Kartı": the stock cards, one at a time, paged with the navigator. The card's id is
// typed by the operator; a card posted without one gets the next free id from the database.
#include <QLabel>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tstokkart : public frame::Window {
  Q_OBJECT
public:
  explicit Tstokkart(QWidget *parent = nullptr);
  ~Tstokkart() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;   // tarvstokkart
  frame::DBNavigator *DBNavigator1;
  QLabel *Label1;          // "Stok Kart Bilgisi"
  QLabel *Label3;          // "Ürün ID:"
  frame::DBEdit *DBEdit1;  // id
  QLabel *Label4;          // "Ürün Adı :"
  frame::DBEdit *DBEdit2;  // urunadi
  QLabel *Label5;          // "Ürün Açıklaması"
  frame::DBEdit *DBEdit3;  // aciklama
  QLabel *Label6;          // "Ölçü Birimi :"
  frame::DBComboBox *DBComboBox1; // birim
  QLabel *Label7;          // "Barkod :"
  frame::DBEdit *DBEdit4;  // barkod
  QLabel *Label2;          // "Şu anda Stokta Bulunan"
  frame::DBEdit *DBEdit5;  // sondurum
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tstokkart *stokkart;
