/*
 * Starts a subscription. The window keeps one pending new row of tarvaboneler and posts it when
 * the start button is clicked, after setting the picked date. The show step connects, opens the
 * three datasets and begins that pending row. Before each post the row is stamped with the
 * signed-in user, the tariff grid's current tariff and the customer search's current customer.
 * During the write, a vanished customer or tariff refuses it with EStaleRow, and both lists are
 * then read again. Closing the window cancels a row that was never posted.
 */
#include "customers/abonelikbaslatma.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"
#include "frame/rowmatch.h"

using namespace frame;

Tabonelikbaslatmaform::Tabonelikbaslatmaform(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("abonelikbaslatmaform");
  setWindowTitle("Abonelik Başlatma İşlemleri");
  resize(900, 640);

  connection = new Connection(this, "connection");
  newSubscription = new Table(this, connection, "newSubscription");
  newSubscription->setTableName("tarvaboneler");
  // This runs before every post, so the tariff and customer are the ones current when the button
  // is clicked, not when the row was begun.
  newSubscription->beforePost = [this](DataSet &ds) { fillNewSubscription(ds); };
  newSubscription->beforeWrite = [this](DataSet &ds) { requireCustomerAndTariff(ds); };

  createCustomerSearch(connection);

  // All tariffs, as they are stored; read in pages like every table, so no statement of the
  // window reads an unbounded result.
  tariffs = new Table(this, connection, "tariffs");
  tariffs->setTableName("tarvtarife");
  tariffs->setReadOnly(true);

  tariffGrid = new DBGrid(this, "tariffGrid");
  tariffGrid->setDataSet(tariffs);
  tariffGrid->setColumns({
      GridColumn("tarifeno", "No", 60),
      GridColumn("tarifeadi", "Tarife Adı", 150),
      GridColumn("aciklama", "Açıklama", 200),
      GridColumn("fiyat", "Fiyat"),
      GridColumn("downloadlimit", "Download Limit"),
      GridColumn("uploadlimit", "Upload Limit"),
      GridColumn("kotagigabyte", "Kota GB"),
  });
  tariffGrid->setReadOnly(true);
  tariffGrid->setSelectionBehavior(QAbstractItemView::SelectRows);

  startDateLabel = new QLabel("Abonelik Başlangıç Tarihi :", this);
  startDateLabel->setObjectName("startDateLabel");
  startDate = new DateEdit(this, "startDate");
  startDate->setDirectInput(false);

  startButton = makeBitBtn(this, "startButton", BitBtnKind::Custom, "Abonelik Başlat");
  connect(startButton, &QPushButton::clicked, this, [this] { startSubscription(); });
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *dateRow = new QHBoxLayout;
  dateRow->addWidget(startDateLabel);
  dateRow->addWidget(startDate);
  dateRow->addStretch();
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(startButton);
  buttons->addStretch();
  buttons->addWidget(closeButton);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(customerSearch, 3);
  lay->addWidget(tariffGrid, 2);
  lay->addLayout(dateRow);
  lay->addLayout(buttons);
}

void Tabonelikbaslatmaform::FormShow() {
  ApplyConnectionSettings(*connection);
  newSubscription->open();
  customerSearch->open();
  tariffs->open();
  newSubscription->insert();
}

// Gives 0 when the tariff list is closed, empty or has no current row, so in those cases the post
// writes tarifeid 0.
qint64 Tabonelikbaslatmaform::currentTariffId() const {
  if (!tariffs->active() || tariffs->isEmpty() || tariffs->recNo() < 0)
    return 0;
  return tariffs->fieldByName("id").asLargeInt();
}

void Tabonelikbaslatmaform::fillNewSubscription(DataSet &ds) {
  ds.fieldByName("baslatankullanici").setString(tarvglobals::currentuser);
  ds.fieldByName("tarifeid").setInteger(currentTariffId());
  ds.fieldByName("carihesapid").setInteger(customerSearch->currentCustomerId());
}

void Tabonelikbaslatmaform::requireCustomerAndTariff(DataSet &ds) {
  requireCustomer(*connection, ds.fieldByName("carihesapid").asLargeInt(), "abonelik",
                  "Müşteri ve tarife listeleri yeniden okundu.");
  // A subscription whose tariff is gone could never be listed, nor ended.
  const qint64 tariff = ds.fieldByName("tarifeid").asLargeInt();
  // A tarifeid of 0 is not looked up in tarvtarife here.
  if (tariff == 0)
    return;
  const QString gone = QString::fromUtf8(kTariffGone);
  requireRow(*connection, ReadRow{"tarvtarife", "id", tariff, {}}, gone, gone);
}

const char *const Tabonelikbaslatmaform::kTariffGone =
    "Seçili tarife, liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; abonelik kaydedilmedi. "
    "Müşteri ve tarife listeleri yeniden okundu.";

void Tabonelikbaslatmaform::startSubscription() {
  guarded([this] {
    // Only ever a new row: should the show step have stopped before starting one, a stored
    // subscription must not be overwritten.
    if (newSubscription->state() != DataSetState::Insert)
      newSubscription->insert();
    newSubscription->fieldByName("baslangictarihi").setDate(startDate->dateValue());
    try {
      newSubscription->post();
    } catch (const EStaleRow &) {
      // The customer or the tariff shown is gone: the lists show what stands; the new row
      // stays unwritten.
      guarded([this] {
        // The inner guarded reports a failed refresh on its own, so that failure does not replace
        // the rethrown EStaleRow, which the outer guarded reports.
        customerSearch->list->refresh();
        tariffs->refresh();
      });
      throw;
    }
    showMessage("Abonelik kayıt edilmiştir.");
    // Begins the next pending row, so another subscription can be started without reopening the
    // window.
    newSubscription->insert();
  });
}

void Tabonelikbaslatmaform::cancelNewSubscription() {
  // Only a row still in Insert state is cancelled; after a successful start, this is the empty row
  // begun right after the post.
  if (newSubscription->state() == DataSetState::Insert)
    newSubscription->cancel();
}

void Tabonelikbaslatmaform::closeEvent(QCloseEvent *e) {
  // Guarded so that a failing cancel is reported and the close still goes on through the base
  // class.
  guarded([this] { cancelNewSubscription(); });
  CustomerWindow::closeEvent(e);
}
