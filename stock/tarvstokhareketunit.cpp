#include "stock/tarvstokhareketunit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace frame;

Tstokhareketleri *stokhareketleri = nullptr;

Tstokhareketleri::Tstokhareketleri(QWidget *parent) : Window(parent) {
  stokhareketleri = this;
  setObjectName("stokhareketleri");
  setWindowTitle("Stok Hareketleri");
  setDialogBorder(1069, 596);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvstokkart");
  ZTable1->setReadOnly(true);
  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvstokhareket");
  ZTable2->setMasterSource(ZTable1, "id", "urunid");
  ZTable3 = new Table(this, ZConnection1, "ZTable3");
  ZTable3->setTableName("tarvcustomers");
  ZTable3->setReadOnly(true);
  ZTable3->setMasterSource(ZTable2, "kimekimdenid", "id");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable2);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("urunadi", "Ürün Adı"),
      GridColumn("aciklama", "Açıklama"),
      GridColumn("birim", "Birim"),
      GridColumn("sondurum", "Son Durum"),
  });
  DBGrid1->setReadOnly(true);
  DBGrid1->setAlternateSilver(true);

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable2);
  DBGrid2->setColumns({
      GridColumn("tarih", "Tarih"),
      GridColumn("gelengiden", "Gelen / Giden", 100),
      GridColumn("aciklama", "Açıklama"),
      GridColumn("miktar", "Miktar"),
  });
  DBGrid2->setAlternateSilver(true);

  DBGrid3 = new DBGrid(this, "DBGrid3");
  DBGrid3->setDataSet(ZTable3);
  DBGrid3->setColumns({
      GridColumn("unvani", "Ünvanı", 200),
      GridColumn("adi", "Adı", 140),
      GridColumn("soyadi", "Soyadı", 140),
  });
  DBGrid3->setReadOnly(true);
  DBGrid3->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lower = new QHBoxLayout;
  lower->addWidget(DBGrid2, 1);
  lower->addWidget(DBGrid3, 1);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addLayout(lower, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tstokhareketleri::~Tstokhareketleri() { stokhareketleri = nullptr; }

void Tstokhareketleri::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable2->open();
  ZTable3->open();
}
