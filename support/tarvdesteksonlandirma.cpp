#include "support/tarvdesteksonlandirma.h"

#include <QRadioButton>
#include <QVBoxLayout>

using namespace frame;

Tdesteksonlandirma *desteksonlandirma = nullptr;

Tdesteksonlandirma::Tdesteksonlandirma(QWidget *parent) : Window(parent) {
  desteksonlandirma = this;
  setObjectName("desteksonlandirma");
  setWindowTitle("Destek Kaydı Sonlandırma");
  setDialogBorder(1027, 635);

  ZConnection1 = new Connection(this, "ZConnection1");
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZQuery1", Cariarama::ListKind::Query);
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZQuery1 = cariarama->dataSet();

  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvhatalistesi");
  ZTable1->setMasterSource(ZQuery1, "id", "carihesapid");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh});

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable1);
  DBGrid2->setColumns({
      GridColumn("tarih", "Tarih").align(Qt::AlignHCenter),
      GridColumn("kimsorumlu", "Sorumlu", 150),
      GridColumn("musterinotu", "Müşteri Notu", 300),
      GridColumn("aciklama", "Açıklama", 300),
      GridColumn("durum", "Durum", 0, {"Aktif", "Pasif"}).align(Qt::AlignHCenter).color(QColor(255, 0, 0)),
  });
  DBGrid2->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 1);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid2, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  if (QRadioButton *first = RadioGroup1->button(0))
    first->setFocus();
}

Tdesteksonlandirma::~Tdesteksonlandirma() { desteksonlandirma = nullptr; }

void Tdesteksonlandirma::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  cariarama->open();
  ZTable1->open();
}
