#include "refdata/tarvhizmetturleri.h"

#include <QVBoxLayout>

using namespace frame;

Thizmetturleri *hizmetturleri = nullptr;

Thizmetturleri::Thizmetturleri(QWidget *parent) : Window(parent) {
  hizmetturleri = this;
  setObjectName("hizmetturleri");
  setWindowTitle("Hizmet Türleri");
  setDialogBorder(607, 358);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvhizmetturleri");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("hizmetadi", "Hizmet Adı", 400),
      GridColumn("hizmetbedeli", "Birim Tutar", 150),
  });

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Thizmetturleri::~Thizmetturleri() { hizmetturleri = nullptr; }

void Thizmetturleri::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
