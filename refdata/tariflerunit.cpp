#include "refdata/tariflerunit.h"

#include <QVBoxLayout>

using namespace frame;

Ttarifeler *tarifeler = nullptr;

namespace {

// The rates a tariff is usually sold at; the cells also take any other text, which goes to
// the RADIUS server as typed.
const QStringList kRates = {"256K", "512K", "1024K", "2M", "3M", "4M", "5M",
                            "6M",   "7M",   "8M",    "12M", "16M", "24M", "32M"};


} // namespace

Ttarifeler::Ttarifeler(QWidget *parent) : Window(parent) {
  tarifeler = this;
  setObjectName("tarifeler");
  setWindowTitle("Tarifeler");
  setDialogBorder(894, 510);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvtarife");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("tarifeno", "Tarife No"),
      GridColumn("tarifeadi", "Tarife Adı", 150),
      GridColumn("aciklama", "Açıklama", 200),
      GridColumn("kotagigabyte", "Kota GB", 60),
      GridColumn("fiyat", "Fiyat"),
      GridColumn("downloadlimit", "Download", 110, kRates),
      GridColumn("uploadlimit", "Upload", 0, kRates),
  });
  DBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Ttarifeler::~Ttarifeler() { tarifeler = nullptr; }

void Ttarifeler::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
