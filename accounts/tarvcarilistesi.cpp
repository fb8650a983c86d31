/*
 * Turns the customer search into an editable customer list: a query-backed list with tarvcustomers
 * as its update table, a grid of nine columns with cell selection, and a navigator that moves,
 * edits, deletes and posts. FormShow applies the connection settings and opens the search.
 */
#include "accounts/tarvcarilistesi.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

Tcarilistesi::Tcarilistesi(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("carilistesi");
  setWindowTitle("Cari Listesi");
  setDialogBorder(1380, 650);

  connection = new Connection(this, "connection");
  createCustomerSearch(connection, Qt::Horizontal, Cariarama::ListKind::Query);
  // The list comes from a query (ListKind::Query), and the navigator's Edit, Post and Delete act
  // on it.
  customerSearch->list->setUpdateTable("tarvcustomers");
  // The panel's grid, editable in this window, with the columns of the list.
  DBGrid *grid = customerSearch->customerGrid;
  grid->setColumns({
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
  grid->setReadOnly(false);
  // The selection is SelectItems rather than the SelectRows of the read-only grids, because this
  // grid is edited one cell at a time.
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setAlternateSilver(true);

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(customerSearch->list);
  // Insert is not among the buttons, so this window can edit and delete customers but cannot add
  // them.
  navigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                   NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel,
                                   NavButton::Refresh});

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(customerSearch, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  navigator->setFocus();
}

void Tcarilistesi::FormShow() {
  ApplyConnectionSettings(*connection);
  customerSearch->open();
}
