/*
 * Ends customer subscriptions. Clicking a customer in the search grid runs a parameterised query
 * again, listing that customer's subscriptions joined with their tariffs. The end button asks a
 * yes/no question and then deletes the selected row, naming it by its id and the column values
 * shown. The result of the delete (deleted, already gone or changed meanwhile) decides which
 * message follows a refresh of the list. The show step connects, opens the list empty and then
 * opens the customer search.
 */
#include "customers/aboneliksonlandirma.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"
#include "frame/rowmatch.h"

using namespace frame;

namespace {

// A customer's subscriptions whose tariff still exists; the customer's id is bound.
const char *const kSubscriptions =
    "SELECT tarvaboneler.id, tarvaboneler.carihesapid, tarvaboneler.tarifeid,  tarvaboneler.baslangictarihi, "
    "tarvaboneler.sonhesapbitis, tarvaboneler.baslatankullanici,  tarvtarife.tarifeadi, tarvtarife.aciklama, "
    "tarvtarife.fiyat  FROM tarvaboneler, tarvtarife  where tarvaboneler.tarifeid=tarvtarife.id and  "
    "tarvaboneler.carihesapid=?";

} // namespace

const char *const Taboneliksonlandirmaform::kNoSubscription =
    "Listede sonlandırılacak bir abonelik yok: önce müşteriyi seçin. Hiçbir kayıt silinmedi.";
const char *const Taboneliksonlandirmaform::kAlreadyEnded =
    "Bu abonelik başka bir kullanıcı tarafından zaten sonlandırılmış (silinmiş); hiçbir kayıt silinmedi. "
    "Abonelik listesi yeniden okundu.";
const char *const Taboneliksonlandirmaform::kChangedMeanwhile =
    "Bu abonelik, liste okunduktan sonra başka bir kullanıcı tarafından değiştirilmiş; silinmedi. Abonelik "
    "listesi yeniden okundu: aboneliği denetleyip gerekirse yeniden sonlandırın.";

Taboneliksonlandirmaform::Taboneliksonlandirmaform(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("aboneliksonlandirmaform");
  setWindowTitle("Abonelik Sonlandırma");
  resize(900, 600);

  connection = new Connection(this, "connection");
  createCustomerSearch(connection);
  // Only a click on a customer row reloads the list; a search alone leaves the previous customer's
  // subscriptions on show.
  connect(customerSearch->customerGrid, &DBGrid::cellClicked, this, [this] { showCustomerSubscriptions(); });

  subscriptions = new ReadOnlyQuery(this, connection, "subscriptions");
  subscriptionGrid = new DBGrid(this, "subscriptionGrid");
  subscriptionGrid->setDataSet(subscriptions);
  subscriptionGrid->setColumns({
      GridColumn("tarifeadi", "Türü", 150),
      GridColumn("fiyat", "Fiyat"),
      GridColumn("baslangictarihi", "Başlangıç"),
      GridColumn("sonhesapbitis", "Son Fatura Dönemi"),
      GridColumn("aciklama", "Açıklama", 200),
      GridColumn("baslatankullanici", "Kullanıcı"),
  });
  subscriptionGrid->setReadOnly(true);
  subscriptionGrid->setSelectionBehavior(QAbstractItemView::SelectRows);

  endButton = makeBitBtn(this, "endButton", BitBtnKind::Custom, "Abonelik Sonladır");
  connect(endButton, &QPushButton::clicked, this, [this] { endSubscription(); });
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(endButton);
  buttons->addStretch();
  buttons->addWidget(closeButton);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(customerSearch, 3);
  lay->addWidget(subscriptionGrid, 2);
  lay->addLayout(buttons);
}

void Taboneliksonlandirmaform::FormShow() {
  ApplyConnectionSettings(*connection);
  // A null parameter makes carihesapid=? match no row, so the grid starts empty.
  loadSubscriptions(QVariant()); // no customer chosen yet
  customerSearch->open();
}

void Taboneliksonlandirmaform::loadSubscriptions(const QVariant &customerId) {
  // The query is closed before its statement and parameter change, because the same query is
  // reused for every customer.
  subscriptions->close();
  subscriptions->setSql(QString::fromLatin1(kSubscriptions));
  subscriptions->setParams({customerId});
  subscriptions->open();
}

void Taboneliksonlandirmaform::showCustomerSubscriptions() {
  // Wrapped in guarded so that a database error from the reload does not escape the click handler.
  guarded([this] { loadSubscriptions(customerSearch->currentCustomerId()); });
}

qint64 Taboneliksonlandirmaform::currentSubscriptionId() const {
  // Gives 0 when nothing is listed, which endSubscription treats as nothing to end.
  if (!subscriptions->active() || subscriptions->isEmpty() || subscriptions->recNo() < 0)
    return 0;
  return subscriptions->fieldByName("id").asLargeInt();
}

ReadRow Taboneliksonlandirmaform::currentSubscription() const {
  // The subscription as the list shows it: its id and every column of its row.
  return ReadRow::ofCurrentRow(*subscriptions, "tarvaboneler",
                               {"carihesapid", "tarifeid", "baslangictarihi", "sonhesapbitis", "baslatankullanici"});
}

void Taboneliksonlandirmaform::endSubscription() {
  guarded([this] {
    // The question comes first: on No, nothing is checked or changed.
    if (!askYesNo(windowTitle(), "Müşterinin bu hizmete olan üyeliğini silmek istediğinizden emin misiniz?"))
      return;
    if (currentSubscriptionId() == 0) {
      showMessage(kNoSubscription);
      return;
    }
    const ReadRow subscription = currentSubscription();
    // Stays AsRead unless deleteRow runs and reports something else; with AsRead, no extra message
    // follows the refresh.
    RowState state = RowState::AsRead;
    // The row is named by its id and the values the list shows: a subscription another operator
    // deleted meanwhile, or whose row no longer holds what is shown, is not deleted.
    if (!runOperation([&] {
          // When runOperation gives false, the method returns at once, with no refresh and no
          // message; the step's error text goes through sentenceAlone.
          runStep(sentenceAlone("Silme işleminde hata oluştu!!!"), [&] { state = deleteRow(*connection, subscription); });
        }))
      return;
    // The list is read again: it shows what stands, the deleted row gone.
    subscriptions->refresh();
    // Gone and Changed both mean that nothing was deleted. Each has its own text, shown after the
    // refresh so the list already reflects the rows as they stand.
    if (state == RowState::Gone)
      showMessage(kAlreadyEnded);
    else if (state == RowState::Changed)
      showMessage(kChangedMeanwhile);
  });
}
