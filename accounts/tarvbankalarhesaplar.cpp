#include "accounts/tarvbankalarhesaplar.h"

#include <QVBoxLayout>

using namespace frame;

Tbankalarhesaplar *bankalarhesaplar = nullptr;

Tbankalarhesaplar::Tbankalarhesaplar(QWidget *parent) : Window(parent) {
  bankalarhesaplar = this;
  setObjectName("bankalarhesaplar");
  setWindowTitle("Bankalar ve Hesaplar");
  setDialogBorder(974, 307);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvbankalar");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("bankaadi", "Banka Adı", 180),
      GridColumn("subeadi", "Şube Adı", 150),
      GridColumn("hesapno", "Hesap No", 150),
      GridColumn("aciklama", "Açıklama", 250),
      GridColumn("sondurum", "Bakiye", 120),
  });
  DBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tbankalarhesaplar::~Tbankalarhesaplar() { bankalarhesaplar = nullptr; }

void Tbankalarhesaplar::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
