#pragma once
// "Yeni Cari Kartı": the customer card, which enters a new customer into tarvcustomers.
#include <QLabel>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tyenimusteri : public frame::Window {
  Q_OBJECT
public:
  explicit Tyenimusteri(QWidget *parent = nullptr);
  ~Tyenimusteri() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;
  frame::DBNavigator *DBNavigator1;
  QLabel *Label1;               // "Müşteri ve Satıcı Bilgileri"
  QLabel *Label2;               // "Hizmet No :"
  frame::DBText *DBText1;       // id
  QLabel *Label3;               // "Cari Türü : "
  frame::DBComboBox *DBComboBox1; // musteritipi
  QLabel *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
  frame::DBEdit *DBEdit1;       // adi
  frame::DBEdit *DBEdit2;       // soyadi
  frame::DBEdit *DBEdit3;       // unvani
  frame::DBMemo *DBMemo1;       // adres
  frame::DBEdit *DBEdit4;       // tcno
  frame::DBEdit *DBEdit5;       // vergidairesi
  frame::DBEdit *DBEdit6;       // verginumarasi
  frame::DBEdit *DBEdit7;       // telefon
  frame::DBEdit *DBEdit8;       // eposta
  QPushButton *BitBtn1;         // "&Close"

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tyenimusteri *yenimusteri;
