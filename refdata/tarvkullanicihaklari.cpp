#include "refdata/tarvkullanicihaklari.h"

using namespace frame;

Tuserrights *userrights = nullptr;

Tuserrights::Tuserrights(QWidget *parent) : Window(parent) {
  userrights = this;
  setObjectName("userrights");
  setWindowTitle("Kullanıcı Hakları");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(503, 283);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvusers");

  // Only the rights of existing users are edited here: no Insert, no Delete, no Refresh.
  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                   NavButton::Edit, NavButton::Post, NavButton::Cancel});
  DBNavigator1->setGeometry(0, 0, 503, 28);

  Label8 = new QLabel("Kullanıcı adı: ", this);
  Label8->setObjectName("Label8");
  QFont bold = Label8->font();
  bold.setBold(true);
  Label8->setFont(bold);
  Label8->setGeometry(24, 46, 110, 24);

  DBText1 = new DBText(this, "DBText1");
  DBText1->bind(ZTable1, "username");
  QFont big = DBText1->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.4 : 13);
  DBText1->setFont(big);
  QPalette red = DBText1->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  DBText1->setPalette(red);
  DBText1->setGeometry(136, 42, 340, 30);

  struct Right {
    QLabel *&label;
    const char *labelName;
    const char *caption;
    DBComboBox *&box;
    const char *boxName;
    const char *field;
  };
  const Right rights[8] = {
      {Label1, "Label1", "Ayarlar (admin)", DBComboBox1, "DBComboBox1", "ayarlar"},
      {Label2, "Label2", "Cari Hesaplar", DBComboBox2, "DBComboBox2", "cari"},
      {Label3, "Label3", "Kasa", DBComboBox3, "DBComboBox3", "kasa"},
      {Label4, "Label4", "Stok", DBComboBox4, "DBComboBox4", "stok"},
      {Label5, "Label5", "Bankalar", DBComboBox5, "DBComboBox5", "banka"},
      {Label6, "Label6", "Faturalar", DBComboBox6, "DBComboBox6", "fatura"},
      {Label7, "Label7", "Sorun Takip", DBComboBox7, "DBComboBox7", "sorun"},
      {Label9, "Label9", "Erisim", DBComboBox8, "DBComboBox8", "erisim"},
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
    r.box->bind(ZTable1, r.field);
    r.box->setGeometry(x + 124, y, 80, 26);
  }

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);
  BitBtn1->setGeometry(390, 240, 100, 30);

  DBNavigator1->setFocus();
}

Tuserrights::~Tuserrights() { userrights = nullptr; }

void Tuserrights::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
