#include "accounts/tarvtahsilattediye.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "accounts/hareketgirisi.h"

using namespace frame;

Tcaritahsilattediye *caritahsilattediye = nullptr;

Tcaritahsilattediye::Tcaritahsilattediye(QWidget *parent) : Window(parent) {
  caritahsilattediye = this;
  setObjectName("caritahsilattediye");
  setWindowTitle("Cari Hesap Tahsilat Tediye İşlemleri");
  setDialogBorder(928, 563);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvcarihareket");
  ZTable1->beforePost = [this](DataSet &ds) { ZTable1BeforePost(ds); };

  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZQuery2");
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZQuery2 = cariarama->list;

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::Insert, NavButton::Post, NavButton::Cancel});

  Label1 = new QLabel("Tahsilat / Tediye İşlemleri", this);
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

  DBEdit3 = new DBEdit(this, "DBEdit3");
  DBEdit3->bind(ZTable1, "tutar");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  hareketgirisi::enableWhileRowShown(ZTable1, {DBComboBox1, DBEdit1, DBMemo1, DBEdit3});

  auto *entry = new QGridLayout;
  entry->addWidget(new QLabel("Tarih: ", this), 0, 0);
  entry->addWidget(DateEdit1, 0, 1);
  entry->addWidget(new QLabel("Makbuz Türü: ", this), 1, 0);
  entry->addWidget(DBComboBox1, 1, 1);
  entry->addWidget(new QLabel("Evrak No: ", this), 2, 0);
  entry->addWidget(DBEdit1, 2, 1);
  entry->addWidget(new QLabel("Açıklama: ", this), 0, 2, Qt::AlignTop);
  entry->addWidget(DBMemo1, 0, 3, 2, 1);
  entry->addWidget(new QLabel("Tutar: ", this), 2, 2);
  entry->addWidget(DBEdit3, 2, 3);
  entry->setColumnStretch(1, 1);
  entry->setColumnStretch(3, 2);
  DBMemo1->setMaximumHeight(60);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(Label1);
  lay->addLayout(entry);
  lay->addWidget(cariarama, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tcaritahsilattediye::~Tcaritahsilattediye() { caritahsilattediye = nullptr; }

void Tcaritahsilattediye::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  cariarama->open();
  ZTable1->insert();
}

void Tcaritahsilattediye::ZTable1BeforePost(DataSet &ds) {
  ds.fieldByName("carihesapid").setInteger(cariarama->currentCustomerId());
  ds.fieldByName("tarih").setDate(DateEdit1->dateValue());
  ds.fieldByName("borcalacak").setString(hareketgirisi::sideOf(ds.fieldByName("hareketturu").asString(), "Tahsilat"));
}
