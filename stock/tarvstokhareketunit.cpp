/*
 * Links three tables on one connection: the read-only stock cards, the movements of the selected
 * card through urunid, and the read-only customer whose id is the selected movement's
 * kimekimdenid. FormShow opens them in that order, each after its master. Before each movement is
 * written, requireShownCard passes a new movement to requireStockCard, together with the id it got
 * from the selected card and the name shown for that card.
 */
#include "stock/tarvstokhareketunit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/rowmatch.h"
#include "stock/tarvstokkartunit.h"

using namespace frame;

Tstokhareketleri::Tstokhareketleri(QWidget *parent) : Window(parent) {
  setObjectName("stokhareketleri");
  setWindowTitle("Stok Hareketleri");
  setDialogBorder(1069, 596);

  connection = new Connection(this, "connection");
  cards = new Table(this, connection, "cards");
  cards->setTableName("tarvstokkart");
  cards->setReadOnly(true);
  movements = new Table(this, connection, "movements");
  movements->setTableName("tarvstokhareket");
  movements->setMasterSource(cards, "id", "urunid");
  movements->beforeWrite = [this](DataSet &ds) { requireShownCard(ds); };
  counterparty = new Table(this, connection, "counterparty");
  counterparty->setTableName("tarvcustomers");
  counterparty->setReadOnly(true);
  // This link runs the other way from the one above: counterparty shows the customers whose id
  // equals the selected movement's kimekimdenid.
  counterparty->setMasterSource(movements, "kimekimdenid", "id");

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(movements);

  cardGrid = new DBGrid(this, "cardGrid");
  cardGrid->setDataSet(cards);
  cardGrid->setColumns({
      GridColumn("urunadi", "Ürün Adı"),
      GridColumn("aciklama", "Açıklama"),
      GridColumn("birim", "Birim"),
      GridColumn("sondurum", "Son Durum"),
  });
  cardGrid->setReadOnly(true);
  cardGrid->setAlternateSilver(true);

  movementGrid = new DBGrid(this, "movementGrid");
  movementGrid->setDataSet(movements);
  movementGrid->setColumns({
      GridColumn("tarih", "Tarih"),
      GridColumn("gelengiden", "Gelen / Giden", 100),
      GridColumn("aciklama", "Açıklama"),
      GridColumn("miktar", "Miktar"),
  });
  movementGrid->setAlternateSilver(true);

  counterpartyGrid = new DBGrid(this, "counterpartyGrid");
  counterpartyGrid->setDataSet(counterparty);
  counterpartyGrid->setColumns({
      GridColumn("unvani", "Ünvanı", 200),
      GridColumn("adi", "Adı", 140),
      GridColumn("soyadi", "Soyadı", 140),
  });
  counterpartyGrid->setReadOnly(true);
  counterpartyGrid->setAlternateSilver(true);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lower = new QHBoxLayout;
  lower->addWidget(movementGrid, 1);
  lower->addWidget(counterpartyGrid, 1);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(cardGrid, 1);
  lay->addLayout(lower, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  navigator->setFocus();
}

void Tstokhareketleri::FormShow() {
  ApplyConnectionSettings(*connection);
  cards->open();
  movements->open();
  counterparty->open();
}

void Tstokhareketleri::requireShownCard(DataSet &ds) {
  // A new movement is the shown card's; one already written belongs to the card it names.
  if (ds.state() != DataSetState::Insert || cards->isEmpty() || cards->recNo() < 0)
    return;
  // The arguments are the new row's urunid, the shown card's urunadi, the kind of record named in
  // the refusal, and advice to cancel the movement and reopen the window to see the current cards.
  requireStockCard(*connection, ds.fieldByName("urunid").value(), cards->fieldByName("urunadi").value(),
                   "stok hareketi",
                   "Hareketi iptal edip pencereyi yeniden açarak güncel stok kartlarını görebilirsiniz.");
}
