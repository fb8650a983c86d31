/*
 * Lays out the shared tariff-types window: tarvtarife, read-only, fills the upper grid, and
 * design.table fills the navigator and the lower grid. That table is linked as a detail, so it
 * shows only rows whose tarifeid equals the selected tariff's id. The two tables go through one
 * connection. Every varying part comes from the TariffTypesDesign argument, from the window name,
 * caption and size to the detail table and its name column. FormShow applies the connection
 * settings before opening either table.
 */
#include "refdata/tarifftypesform.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

TariffTypesForm::TariffTypesForm(QWidget *parent, const TariffTypesDesign &design) : Window(parent) {
  setObjectName(design.objectName);
  setWindowTitle(QString::fromUtf8(design.caption));
  setDialogBorder(design.width, design.height);

  connection = new Connection(this, "connection");
  tariffs = new Table(this, connection, "tariffs");
  tariffs->setTableName("tarvtarife");
  tariffs->setReadOnly(true);   // the tariffs are kept in their own window
  // A new type gets the selected tariff's id in tarifeid before the operator types; the
  // operator may still overwrite it in the "Tarife" column.
  types = new Table(this, connection, "types");
  types->setTableName(design.table);
  types->setMasterSource(tariffs, "id", "tarifeid");

  tariffsGrid = new DBGrid(this, "tariffsGrid");
  tariffsGrid->setDataSet(tariffs);
  tariffsGrid->setColumns({
      GridColumn("tarifeno", "Tarife No"),
      GridColumn("tarifeadi", "Tarife Adı"),
      GridColumn("kotagigabyte", "Kota Gb"),
      GridColumn("downloadlimit", "Download Limit"),
      GridColumn("uploadlimit", "Upload Limit"),
      GridColumn("aciklama", "Açıklama", 250),
  });
  tariffsGrid->setReadOnly(true);
  tariffsGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  tariffsGrid->setAlternateSilver(true);

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(types);

  typesGrid = new DBGrid(this, "typesGrid");
  typesGrid->setDataSet(types);
  // Only the first column varies between the two windows; the design's caption is decoded from
  // UTF-8 since it carries Turkish letters.
  typesGrid->setColumns({
      GridColumn(design.nameField, QString::fromUtf8(design.nameCaption)),
      GridColumn("kacay", "Kaç Ay"),
      GridColumn("tutar", "Tutar"),
      GridColumn("tarifeid", "Tarife"),
      GridColumn("aciklama", "Açıklama", 300),
  });
  typesGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  typesGrid->setAlternateSilver(true);
  typesGrid->setColumnChooserAndFind(true);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  // Both grids take stretch factor 1 and share the spare height equally; the navigator and the
  // button keep their natural height.
  lay->addWidget(tariffsGrid, 1);
  lay->addWidget(navigator);
  lay->addWidget(typesGrid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  tariffsGrid->setFocus();
}

void TariffTypesForm::FormShow() {
  ApplyConnectionSettings(*connection);
  types->open();
  tariffs->open();
}
