#include "refdata/tarvusersunit.h"

#include <QVBoxLayout>

using namespace frame;

Ttarvusers *tarvusers = nullptr;

namespace {

GridColumn column(const QString &field, const QString &caption, int width) {
  GridColumn c;
  c.fieldName = field;
  c.caption = caption;
  c.width = width;
  return c;
}

} // namespace

Ttarvusers::Ttarvusers(QWidget *parent) : Window(parent) {
  tarvusers = this;
  setObjectName("tarvusers");
  setWindowTitle("Kullanıcılar");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(622, 376);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvusers");

  // Users are created in the new-user window only, so there is no Insert button; the list is
  // the table as it was read when the window opened, so there is no Refresh button either.
  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  DBNavigator1->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last,
                                   NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel});

  // Only these two columns: the password digest stays out of the grid.
  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns({
      column("fullname", "Tam adı", 200),
      column("username", "Kullanıcı adı", 150),
  });
  DBGrid1->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

Ttarvusers::~Ttarvusers() { tarvusers = nullptr; }

void Ttarvusers::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}
