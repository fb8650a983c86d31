#include "accounts/tarvbankatahsilattediye.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "accounts/hareketgirisi.h"

using namespace frame;

Tbankatahsilattediye *bankatahsilattediye = nullptr;

Tbankatahsilattediye::Tbankatahsilattediye(QWidget *parent) : Window(parent) {
  bankatahsilattediye = this;
  setObjectName("bankatahsilattediye");
  setWindowTitle("Banka Tahsilat/Tediye");
  setDialogBorder(925, 537);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvcarihareket");
  ZTable1->beforePost = [this](DataSet &ds) { ZTable1BeforePost(ds); };

  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZQuery2");
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZQuery2 = cariarama->list;

  // Every account, read when the window opens; kept in their own window.
  ZTable3 = new Table(this, ZConnection1, "ZTable3");
  ZTable3->setTableName("tarvbankalar");
  ZTable3->setReadOnly(true);

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::Insert, NavButton::Post, NavButton::Cancel});

  Label1 = new QLabel("Banka Tahsilat / Tediye İşlemleri", this);
  Label1->setObjectName("Label1");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);

  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDirectInput(false);
  DateEdit1->clearDate(); // nothing picked: a post stamps the day it is made

  DBEdit1 = new DBEdit(this, "DBEdit1");
  DBEdit1->setMaxLength(20);
  DBEdit1->bind(ZTable1, "evrakno");

  DBComboBox1 = new DBComboBox(this, "DBComboBox1");
  DBComboBox1->addItems({"BTahsilat", "BTediye"});
  DBComboBox1->bind(ZTable1, "hareketturu");

  DBLookupComboBox2 = new DBLookupComboBox(this, "DBLookupComboBox2");
  DBLookupComboBox2->setListSource(ZTable3, "id", "hesapno");
  DBLookupComboBox2->bind(ZTable1, "bankaid");

  DBMemo1 = new DBMemo(this, "DBMemo1");
  DBMemo1->bind(ZTable1, "aciklama");

  DBEdit3 = new DBEdit(this, "DBEdit3");
  DBEdit3->bind(ZTable1, "tutar");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  hareketgirisi::enableWhileRowShown(ZTable1, {DBEdit1, DBComboBox1, DBLookupComboBox2, DBMemo1, DBEdit3});

  auto *entry = new QGridLayout;
  entry->addWidget(new QLabel("Tarih: ", this), 0, 0);
  entry->addWidget(DateEdit1, 0, 1);
  entry->addWidget(new QLabel("Evrak No: ", this), 0, 2);
  entry->addWidget(DBEdit1, 0, 3);
  entry->addWidget(new QLabel("Tahsilat/Tediye: ", this), 1, 0);
  entry->addWidget(DBComboBox1, 1, 1);
  entry->addWidget(new QLabel("Banka Hesap:", this), 1, 2);
  entry->addWidget(DBLookupComboBox2, 1, 3);
  entry->addWidget(new QLabel("Açıklama: ", this), 2, 0, Qt::AlignTop);
  entry->addWidget(DBMemo1, 2, 1);
  entry->addWidget(new QLabel("Tutar: ", this), 2, 2, Qt::AlignTop);
  entry->addWidget(DBEdit3, 2, 3, Qt::AlignTop);
  entry->setColumnStretch(1, 1);
  entry->setColumnStretch(3, 1);
  DBMemo1->setMaximumHeight(60);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(Label1);
  lay->addLayout(entry);
  lay->addWidget(cariarama, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tbankatahsilattediye::~Tbankatahsilattediye() { bankatahsilattediye = nullptr; }

void Tbankatahsilattediye::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  cariarama->open();
  ZTable3->open();
  ZTable1->insert();
}

void Tbankatahsilattediye::ZTable1BeforePost(DataSet &ds) {
  ds.fieldByName("tarih").setDate(DateEdit1->dateValue());
  ds.fieldByName("carihesapid").setInteger(cariarama->currentCustomerId());
  ds.fieldByName("borcalacak").setString(hareketgirisi::sideOf(ds.fieldByName("hareketturu").asString(), "BTahsilat"));
}
