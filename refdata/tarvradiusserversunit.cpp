#include "refdata/tarvradiusserversunit.h"

#include <QVBoxLayout>

using namespace frame;

Tradiuservers *radiuservers = nullptr;

Tradiuservers::Tradiuservers(QWidget *parent) : Window(parent) {
  radiuservers = this;
  setObjectName("radiuservers");
  setWindowTitle("Radius Servers");
  setDialogBorder(1096, 338);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvradiusservers");

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);

  // The MySQL password is stored as typed (the access windows connect with it); both secrets
  // are shown as placeholders only.
  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      GridColumn("servername", "Sunucu Adı"),
      GridColumn("hostname", "Hostname", 150),
      GridColumn("mysqldbname", "MySQL DB Name", 150),
      GridColumn("mysqlserver", "MySQL Server", 150),
      GridColumn("mysqlusername", "MySQl User", 150),
      GridColumn("mysqlpassword", "MySQL Password", 150).mask(),
      GridColumn("radiusecretkey", "Secret Key", 100).mask(),
  });
  DBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Tradiuservers::~Tradiuservers() { radiuservers = nullptr; }

void Tradiuservers::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
