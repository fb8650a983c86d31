/*
 * Shows the customer search with the read-only movements of the current customer from
 * tarvcarihareket below it. The movements table follows customerSearch->list by id to carihesapid,
 * so the search has to exist before the table is linked. FormShow opens the search before the
 * movements.
 */
#include "accounts/tarvcarihesaphareketleri.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

Tcarihesaphareketleri::Tcarihesaphareketleri(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("carihesaphareketleri");
  setWindowTitle("Cari Hesap Hareketleri");
  setDialogBorder(979, 587);

  connection = new Connection(this, "connection");
  createCustomerSearch(connection);
  customerSearch->customerGrid->setAlternateSilver(true);

  // The movements of the customer chosen above, read page by page.
  movements = new Table(this, connection, "movements");
  movements->setTableName("tarvcarihareket");
  // Example: when the current customer's id is 12, the grid lists the movements whose carihesapid
  // is 12, and choosing another customer changes that list.
  movements->setMasterSource(customerSearch->list, "id", "carihesapid");
  movements->setReadOnly(true);

  movementGrid = new DBGrid(this, "movementGrid");
  movementGrid->setDataSet(movements);
  movementGrid->setColumns({
      GridColumn("tarih", "Tarih", 90),
      GridColumn("hareketturu", "Hareket", 90),
      GridColumn("tutar", "Tutar", 110),
      GridColumn("aciklama", "Açıklama", 250),
      GridColumn("faturano", "Faturano", 110),
      GridColumn("evrakno", "Evrakno", 110),
  });
  movementGrid->setReadOnly(true);
  movementGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  movementGrid->setAlternateSilver(true);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  // The search and the movement grid both take stretch 1, so they share the height equally.
  lay->addWidget(customerSearch, 1);
  lay->addWidget(movementGrid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
}

void Tcarihesaphareketleri::FormShow() {
  ApplyConnectionSettings(*connection);
  customerSearch->open();
  movements->open();
}
