#include "refdata/tarvvergioranlariunit.h"

#include <QVBoxLayout>

using namespace frame;

Tvergioranlari *vergioranlari = nullptr;

Tvergioranlari::Tvergioranlari(QWidget *parent) : Window(parent) {
  vergioranlari = this;
  setObjectName("vergioranlari");
  setWindowTitle("Vergi Oranları");
  setDialogBorder(345, 207);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvvergiler");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh});

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("kdvorani", "K.D.V. Oranı", 150),
      GridColumn("oivorani", "O.İ.V. Oranı", 150),
  });
  DBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tvergioranlari::~Tvergioranlari() { vergioranlari = nullptr; }

void Tvergioranlari::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
