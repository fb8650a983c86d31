#include "support/tarvyenihatakaydi.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace frame;

Tyenihatakaydi *yenihatakaydi = nullptr;

Tyenihatakaydi::Tyenihatakaydi(QWidget *parent) : Window(parent) {
  yenihatakaydi = this;
  setObjectName("yenihatakaydi");
  setWindowTitle("Yeni Destek Kaydı");
  setDialogBorder(1116, 453);
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvhatalistesi");
  ZTable1->beforePost = [this](DataSet &ds) { ZTable1BeforePost(ds); };

  cariarama = new Cariarama(this, ZConnection1, Qt::Vertical, "ZQuery2", Cariarama::ListKind::Query);
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZQuery2 = cariarama->dataSet();

  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvhataturleri");
  ZTable2->setReadOnly(true);
  ZTable3 = new Table(this, ZConnection1, "ZTable3");
  ZTable3->setTableName("tarvusers");
  ZTable3->setReadOnly(true);

  Label1 = makeLabel(this, "Label1", "Tarih :");
  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDirectInput(false);
  DateEdit1->clearDate(); // nothing picked: a post stamps the day it is made

  Label2 = makeLabel(this, "Label2", "Hata Türü :");
  RxDBLookupCombo1 = new DBLookupComboBox(this, "RxDBLookupCombo1");
  RxDBLookupCombo1->setListSource(ZTable2, "id", "hataturuadi");
  RxDBLookupCombo1->bind(ZTable1, "hataturuid");

  // The login name itself is stored, not a key of tarvusers.
  Label3 = makeLabel(this, "Label3", "Sorumlu :");
  RxDBLookupCombo2 = new DBLookupComboBox(this, "RxDBLookupCombo2");
  RxDBLookupCombo2->setListSource(ZTable3, "username", "username");
  RxDBLookupCombo2->bind(ZTable1, "kimsorumlu");

  Label4 = makeLabel(this, "Label4", "Müşteri Notu :");
  DBMemo2 = new DBMemo(this, "DBMemo2");
  DBMemo2->bind(ZTable1, "musterinotu");
  Label5 = makeLabel(this, "Label5", "Açıklama :");
  DBMemo1 = new DBMemo(this, "DBMemo1");
  DBMemo1->bind(ZTable1, "aciklama");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons(
      {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel});

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *fields = new QGridLayout;
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(DateEdit1, 0, 1);
  fields->addWidget(Label2, 1, 0);
  fields->addWidget(RxDBLookupCombo1, 1, 1);
  fields->addWidget(Label3, 2, 0);
  fields->addWidget(RxDBLookupCombo2, 2, 1);
  fields->setRowStretch(3, 1);
  auto *note = new QVBoxLayout;
  note->addWidget(Label4);
  note->addWidget(DBMemo2, 1);
  auto *description = new QVBoxLayout;
  description->addWidget(Label5);
  description->addWidget(DBMemo1, 1);
  auto *lower = new QHBoxLayout;
  lower->addLayout(fields, 1);
  lower->addLayout(note, 1);
  lower->addLayout(description, 1);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(cariarama, 3);
  lay->addLayout(lower, 2);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tyenihatakaydi::~Tyenihatakaydi() { yenihatakaydi = nullptr; }

void Tyenihatakaydi::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  cariarama->open();
  ZTable2->open();
  ZTable3->open();
  ZTable1->insert();
}

void Tyenihatakaydi::ZTable1BeforePost(DataSet &ds) {
  ds.fieldByName("tarih").setDate(DateEdit1->dateValue());
  ds.fieldByName("carihesapid").setInteger(cariarama->currentCustomerId());
  ds.fieldByName("durum").setString("Aktif");
}

void Tyenihatakaydi::FormClose() {
  ZTable1->close();
  ZQuery2->close();
  ZTable2->close();
  ZTable3->close();
  ZConnection1->disconnect();
}

void Tyenihatakaydi::closeEvent(QCloseEvent *e) {
  guarded([this] { FormClose(); });
  Window::closeEvent(e);
}
