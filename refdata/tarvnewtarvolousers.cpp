#include "refdata/tarvnewtarvolousers.h"

#include <QStyle>

#include "core/tarvglobals.h"
#include "core/operatorpassword.h"
#include "frame/dialogs.h"

using namespace frame;

Tyenitarvolouser::Tyenitarvolouser(QWidget *parent) : Window(parent) {
  setObjectName("yenitarvolouser");
  setWindowTitle("Yeni Kullanıcı Oluştur");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(390, 189);

  connection = new Connection(this, "connection");
  insertStatement = new Query(this, connection, "insertStatement");

  fullNameLabel = new QLabel("Adı Soyadı :", this);
  fullNameLabel->setObjectName("fullNameLabel");
  fullNameLabel->setGeometry(24, 24, 110, 23);
  fullNameEdit = new QLineEdit(this);
  fullNameEdit->setObjectName("fullNameEdit");
  fullNameEdit->setGeometry(140, 22, 220, 25);

  userNameLabel = new QLabel("Kullanıcı Adı :", this);
  userNameLabel->setObjectName("userNameLabel");
  userNameLabel->setGeometry(24, 58, 110, 23);
  userNameEdit = new QLineEdit(this);
  userNameEdit->setObjectName("userNameEdit");
  userNameEdit->setGeometry(140, 56, 220, 25);

  passwordLabel = new QLabel("Şifresi", this);
  passwordLabel->setObjectName("passwordLabel");
  passwordLabel->setGeometry(24, 92, 110, 23);
  passwordEdit = new QLineEdit(this);
  passwordEdit->setObjectName("passwordEdit");
  passwordEdit->setGeometry(140, 90, 220, 25);
  passwordEdit->setEchoMode(QLineEdit::Password);
  passwordEdit->setStyleSheet("lineedit-password-character: 42"); // "*"

  saveButton = makeBitBtn(this, "saveButton", BitBtnKind::Custom, "Save");
  saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  saveButton->setGeometry(140, 136, 100, 30);
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);
  closeButton->setGeometry(260, 136, 100, 30);

  // Save comes first in the tab order, then the three boxes.
  setTabOrder(saveButton, fullNameEdit);
  setTabOrder(fullNameEdit, userNameEdit);
  setTabOrder(userNameEdit, passwordEdit);
  setTabOrder(passwordEdit, closeButton);

  connect(saveButton, &QPushButton::clicked, this, [this] { guarded([this] { createUser(); }); });

  fullNameEdit->setFocus();
}

void Tyenitarvolouser::FormShow() { ApplyConnectionSettings(*connection); }

void Tyenitarvolouser::createUser() {
  // An operator needs a name to log in with and a password; nothing is written without both.
  if (userNameEdit->text().trimmed().isEmpty()) {
    showMessage("Kullanıcı adı alanı boş olmaz!");
    return;
  }
  if (passwordEdit->text().isEmpty()) {
    showMessage("Şifre alanı boş olmaz!");
    return;
  }
  insertStatement->close();
  insertStatement->setSql("insert into tarvusers (username, password, fullname) values (?, ?, ?)");
  // The texts go to the server as typed, the password only in its hashed form.
  insertStatement->setParams({userNameEdit->text(), core::password::hash(passwordEdit->text()), fullNameEdit->text()});
  insertStatement->execSql();
  showMessage("Kullanıcı oluşturulmuştur.");
}
