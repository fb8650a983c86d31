/*
 * Shows the open support records with their customer. openRecords reads tarvhatalistesi rows whose
 * durum is "Aktif". customer is its detail: the current record's carihesapid is matched to
 * tarvcustomers.id. The record grid edits durum through a two-choice list, while the customer grid
 * below is read-only.
 */
#include "support/tarvaktifdesteklistesi.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

namespace {

// kRed marks the Durum column, and kSilver shades alternate columns of the customer grid.
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

} // namespace

Taktifdesteklistesi::Taktifdesteklistesi(QWidget *parent) : Window(parent) {
  setObjectName("aktifdesteklistesi");
  setWindowTitle("Aktif Desktek Listesi");
  setDialogBorder(1204, 567);

  connection = new Connection(this, "connection");
  openRecords = new Table(this, connection, "openRecords");
  openRecords->setTableName("tarvhatalistesi");
  // The value is passed as a bound parameter, and the filter holds only when rows are read, not
  // when a row is posted.
  openRecords->setFilter("durum = ?", {QStringLiteral("Aktif")});

  customer = new Table(this, connection, "customer");
  customer->setTableName("tarvcustomers");
  // Each move in openRecords re-reads customer for the record's carihesapid.
  customer->setMasterSource(openRecords, "carihesapid", "id");

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(openRecords);
  // There is no Insert button, so this list only closes, edits or deletes existing records.
  navigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel,
                                NavButton::Refresh});

  recordGrid = new DBGrid(this, "recordGrid");
  recordGrid->setDataSet(openRecords);
  recordGrid->setColumns({
      GridColumn("durum", "Durum", 0, {"Aktif", "Pasif"}).color(kRed),
      GridColumn("aciklama", "Açıklama", 400),
      GridColumn("musterinotu", "Müşteri Notu", 400),
      GridColumn("kimsorumlu", "Sorumlu"),
  });
  recordGrid->setAlternateSilver(true);

  customerGrid = new DBGrid(this, "customerGrid");
  customerGrid->setDataSet(customer);
  customerGrid->setColumns({
      GridColumn("unvani", "unvani", 200),
      GridColumn("adi", "adi", 200).color(kSilver),
      GridColumn("soyadi", "soyadi", 200),
      GridColumn("telefon", "telefon", 100).color(kSilver),
      GridColumn("eposta", "eposta", 200),
      GridColumn("adres", "adres", 250).color(kSilver),
  });
  // The customer grid only shows the record's customer; changes are made elsewhere.
  customerGrid->setReadOnly(true);
  customerGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // A fixed height keeps the record grid taking all spare height.
  customerGrid->setFixedHeight(60);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(recordGrid, 1);
  lay->addWidget(customerGrid);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  navigator->setFocus();
}

void Taktifdesteklistesi::FormShow() {
  ApplyConnectionSettings(*connection);
  customer->open();
  openRecords->open();
}
