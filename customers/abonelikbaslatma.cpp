#include "customers/abonelikbaslatma.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dialogs.h"

using namespace frame;

Tabonelikbaslatmaform *abonelikbaslatmaform = nullptr;

Tabonelikbaslatmaform::Tabonelikbaslatmaform(QWidget *parent) : Window(parent) {
  abonelikbaslatmaform = this;
  setObjectName("abonelikbaslatmaform");
  setWindowTitle("Abonelik Başlatma İşlemleri");
  resize(900, 640);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvaboneler");
  ZTable1->beforePost = [this](DataSet &ds) { ZTable1BeforePost(ds); };

  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZReadOnlyQuery2");
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZReadOnlyQuery2 = cariarama->list;

  // All tariffs, as they are stored; read in pages like every table, so no statement of the
  // window reads an unbounded result.
  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvtarife");
  ZTable2->setReadOnly(true);

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable2);
  DBGrid2->setColumns({
      GridColumn("tarifeno", "No", 60),
      GridColumn("tarifeadi", "Tarife Adı", 150),
      GridColumn("aciklama", "Açıklama", 200),
      GridColumn("fiyat", "Fiyat"),
      GridColumn("downloadlimit", "Download Limit"),
      GridColumn("uploadlimit", "Upload Limit"),
      GridColumn("kotagigabyte", "Kota GB"),
  });
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);

  Label1 = new QLabel("Abonelik Başlangıç Tarihi :", this);
  Label1->setObjectName("Label1");
  DateEdit1 = new DateEdit(this, "DateEdit1");
  DateEdit1->setDirectInput(false);

  BitBtn2 = makeBitBtn(this, "BitBtn2", BitBtnKind::Custom, "Abonelik Başlat");
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *dateRow = new QHBoxLayout;
  dateRow->addWidget(Label1);
  dateRow->addWidget(DateEdit1);
  dateRow->addStretch();
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn2);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 3);
  lay->addWidget(DBGrid2, 2);
  lay->addLayout(dateRow);
  lay->addLayout(buttons);
}

Tabonelikbaslatmaform::~Tabonelikbaslatmaform() { abonelikbaslatmaform = nullptr; }

void Tabonelikbaslatmaform::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  cariarama->open();
  ZTable2->open();
  ZTable1->insert();
}

qint64 Tabonelikbaslatmaform::currentTariffId() const {
  if (!ZTable2->active() || ZTable2->isEmpty() || ZTable2->recNo() < 0)
    return 0;
  return ZTable2->fieldByName("id").asLargeInt();
}

void Tabonelikbaslatmaform::ZTable1BeforePost(DataSet &ds) {
  ds.fieldByName("baslatankullanici").setString(tarvglobals::currentuser);
  ds.fieldByName("tarifeid").setInteger(currentTariffId());
  ds.fieldByName("carihesapid").setInteger(cariarama->currentCustomerId());
}

void Tabonelikbaslatmaform::BitBtn2Click() {
  guarded([this] {
    // Only ever a new row: should the show step have stopped before starting one, a stored
    // subscription must not be overwritten.
    if (ZTable1->state() != DataSetState::Insert)
      ZTable1->insert();
    ZTable1->fieldByName("baslangictarihi").setDate(DateEdit1->dateValue());
    ZTable1->post();
    showMessage("Abonelik kayıt edilmiştir.");
    ZTable1->insert();
  });
}

void Tabonelikbaslatmaform::FormClose() {
  if (ZTable1->state() == DataSetState::Insert)
    ZTable1->cancel();
}

void Tabonelikbaslatmaform::closeEvent(QCloseEvent *e) {
  guarded([this] { FormClose(); });
  Window::closeEvent(e);
}
