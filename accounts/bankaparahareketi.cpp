/*
 * Builds one entry window for a row of tarvbankahareket from a BankaParaHareketiDesign. The
 * constructor creates the connection, the movement table and the read-only account list, binds the
 * data controls to the movement table and lays them out. FormShow applies the connection settings,
 * opens both tables and, when the design asks, starts a new row. Before each post,
 * ZTable1BeforePost writes the date from DateEdit1 and the design's side and kind into the row, so
 * those three columns come from the window and not from typing.
 */
#include "accounts/bankaparahareketi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "accounts/hareketgirisi.h"

using namespace frame;

BankaParaHareketiForm::BankaParaHareketiForm(QWidget *parent, const BankaParaHareketiDesign &design)
    : Window(parent), design_(design) {
  setObjectName(design.objectName);
  setWindowTitle(QString::fromUtf8(design.caption));
  setDialogBorder(design.width, design.height);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvbankahareket");
  // The hook runs on every post, whether the row was started with Insert or opened with Edit.
  ZTable1->beforePost = [this](DataSet &ds) { ZTable1BeforePost(ds); };

  // Every account, read when the window opens; kept in their own window.
  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvbankalar");
  ZTable2->setReadOnly(true);

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons(design.buttons);

  DBLookupComboBox1 = new DBLookupComboBox(this, "DBLookupComboBox1");
  DBLookupComboBox1->setListSource(ZTable2, "id", "hesapno");
  // The combo lists the hesapno of each ZTable2 row but writes that row's id into bankaid.
  DBLookupComboBox1->bind(ZTable1, "bankaid");

  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDirectInput(false);
  DateEdit1->clearDate(); // nothing picked: a post stamps the day it is made

  DBEdit2 = new DBEdit(this, "DBEdit2");
  DBEdit2->setMaxLength(20);
  DBEdit2->bind(ZTable1, "evrakno");

  DBEdit3 = new DBEdit(this, "DBEdit3");
  DBEdit3->bind(ZTable1, "tutar");

  DBMemo1 = new DBMemo(this, "DBMemo1");
  DBMemo1->bind(ZTable1, "aciklama");

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  // DateEdit1 is left out because it is bound to nothing, so it stays usable while no row is
  // shown.
  hareketgirisi::enableWhileRowShown(ZTable1, {DBLookupComboBox1, DBEdit2, DBEdit3, DBMemo1});

  auto *left = new QFormLayout;
  left->addRow("Banka hesap", DBLookupComboBox1);
  left->addRow("Tarih", DateEdit1);
  left->addRow("Evrak no:", DBEdit2);
  left->addRow("Tutar", DBEdit3);
  auto *right = new QVBoxLayout;
  right->addWidget(new QLabel("Açıklama", this));
  right->addWidget(DBMemo1, 1);
  auto *entry = new QHBoxLayout;
  entry->addLayout(left, 1);
  entry->addLayout(right, 1);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addLayout(entry, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

void BankaParaHareketiForm::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable2->open();
  if (design_.startsOnNewRow)
    ZTable1->insert();
}

void BankaParaHareketiForm::ZTable1BeforePost(DataSet &ds) {
  ds.fieldByName("tarih").setDate(DateEdit1->dateValue());
  ds.fieldByName("borcalacak").setString(design_.borcalacak);
  ds.fieldByName("hareketturu").setString(design_.hareketturu);
}
