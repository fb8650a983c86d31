#include "customers/aboneliksonlandirma.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/dialogs.h"

using namespace frame;

Taboneliksonlandirmaform *aboneliksonlandirmaform = nullptr;

namespace {

// A customer's subscriptions whose tariff still exists; the customer's id is bound.
const char *const kSubscriptions =
    "SELECT tarvaboneler.id, tarvaboneler.carihesapid, tarvaboneler.tarifeid,  tarvaboneler.baslangictarihi, "
    "tarvaboneler.sonhesapbitis, tarvaboneler.baslatankullanici,  tarvtarife.tarifeadi, tarvtarife.aciklama, "
    "tarvtarife.fiyat  FROM tarvaboneler, tarvtarife  where tarvaboneler.tarifeid=tarvtarife.id and  "
    "tarvaboneler.carihesapid=?";


} // namespace

Taboneliksonlandirmaform::Taboneliksonlandirmaform(QWidget *parent) : Window(parent) {
  aboneliksonlandirmaform = this;
  setObjectName("aboneliksonlandirmaform");
  setWindowTitle("Abonelik Sonlandırma");
  resize(900, 600);

  ZConnection1 = new Connection(this, "ZConnection1");
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZReadOnlyQuery2");
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZReadOnlyQuery2 = cariarama->list;
  connect(DBGrid1, &DBGrid::cellClicked, this, [this] { DBGrid1CellClick(); });

  ZReadOnlyQuery1 = new ReadOnlyQuery(this, ZConnection1, "ZReadOnlyQuery1");
  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZReadOnlyQuery1);
  DBGrid2->setColumns({
      GridColumn("tarifeadi", "Türü", 150),
      GridColumn("fiyat", "Fiyat"),
      GridColumn("baslangictarihi", "Başlangıç"),
      GridColumn("sonhesapbitis", "Son Fatura Dönemi"),
      GridColumn("aciklama", "Açıklama", 200),
      GridColumn("baslatankullanici", "Kullanıcı"),
  });
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);

  ZQuery1 = new Query(this, ZConnection1, "ZQuery1");

  BitBtn2 = makeBitBtn(this, "BitBtn2", BitBtnKind::Custom, "Abonelik Sonladır");
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn2);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 3);
  lay->addWidget(DBGrid2, 2);
  lay->addLayout(buttons);
}

Taboneliksonlandirmaform::~Taboneliksonlandirmaform() { aboneliksonlandirmaform = nullptr; }

void Taboneliksonlandirmaform::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  loadSubscriptions(QVariant()); // no customer chosen yet
  cariarama->open();
}

void Taboneliksonlandirmaform::loadSubscriptions(const QVariant &customerId) {
  ZReadOnlyQuery1->close();
  ZReadOnlyQuery1->setSql(QString::fromLatin1(kSubscriptions));
  ZReadOnlyQuery1->setParams({customerId});
  ZReadOnlyQuery1->open();
}

void Taboneliksonlandirmaform::DBGrid1CellClick() {
  guarded([this] { loadSubscriptions(cariarama->currentCustomerId()); });
}

qint64 Taboneliksonlandirmaform::currentSubscriptionId() const {
  if (!ZReadOnlyQuery1->active() || ZReadOnlyQuery1->isEmpty() || ZReadOnlyQuery1->recNo() < 0)
    return 0;
  return ZReadOnlyQuery1->fieldByName("id").asLargeInt();
}

void Taboneliksonlandirmaform::BitBtn2Click() {
  guarded([this] {
    if (!askYesNo(windowTitle(), "Müşterinin bu hizmete olan üyeliğini silmek istediğinizden emin misiniz?"))
      return;
    const qint64 id = currentSubscriptionId();
    try {
      ZQuery1->close();
      ZQuery1->setSql("delete from tarvaboneler where id=?");
      ZQuery1->setParams({id});
      ZQuery1->execSql();
      ZQuery1->close();
    } catch (...) {
      showMessage("Silme işleminde hata oluştu!!!");
    }
  });
}
