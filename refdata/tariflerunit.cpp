#include "refdata/tariflerunit.h"

#include <QVBoxLayout>

using namespace frame;

Ttarifeler *tarifeler = nullptr;

namespace {

// The rates a tariff is usually sold at; the cells also take any other text, which goes to
// the RADIUS server as typed.
const QStringList kRates = {"256K", "512K", "1024K", "2M", "3M", "4M", "5M",
                            "6M",   "7M",   "8M",    "12M", "16M", "24M", "32M"};

GridColumn column(const QString &field, const QString &caption, int width = 0,
                  const QStringList &pickList = {}) {
  GridColumn c;
  c.fieldName = field;
  c.caption = caption;
  c.width = width;
  c.pickList = pickList;
  return c;
}

} // namespace

Ttarifeler::Ttarifeler(QWidget *parent) : Window(parent) {
  tarifeler = this;
  setObjectName("tarifeler");
  setWindowTitle("Tarifeler");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(894, 510);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvtarife");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      column("tarifeno", "Tarife No"),
      column("tarifeadi", "Tarife Adı", 150),
      column("aciklama", "Açıklama", 200),
      column("kotagigabyte", "Kota GB", 60),
      column("fiyat", "Fiyat"),
      column("downloadlimit", "Download", 110, kRates),
      column("uploadlimit", "Upload", 0, kRates),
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
