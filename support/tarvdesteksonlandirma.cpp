/*
 * Lists every support record of the customer chosen in the customer search, open or closed.
 * records is a detail of the search's list, matched from its id to carihesapid, so the grid
 * follows the current customer. Only Edit, Post, Cancel and Refresh are offered, so records are
 * changed here, not added or deleted.
 */
#include "support/tarvdesteksonlandirma.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

Tdesteksonlandirma::Tdesteksonlandirma(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("desteksonlandirma");
  setWindowTitle("Destek Kaydı Sonlandırma");
  setDialogBorder(1027, 635);

  connection = new Connection(this, "connection");
  createCustomerSearch(connection, Qt::Horizontal, Cariarama::ListKind::Query);

  records = new Table(this, connection, "records");
  records->setTableName("tarvhatalistesi");
  // The search must already exist here, because its list is the master.
  records->setMasterSource(customerSearch->list, "id", "carihesapid");

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(records);
  navigator->setVisibleButtons({NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh});

  recordGrid = new DBGrid(this, "recordGrid");
  recordGrid->setDataSet(records);
  recordGrid->setColumns({
      GridColumn("tarih", "Tarih").align(Qt::AlignHCenter),
      GridColumn("kimsorumlu", "Sorumlu", 150),
      GridColumn("musterinotu", "Müşteri Notu", 300),
      GridColumn("aciklama", "Açıklama", 300),
      GridColumn("durum", "Durum", 0, {"Aktif", "Pasif"}).align(Qt::AlignHCenter).color(QColor(255, 0, 0)),
  });
  recordGrid->setAlternateSilver(true);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(customerSearch, 1);
  lay->addWidget(navigator);
  lay->addWidget(recordGrid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  // Focus starts on the search modes, since a customer is picked before any record.
  focusFirstSearchMode();
}

void Tdesteksonlandirma::FormShow() {
  ApplyConnectionSettings(*connection);
  // The master list is opened before its detail.
  customerSearch->open();
  records->open();
}
