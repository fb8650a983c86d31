#include "customers/musteriyetkilisitanimlama.h"

#include <QVBoxLayout>

using namespace frame;

Tmusteriyetkilisitanimlama *musteriyetkilisitanimlama = nullptr;

namespace {

const QStringList kAuthorityLevels = {"Tüm Yetkiler",   "Ödeme-Genel",   "Teknik-Genel",   "Teknik-Domain",
                                      "Teknik-Hosting", "Teknik-Sunucu", "Teknik-VPS-VDS", "Destek-Genel"};


} // namespace

Tmusteriyetkilisitanimlama::Tmusteriyetkilisitanimlama(QWidget *parent) : Window(parent) {
  musteriyetkilisitanimlama = this;
  setObjectName("musteriyetkilisitanimlama");
  setWindowTitle("Müşteri Yetkilisi Tanımla");
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  resize(900, 600);

  ZConnection1 = new Connection(this, "ZConnection1");
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZReadOnlyQuery1");
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZReadOnlyQuery1 = cariarama->list;

  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvmusteriyetkili");
  ZTable1->setMasterSource(ZReadOnlyQuery1, "id", "carihesapid");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable1);
  DBGrid2->setColumns({
      GridColumn("yetkisi", "Yetki Seviyesi", 140, kAuthorityLevels),
      GridColumn("adi", "Adı", 150),
      GridColumn("soyadi", "Soyadı", 150),
      GridColumn("tcno", "T.C.No", 120),
      GridColumn("telefon", "Telefon", 120),
  });

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 1);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid2, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
}

Tmusteriyetkilisitanimlama::~Tmusteriyetkilisitanimlama() { musteriyetkilisitanimlama = nullptr; }

void Tmusteriyetkilisitanimlama::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  cariarama->open();
  ZTable1->open();
}
