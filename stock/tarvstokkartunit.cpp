#include "stock/tarvstokkartunit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace frame;

Tstokkart *stokkart = nullptr;

Tstokkart::Tstokkart(QWidget *parent) : Window(parent) {
  stokkart = this;
  setObjectName("stokkart");
  setWindowTitle("Yeni Stok Kartı");
  setDialogBorder(636, 272);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvstokkart");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  Label1 = makeLabel(this, "Label1", "Stok Kart Bilgisi", true);
  Label3 = makeLabel(this, "Label3", "Ürün ID:");
  DBEdit1 = new DBEdit(this, "DBEdit1");
  DBEdit1->bind(ZTable1, "id");
  Label4 = makeLabel(this, "Label4", "Ürün Adı :");
  DBEdit2 = new DBEdit(this, "DBEdit2");
  DBEdit2->setMaxLength(30);
  DBEdit2->bind(ZTable1, "urunadi");
  Label5 = makeLabel(this, "Label5", "Ürün Açıklaması");
  DBEdit3 = new DBEdit(this, "DBEdit3");
  DBEdit3->setMaxLength(20);
  DBEdit3->bind(ZTable1, "aciklama");
  Label6 = makeLabel(this, "Label6", "Ölçü Birimi :");
  DBComboBox1 = new DBComboBox(this, "DBComboBox1");
  DBComboBox1->addItems({"adet", "kilogram", "litre"});
  DBComboBox1->bind(ZTable1, "birim");
  Label7 = makeLabel(this, "Label7", "Barkod :");
  DBEdit4 = new DBEdit(this, "DBEdit4");
  DBEdit4->setMaxLength(30);
  DBEdit4->bind(ZTable1, "barkod");
  Label2 = makeLabel(this, "Label2", "Şu anda Stokta Bulunan", true);
  DBEdit5 = new DBEdit(this, "DBEdit5");
  DBEdit5->bind(ZTable1, "sondurum");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *card = new QFormLayout;
  card->addRow(Label1);
  card->addRow(Label3, DBEdit1);
  card->addRow(Label4, DBEdit2);
  card->addRow(Label5, DBEdit3);
  card->addRow(Label6, DBComboBox1);
  card->addRow(Label7, DBEdit4);
  auto *onHand = new QVBoxLayout;
  onHand->addWidget(Label2);
  onHand->addWidget(DBEdit5);
  onHand->addStretch();
  auto *columns = new QHBoxLayout;
  columns->addLayout(card, 3);
  columns->addSpacing(20);
  columns->addLayout(onHand, 2);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addLayout(columns, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tstokkart::~Tstokkart() { stokkart = nullptr; }

void Tstokkart::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
