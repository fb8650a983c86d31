#include "stock/tarvyenistokhareketiunit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace frame;

Tyenistokhareketi *yenistokhareketi = nullptr;

Tyenistokhareketi::Tyenistokhareketi(QWidget *parent) : Window(parent) {
  yenistokhareketi = this;
  setObjectName("yenistokhareketi");
  setWindowTitle("Yeni Stok Hareketi");
  setDialogBorder(940, 485);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvstokhareket");
  ZTable1->beforePost = [this](DataSet &ds) { ZTable1BeforePost(ds); };
  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvstokkart");
  ZTable2->setReadOnly(true);

  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZQuery2", Cariarama::ListKind::Query);
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZQuery2 = cariarama->dataSet();

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons(
      {NavButton::Insert, NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh});

  Label1 = makeLabel(this, "Label1", "Ürün :");
  DBLookupComboBox1 = new DBLookupComboBox(this, "DBLookupComboBox1");
  DBLookupComboBox1->setSorted(true);
  DBLookupComboBox1->setListSource(ZTable2, "id", "urunadi");
  DBLookupComboBox1->bind(ZTable1, "urunid");

  Label2 = makeLabel(this, "Label2", "İşlem Tarihi");
  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDirectInput(false);
  DateEdit1->clearDate(); // nothing picked: a post stamps the day it is made

  Label3 = makeLabel(this, "Label3", "Gelen/Giden :");
  DBComboBox1 = new DBComboBox(this, "DBComboBox1");
  DBComboBox1->addItems({"Gelen", "Giden"});
  DBComboBox1->bind(ZTable1, "gelengiden");

  Label4 = makeLabel(this, "Label4", "Açıklama :");
  DBMemo1 = new DBMemo(this, "DBMemo1");
  DBMemo1->bind(ZTable1, "aciklama");

  Label5 = makeLabel(this, "Label5", "Miktar :");
  DBEdit1 = new DBEdit(this, "DBEdit1");
  DBEdit1->bind(ZTable1, "miktar");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *fields = new QGridLayout;
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(DBLookupComboBox1, 0, 1);
  fields->addWidget(Label2, 1, 0);
  fields->addWidget(DateEdit1, 1, 1);
  fields->addWidget(Label3, 2, 0);
  fields->addWidget(DBComboBox1, 2, 1);
  fields->addWidget(Label5, 3, 0);
  fields->addWidget(DBEdit1, 3, 1);
  fields->setRowStretch(4, 1);
  auto *description = new QVBoxLayout;
  description->addWidget(Label4);
  description->addWidget(DBMemo1, 1);
  auto *upper = new QHBoxLayout;
  upper->addLayout(fields, 1);
  upper->addLayout(description, 2);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addLayout(upper, 1);
  lay->addWidget(cariarama, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tyenistokhareketi::~Tyenistokhareketi() { yenistokhareketi = nullptr; }

void Tyenistokhareketi::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable2->open();
  cariarama->open();
}

void Tyenistokhareketi::ZTable1BeforePost(DataSet &ds) {
  ds.fieldByName("tarih").setDate(DateEdit1->dateValue());
  ds.fieldByName("kimekimdenid").setInteger(cariarama->currentCustomerId());
}
