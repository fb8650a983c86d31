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

  frame::Connection *connection;
  frame::Table *customers;          // tarvcustomers
  frame::DBNavigator *navigator;
  QLabel *headingLabel;             // "Müşteri ve Satıcı Bilgileri"
  QLabel *serviceNumberLabel;       // "Hizmet No :"
  frame::DBText *serviceNumber;     // id
  QLabel *customerTypeLabel;        // "Cari Türü : "
  frame::DBComboBox *customerType;  // musteritipi
  QLabel *firstNameLabel, *surnameLabel, *companyTitleLabel, *addressLabel;
  QLabel *identityNumberLabel, *taxOfficeLabel, *taxNumberLabel, *phoneLabel, *emailLabel;
  frame::DBEdit *firstName;         // adi
  frame::DBEdit *surname;           // soyadi
  frame::DBEdit *companyTitle;      // unvani
  frame::DBMemo *address;           // adres
  frame::DBEdit *identityNumber;    // tcno
  frame::DBEdit *taxOffice;         // vergidairesi
  frame::DBEdit *taxNumber;         // verginumarasi
  frame::DBEdit *phone;             // telefon
  frame::DBEdit *email;             // eposta
  QPushButton *closeButton;         // "&Close"

protected:
  void FormShow() override;

private:
  // The steps that build the window, in the order Tab walks what they create.
  void createHeading();    // "Müşteri ve Satıcı Bilgileri" and the service number, in red
  void createCardFields(); // the customer's type and the boxes bound to tarvcustomers' columns
  void layOut();
};
