/*
 * Builds a window with the read-only tariffs of tarvtarife above and, below them, the rows of
 * design.table whose tarifeid matches the selected tariff, edited through a navigator and a grid.
 * Both tables share one connection. The design struct supplies the object name, caption, size,
 * detail table and the name column with its caption, so one class serves either type table.
 * FormShow applies the connection settings and then opens the types and the tariffs.
 */
#include "refdata/tarifeturleri.h"

#include <QHeaderView>
#include <QVBoxLayout>

using namespace frame;

TarifeTurleriForm::TarifeTurleriForm(QWidget *parent, const TarifeTurleriDesign &design) : Window(parent) {
  setObjectName(design.objectName);
  setWindowTitle(QString::fromUtf8(design.caption));
  setDialogBorder(design.width, design.height);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable2 = new Table(this, ZConnection1, "ZTable2");
  ZTable2->setTableName("tarvtarife");
  ZTable2->setReadOnly(true);   // the tariffs are kept in their own window
  // A new type gets the selected tariff's id in tarifeid before the operator types; the
  // operator may still overwrite it in the "Tarife" column.
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName(design.table);
  ZTable1->setMasterSource(ZTable2, "id", "tarifeid");

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable2);
  DBGrid2->setColumns({
      GridColumn("tarifeno", "Tarife No"),
      GridColumn("tarifeadi", "Tarife Adı"),
      GridColumn("kotagigabyte", "Kota Gb"),
      GridColumn("downloadlimit", "Download Limit"),
      GridColumn("uploadlimit", "Upload Limit"),
      GridColumn("aciklama", "Açıklama", 250),
  });
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->setAlternateSilver(true);

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  RxDBGrid1 = new DBGrid(this, "RxDBGrid1");
  RxDBGrid1->setDataSet(ZTable1);
  // The name column comes from the design; its caption goes through fromUtf8 because the design
  // holds UTF-8 byte strings with Turkish letters.
  RxDBGrid1->setColumns({
      GridColumn(design.nameField, QString::fromUtf8(design.nameCaption)),
      GridColumn("kacay", "Kaç Ay"),
      GridColumn("tutar", "Tutar"),
      GridColumn("tarifeid", "Tarife"),
      GridColumn("aciklama", "Açıklama", 300),
  });
  RxDBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  RxDBGrid1->setAlternateSilver(true);
  RxDBGrid1->setColumnChooserAndFind(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBGrid2, 1);
  lay->addWidget(DBNavigator1);
  lay->addWidget(RxDBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  // Focus starts on the tariffs so the operator picks a tariff first.
  DBGrid2->setFocus();
}

void TarifeTurleriForm::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
  ZTable2->open();
}
