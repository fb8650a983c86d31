#include "support/tarvaktifdesteklistesi.h"

#include <QVBoxLayout>

using namespace frame;

Taktifdesteklistesi *aktifdesteklistesi = nullptr;

namespace {

const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

} // namespace

Taktifdesteklistesi::Taktifdesteklistesi(QWidget *parent) : Window(parent) {
  aktifdesteklistesi = this;
  setObjectName("aktifdesteklistesi");
  setWindowTitle("Aktif Desktek Listesi");
  setDialogBorder(1204, 567);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZQuery1 = new Table(this, ZConnection1, "ZQuery1");
  ZQuery1->setTableName("tarvhatalistesi");
  ZQuery1->setFilter("durum = ?", {QStringLiteral("Aktif")});

  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvcustomers");
  ZTable1->setMasterSource(ZQuery1, "carihesapid", "id");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZQuery1);
  DBNavigator1->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                   NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel,
                                   NavButton::Refresh});

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZQuery1);
  DBGrid1->setColumns({
      GridColumn("durum", "Durum", 0, {"Aktif", "Pasif"}).color(kRed),
      GridColumn("aciklama", "Açıklama", 400),
      GridColumn("musterinotu", "Müşteri Notu", 400),
      GridColumn("kimsorumlu", "Sorumlu"),
  });
  DBGrid1->setAlternateSilver(true);

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable1);
  DBGrid2->setColumns({
      GridColumn("unvani", "unvani", 200),
      GridColumn("adi", "adi", 200).color(kSilver),
      GridColumn("soyadi", "soyadi", 200),
      GridColumn("telefon", "telefon", 100).color(kSilver),
      GridColumn("eposta", "eposta", 200),
      GridColumn("adres", "adres", 250).color(kSilver),
  });
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->setFixedHeight(60);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(DBGrid2);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Taktifdesteklistesi::~Taktifdesteklistesi() { aktifdesteklistesi = nullptr; }

void Taktifdesteklistesi::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZQuery1->open();
}
