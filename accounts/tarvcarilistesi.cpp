#include "accounts/tarvcarilistesi.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

Tcarilistesi::Tcarilistesi(QWidget *parent) : Window(parent) {
  setObjectName("carilistesi");
  setWindowTitle("Cari Listesi");
  setDialogBorder(1380, 650);

  connection = new Connection(this, "connection");
  cariarama = new Cariarama(this, connection, Qt::Horizontal, "customers", Cariarama::ListKind::Query);
  customers = cariarama->list;
  customers->setUpdateTable("tarvcustomers");
  searchText = cariarama->searchBox;
  searchModes = cariarama->searchModes;

  customerGrid = cariarama->customerGrid;
  customerGrid->setColumns({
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
  customerGrid->setReadOnly(false);
  customerGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
  customerGrid->setAlternateSilver(true);

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(customers);
  navigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                   NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel,
                                   NavButton::Refresh});

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(cariarama, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  navigator->setFocus();
}

void Tcarilistesi::FormShow() {
  ApplyConnectionSettings(*connection);
  cariarama->open();
}
