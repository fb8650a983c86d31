#include "support/tarvhataturleri.h"

#include <QVBoxLayout>

using namespace frame;

Thataturleri *hataturleri = nullptr;

Thataturleri::Thataturleri(QWidget *parent) : Window(parent) {
  hataturleri = this;
  setObjectName("hataturleri");
  setWindowTitle("Hata Türleri");
  setDialogBorder(400, 314);

  ZConnection1 = new Connection(this, "ZConnection1");
  // Types are posted as typed; deleting one leaves the records that name it as they are.
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvhataturleri");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                   NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post,
                                   NavButton::Cancel});

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({GridColumn("hataturuadi", "Hata Türünün Adı", 360)});
  DBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Thataturleri::~Thataturleri() { hataturleri = nullptr; }

void Thataturleri::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
