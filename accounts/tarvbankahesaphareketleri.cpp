#include "accounts/tarvbankahesaphareketleri.h"

#include <QVBoxLayout>

using namespace frame;

Tbankahesaphareketleri *bankahesaphareketleri = nullptr;

Tbankahesaphareketleri::Tbankahesaphareketleri(QWidget *parent) : Window(parent) {
  bankahesaphareketleri = this;
  setObjectName("bankahesaphareketleri");
  setWindowTitle("Banka Hesap Hareketleri");
  setDialogBorder(1077, 490);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvbankalar");
  ZTable1->setReadOnly(true);
  // The movements of the account chosen above, read page by page.
  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvbankahareket");
  ZTable2->setMasterSource(ZTable1, "id", "bankaid");
  ZTable2->setReadOnly(true);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("bankaadi", "Banka Adı", 180),
      GridColumn("aciklama", "Açıklama", 250),
      GridColumn("hesapno", "Hesap No", 150),
      GridColumn("subeadi", "Şube Adı", 150),
      GridColumn("sondurum", "Bakiye", 120),
  });
  DBGrid1->setReadOnly(true);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid1->setAlternateSilver(true);

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable2);
  DBGrid2->setColumns({
      GridColumn("aciklama", "Açıklama", 300),
      GridColumn("borcalacak", "Borç/Alacak", 90),
      GridColumn("evrakno", "Evrak No", 120),
      GridColumn("tarih", "Tarih", 90),
      GridColumn("tutar", "Tutar", 120),
  });
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(DBGrid2, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBGrid1->setFocus();
}

Tbankahesaphareketleri::~Tbankahesaphareketleri() { bankahesaphareketleri = nullptr; }

void Tbankahesaphareketleri::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable2->open();
}
