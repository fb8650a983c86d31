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
  ~Tyenitarvolouser() override;

  frame::Connection *ZConnection1;
  frame::Query *ZQuery1;
  QLabel *Label1;
  QLabel *Label2;
  QLabel *Label3;
  QLineEdit *Edit1;   // full name
  QLineEdit *Edit2;   // login name
  QLineEdit *Edit3;   // password, masked
  QPushButton *BitBtn3;
  QPushButton *BitBtn1;

  void BitBtn3Click();

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tyenitarvolouser *yenitarvolouser;
