#include "refdata/tarvusersunit.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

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
  setObjectName("tarvusers");
  setWindowTitle("Kullanıcılar");
  // A dialog border: fixed size, the system menu and the close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(622, 376);

  connection = new Connection(this, "connection");
  users = new Table(this, connection, "users");
  users->setTableName("tarvusers");
  // A change is written only to the operator read, while its row still has the login name shown
  // (a delete names every column as read).
  users->setIdentityFields({"username"});

  // Users are created in the new-user window only, so there is no Insert button; the list is
  // the table as it was read when the window opened, so there is no Refresh button either.
  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(users);
  navigator->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Delete,
                                NavButton::Edit, NavButton::Post, NavButton::Cancel});

  // Only these two columns: the password digest stays out of the grid.
  usersGrid = new DBGrid(this, "usersGrid");
  usersGrid->setDataSet(users);
  usersGrid->setColumns({
      column("fullname", "Tam adı", 200),
      column("username", "Kullanıcı adı", 150),
  });
  usersGrid->setAlternateSilver(true);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(usersGrid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  navigator->setFocus();
}

void Ttarvusers::FormShow() {
  ApplyConnectionSettings(*connection);
  users->open();
}
