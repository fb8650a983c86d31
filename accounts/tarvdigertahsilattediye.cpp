#include "accounts/tarvdigertahsilattediye.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "accounts/hareketgirisi.h"

using namespace frame;

Tdigertahsilattediye *digertahsilattediye = nullptr;

Tdigertahsilattediye::Tdigertahsilattediye(QWidget *parent) : Window(parent) {
  digertahsilattediye = this;
  setObjectName("digertahsilattediye");
  setWindowTitle("Diğer Tahsilat Tediye İşlemleri");
  setDialogBorder(427, 359);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvkasahareket");
  ZTable1->beforePost = [this](DataSet &ds) { ZTable1BeforePost(ds); };

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::Insert, NavButton::Post, NavButton::Cancel});

  Label1 = new QLabel("Cari İlişkisi Olmayan Tahsilat / Tediye İşlemleri", this);
  Label1->setObjectName("Label1");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);

  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDirectInput(false);
  DateEdit1->clearDate(); // nothing picked: a post stamps the day it is made

  DBComboBox1 = new DBComboBox(this, "DBComboBox1");
  DBComboBox1->addItems({"Tahsilat", "Tediye"});
  DBComboBox1->bind(ZTable1, "hareketturu");

  DBEdit1 = new DBEdit(this, "DBEdit1");
  DBEdit1->setMaxLength(20);
  DBEdit1->bind(ZTable1, "evrakno");

  DBMemo1 = new DBMemo(this, "DBMemo1");
  DBMemo1->bind(ZTable1, "aciklama");

  DBEdit2 = new DBEdit(this, "DBEdit2");
  DBEdit2->bind(ZTable1, "tutar");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  hareketgirisi::enableWhileRowShown(ZTable1, {DBComboBox1, DBEdit1, DBMemo1, DBEdit2});

  auto *form = new QFormLayout;
  form->addRow("Tarih: ", DateEdit1);
  form->addRow("Hareket Türü: ", DBComboBox1);
  form->addRow("Evrak No: ", DBEdit1);
  form->addRow("Açıklama: ", DBMemo1);
  form->addRow("Tutar: ", DBEdit2);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(Label1);
  lay->addLayout(form, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tdigertahsilattediye::~Tdigertahsilattediye() { digertahsilattediye = nullptr; }

void Tdigertahsilattediye::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable1->insert();
}

void Tdigertahsilattediye::ZTable1BeforePost(DataSet &ds) {
  ds.fieldByName("tarih").setDate(DateEdit1->dateValue());
  ds.fieldByName("borcalacak").setString(hareketgirisi::sideOf(ds.fieldByName("hareketturu").asString(), "Tahsilat"));
}
