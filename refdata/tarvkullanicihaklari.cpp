#include "refdata/tarvkullanicihaklari.h"

#include "core/tarvglobals.h"

using namespace frame;

Tuserrights::Tuserrights(QWidget *parent) : Window(parent) {
  setObjectName("userrights");
  setWindowTitle("Kullanıcı Hakları");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(503, 283);

  connection = new Connection(this, "connection");
  users = new Table(this, connection, "users");
  users->setTableName("tarvusers");
  // The rights are written for the operator read, and only while that row still has the name
  // shown: an operator deleted and created again under that name is another row, and one renamed
  // meanwhile is no longer the one shown; either is refused, nothing written.
  users->setIdentityFields({"username"});

  // Only the rights of existing users are edited here: no Insert, no Delete, no Refresh.
  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(users);
  navigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Edit,
                                NavButton::Post, NavButton::Cancel});
  navigator->setGeometry(0, 0, 503, 28);

  userNameLabel = new QLabel("Kullanıcı adı: ", this);
  userNameLabel->setObjectName("userNameLabel");
  QFont bold = userNameLabel->font();
  bold.setBold(true);
  userNameLabel->setFont(bold);
  userNameLabel->setGeometry(24, 46, 110, 24);

  userNameText = new DBText(this, "userNameText");
  userNameText->bind(users, "username");
  QFont big = userNameText->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.4 : 13);
  userNameText->setFont(big);
  QPalette red = userNameText->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  userNameText->setPalette(red);
  userNameText->setGeometry(136, 42, 340, 30);

  struct Right {
    QLabel *&label;
    const char *labelName;
    const char *caption;
    DBComboBox *&box;
    const char *boxName;
    const char *field;
  };
  const Right rights[8] = {
      {settingsLabel, "settingsLabel", "Ayarlar (admin)", settingsRightBox, "settingsRightBox", "ayarlar"},
      {customersLabel, "customersLabel", "Cari Hesaplar", customersRightBox, "customersRightBox", "cari"},
      {cashLabel, "cashLabel", "Kasa", cashRightBox, "cashRightBox", "kasa"},
      {stockLabel, "stockLabel", "Stok", stockRightBox, "stockRightBox", "stok"},
      {banksLabel, "banksLabel", "Bankalar", banksRightBox, "banksRightBox", "banka"},
      {invoicesLabel, "invoicesLabel", "Faturalar", invoicesRightBox, "invoicesRightBox", "fatura"},
      {supportLabel, "supportLabel", "Sorun Takip", supportRightBox, "supportRightBox", "sorun"},
      {accessLabel, "accessLabel", "Erisim", accessRightBox, "accessRightBox", "erisim"},
  };
  for (int i = 0; i < 8; ++i) {
    const Right &r = rights[i];
    const int x = i < 4 ? 24 : 264;
    const int y = 92 + (i % 4) * 36;
    r.label = new QLabel(QString::fromUtf8(r.caption), this);
    r.label->setObjectName(r.labelName);
    r.label->setGeometry(x, y + 2, 120, 23);
    r.box = new DBComboBox(this, r.boxName);
    r.box->addItems({"Y", "N"});
    r.box->setMaxLength(1);
    r.box->bind(users, r.field);
    r.box->setGeometry(x + 124, y, 80, 26);
  }

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);
  closeButton->setGeometry(390, 240, 100, 30);

  navigator->setFocus();
}

void Tuserrights::FormShow() {
  ApplyConnectionSettings(*connection);
  users->open();
}
