#include "accounts/tarvcarihesaphareketleri.h"

#include <QVBoxLayout>

using namespace frame;

Tcarihesaphareketleri *carihesaphareketleri = nullptr;

Tcarihesaphareketleri::Tcarihesaphareketleri(QWidget *parent) : Window(parent) {
  carihesaphareketleri = this;
  setObjectName("carihesaphareketleri");
  setWindowTitle("Cari Hesap Hareketleri");
  setDialogBorder(979, 587);

  ZConnection1 = new Connection(this, "ZConnection1");
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZQuery1");
  ZQuery1 = cariarama->list;
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  DBGrid1->setAlternateSilver(true);

  // The movements of the customer chosen above, read page by page.
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvcarihareket");
  ZTable1->setMasterSource(ZQuery1, "id", "carihesapid");
  ZTable1->setReadOnly(true);

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable1);
  DBGrid2->setColumns({
      GridColumn("tarih", "Tarih", 90),
      GridColumn("hareketturu", "Hareket", 90),
      GridColumn("tutar", "Tutar", 110),
      GridColumn("aciklama", "Açıklama", 250),
      GridColumn("faturano", "Faturano", 110),
      GridColumn("evrakno", "Evrakno", 110),
  });
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 1);
  lay->addWidget(DBGrid2, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
}

Tcarihesaphareketleri::~Tcarihesaphareketleri() { carihesaphareketleri = nullptr; }

void Tcarihesaphareketleri::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  cariarama->open();
  ZTable1->open();
}
