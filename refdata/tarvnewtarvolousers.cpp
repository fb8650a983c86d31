#include "refdata/tarvnewtarvolousers.h"

#include <QStyle>

#include "core/operatorpassword.h"
#include "frame/dialogs.h"

using namespace frame;

Tyenitarvolouser *yenitarvolouser = nullptr;

Tyenitarvolouser::Tyenitarvolouser(QWidget *parent) : Window(parent) {
  yenitarvolouser = this;
  setObjectName("yenitarvolouser");
  setWindowTitle("Yeni Kullanıcı Oluştur");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(390, 189);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZQuery1 = new Query(this, ZConnection1, "ZQuery1");

  Label1 = new QLabel("Adı Soyadı :", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(24, 24, 110, 23);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(140, 22, 220, 25);

  Label2 = new QLabel("Kullanıcı Adı :", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(24, 58, 110, 23);
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit2->setGeometry(140, 56, 220, 25);

  Label3 = new QLabel("Şifresi", this);
  Label3->setObjectName("Label3");
  Label3->setGeometry(24, 92, 110, 23);
  Edit3 = new QLineEdit(this);
  Edit3->setObjectName("Edit3");
  Edit3->setGeometry(140, 90, 220, 25);
  Edit3->setEchoMode(QLineEdit::Password);
  Edit3->setStyleSheet("lineedit-password-character: 42"); // "*"

  BitBtn3 = makeBitBtn(this, "BitBtn3", BitBtnKind::Custom, "Save");
  BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  BitBtn3->setGeometry(140, 136, 100, 30);
  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);
  BitBtn1->setGeometry(260, 136, 100, 30);

  // Save comes first in the tab order, then the three boxes.
  setTabOrder(BitBtn3, Edit1);
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);
  setTabOrder(Edit3, BitBtn1);

  connect(BitBtn3, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn3Click(); }); });

  Edit1->setFocus();
}

Tyenitarvolouser::~Tyenitarvolouser() { yenitarvolouser = nullptr; }

void Tyenitarvolouser::FormShow() { ApplyConnectionSettings(*ZConnection1); }

void Tyenitarvolouser::BitBtn3Click() {
  // An operator needs a name to log in with and a password; nothing is written without both.
  if (Edit2->text().trimmed().isEmpty()) {
    showMessage("Kullanıcı adı alanı boş olmaz!");
    return;
  }
  if (Edit3->text().isEmpty()) {
    showMessage("Şifre alanı boş olmaz!");
    return;
  }
  ZQuery1->close();
  ZQuery1->setSql("insert into tarvusers (username, password, fullname) values (?, ?, ?)");
  // The texts go to the server as typed, the password only in its hashed form.
  ZQuery1->setParams({Edit2->text(), app::password::hash(Edit3->text()), Edit1->text()});
  ZQuery1->execSql();
  showMessage("Kullanıcı oluşturulmuştur.");
}
