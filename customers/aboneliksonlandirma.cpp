#include "customers/aboneliksonlandirma.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"

using namespace frame;

namespace {

// A customer's subscriptions whose tariff still exists; the customer's id is bound.
const char *const kSubscriptions =
    "SELECT tarvaboneler.id, tarvaboneler.carihesapid, tarvaboneler.tarifeid,  tarvaboneler.baslangictarihi, "
    "tarvaboneler.sonhesapbitis, tarvaboneler.baslatankullanici,  tarvtarife.tarifeadi, tarvtarife.aciklama, "
    "tarvtarife.fiyat  FROM tarvaboneler, tarvtarife  where tarvaboneler.tarifeid=tarvtarife.id and  "
    "tarvaboneler.carihesapid=?";

} // namespace

Taboneliksonlandirmaform::Taboneliksonlandirmaform(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("aboneliksonlandirmaform");
  setWindowTitle("Abonelik Sonlandırma");
  resize(900, 600);

  connection = new Connection(this, "connection");
  createCustomerSearch(connection);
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

  deleteStatement = new Query(this, connection, "deleteStatement");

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
  loadSubscriptions(QVariant()); // no customer chosen yet
  customerSearch->open();
}

void Taboneliksonlandirmaform::loadSubscriptions(const QVariant &customerId) {
  subscriptions->close();
  subscriptions->setSql(QString::fromLatin1(kSubscriptions));
  subscriptions->setParams({customerId});
  subscriptions->open();
}

void Taboneliksonlandirmaform::showCustomerSubscriptions() {
  guarded([this] { loadSubscriptions(customerSearch->currentCustomerId()); });
}

qint64 Taboneliksonlandirmaform::currentSubscriptionId() const {
  if (!subscriptions->active() || subscriptions->isEmpty() || subscriptions->recNo() < 0)
    return 0;
  return subscriptions->fieldByName("id").asLargeInt();
}

void Taboneliksonlandirmaform::endSubscription() {
  guarded([this] {
    if (!askYesNo(windowTitle(), "Müşterinin bu hizmete olan üyeliğini silmek istediğinizden emin misiniz?"))
      return;
    const qint64 id = currentSubscriptionId();
    runOperation([&] {
      runStep(sentenceAlone("Silme işleminde hata oluştu!!!"), [&] {
        deleteStatement->close();
        deleteStatement->setSql("delete from tarvaboneler where id=?");
        deleteStatement->setParams({id});
        deleteStatement->execSql();
        deleteStatement->close();
      });
    });
  });
}
