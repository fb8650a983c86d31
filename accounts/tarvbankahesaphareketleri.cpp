/*
 * Shows the provider's bank accounts with the movements of the current account below them, both
 * read-only. The constructor links movements to bankAccounts by id to bankaid and gives each table
 * its own grid. FormShow applies the connection settings, then opens the master before the detail.
 */
#include "accounts/tarvbankahesaphareketleri.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

Tbankahesaphareketleri::Tbankahesaphareketleri(QWidget *parent) : Window(parent) {
  setObjectName("bankahesaphareketleri");
  setWindowTitle("Banka Hesap Hareketleri");
  setDialogBorder(1077, 490);

  connection = new Connection(this, "connection");
  bankAccounts = new Table(this, connection, "bankAccounts");
  bankAccounts->setTableName("tarvbankalar");
  bankAccounts->setReadOnly(true);
  // The movements of the account chosen above, read page by page.
  movements = new Table(this, connection, "movements");
  movements->setTableName("tarvbankahareket");
  // Example: when the current account's id is 7, the lower grid lists the movements whose bankaid
  // is 7, and moving to another row in accountGrid changes that list.
  movements->setMasterSource(bankAccounts, "id", "bankaid");
  movements->setReadOnly(true);

  accountGrid = new DBGrid(this, "accountGrid");
  accountGrid->setDataSet(bankAccounts);
  accountGrid->setColumns({
      GridColumn("bankaadi", "Banka Adı", 180),
      GridColumn("aciklama", "Açıklama", 250),
      GridColumn("hesapno", "Hesap No", 150),
      GridColumn("subeadi", "Şube Adı", 150),
      GridColumn("sondurum", "Bakiye", 120),
  });
  accountGrid->setReadOnly(true);
  accountGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  accountGrid->setAlternateSilver(true);

  movementGrid = new DBGrid(this, "movementGrid");
  movementGrid->setDataSet(movements);
  movementGrid->setColumns({
      GridColumn("aciklama", "Açıklama", 300),
      GridColumn("borcalacak", "Borç/Alacak", 90),
      GridColumn("evrakno", "Evrak No", 120),
      GridColumn("tarih", "Tarih", 90),
      GridColumn("tutar", "Tutar", 120),
  });
  movementGrid->setReadOnly(true);
  movementGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  movementGrid->setAlternateSilver(true);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(accountGrid, 1);
  lay->addWidget(movementGrid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  // Focus starts in the account grid, which drives the list below it.
  accountGrid->setFocus();
}

void Tbankahesaphareketleri::FormShow() {
  ApplyConnectionSettings(*connection);
  // The master opens first so that the detail has a current account to follow.
  bankAccounts->open();
  movements->open();
}
