#include "refdata/tarvilaveturleri.h"

#include <QHeaderView>
#include <QVBoxLayout>

using namespace frame;

Tilaveturleri *ilaveturleri = nullptr;

namespace {

GridColumn column(const QString &field, const QString &caption, int width = 0) {
  GridColumn c;
  c.fieldName = field;
  c.caption = caption;
  c.width = width;
  return c;
}

} // namespace

Tilaveturleri::Tilaveturleri(QWidget *parent) : Window(parent) {
  ilaveturleri = this;
  setObjectName("ilaveturleri");
  setWindowTitle("İlave Türleri");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(1090, 484);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvtarife");
  ZTable2->setReadOnly(true);   // the tariffs are kept in their own window
  // A new type gets the selected tariff's id in tarifeid before the operator types; the
  // operator may still overwrite it in the "Tarife" column.
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvilaveturleri");
  ZTable1->setMasterSource(ZTable2, "id", "tarifeid");

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable2);
  DBGrid2->setColumns({
      column("tarifeno", "Tarife No"),
      column("tarifeadi", "Tarife Adı"),
      column("kotagigabyte", "Kota Gb"),
      column("downloadlimit", "Download Limit"),
      column("uploadlimit", "Upload Limit"),
      column("aciklama", "Açıklama", 250),
  });
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->setAlternateSilver(true);

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  RxDBGrid1 = new DBGrid(this, "RxDBGrid1");
  RxDBGrid1->setDataSet(ZTable1);
  RxDBGrid1->setColumns({
      column("ilaveadi", "İlave Adı"),
      column("kacay", "Kaç Ay"),
      column("tutar", "Tutar"),
      column("tarifeid", "Tarife"),
      column("aciklama", "Açıklama", 300),
  });
  RxDBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  RxDBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBGrid2, 1);
  lay->addWidget(DBNavigator1);
  lay->addWidget(RxDBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBGrid2->setFocus();
}

Tilaveturleri::~Tilaveturleri() { ilaveturleri = nullptr; }

void Tilaveturleri::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable2->open();
}
