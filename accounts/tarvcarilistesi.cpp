#include "accounts/tarvcarilistesi.h"

#include <QVBoxLayout>

using namespace frame;

Tcarilistesi *carilistesi = nullptr;

Tcarilistesi::Tcarilistesi(QWidget *parent) : Window(parent) {
  carilistesi = this;
  setObjectName("carilistesi");
  setWindowTitle("Cari Listesi");
  setDialogBorder(1380, 650);

  ZConnection1 = new Connection(this, "ZConnection1");
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZQuery1", Cariarama::ListKind::Query);
  ZQuery1 = cariarama->list;
  ZQuery1->setUpdateTable("tarvcustomers");
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;

  DBGrid1 = cariarama->DBGrid1;
  DBGrid1->setColumns({
      GridColumn("adi", "Adı", 140),
      GridColumn("soyadi", "Soyadı", 140),
      GridColumn("tcno", "T.C No.", 120),
      GridColumn("unvani", "Ünvanı", 200),
      GridColumn("vergidairesi", "Vergi Dairesi", 130),
      GridColumn("verginumarasi", "Vergi Numarası", 120),
      GridColumn("musteritipi", "Müşteri Tipi", 110, {"Bireysel", "Kurumsal"}),
      GridColumn("telefon", "Telefon", 120),
      GridColumn("eposta", "E-Posta", 200),
  });
  DBGrid1->setReadOnly(false);
  DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  DBGrid1->setAlternateSilver(true);

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZQuery1);
  DBNavigator1->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                   NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel,
                                   NavButton::Refresh});

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(cariarama, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tcarilistesi::~Tcarilistesi() { carilistesi = nullptr; }

void Tcarilistesi::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  cariarama->open();
}
