#pragma once
// "Yeni Kullanıcı Oluştur": creates an operator from a full name, a login name and a password.
// The password is stored hashed (core/operatorpassword.h); the rights take the table's defaults.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/window.h"

class Tyenitarvolouser : public frame::Window {
  Q_OBJECT
public:
  explicit Tyenitarvolouser(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Query *insertStatement;  // the insert of the new row into tarvusers
  QLabel *fullNameLabel;
  QLabel *userNameLabel;
  QLabel *passwordLabel;
  QLineEdit *fullNameEdit;
  QLineEdit *userNameEdit;  // the login name
  QLineEdit *passwordEdit;  // masked
  QPushButton *saveButton;
  QPushButton *closeButton;

  // Save: creates the operator from the three boxes.
  void createUser();

protected:
  void FormShow() override;
};
