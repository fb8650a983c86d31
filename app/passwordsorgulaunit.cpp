#include "app/passwordsorgulaunit.h"

#include <QKeyEvent>
#include <QStyle>

#include "core/configuration.h"
#include "core/operatorpassword.h"
#include "core/tarvglobals.h"
#include "frame/application.h"
#include "frame/dialogs.h"

using namespace frame;

Tpasswordsorgula::Tpasswordsorgula(QWidget *parent) : Window(parent) {
  setObjectName("passwordsorgula");
  setWindowTitle("Kullanıcı Giriş");
  // A resizable tool window with a close box; tool windows stay out of the taskbar.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(362, 194);

  titleLabel = new QLabel("Tarvolo ISP Automatization", this);
  titleLabel->setObjectName("titleLabel");
  QFont titleFont = titleLabel->font();
  titleFont.setBold(true);
  titleFont.setPixelSize(17);
  titleLabel->setFont(titleFont);
  titleLabel->setGeometry(16, 10, 330, 26);

  userNameLabel = new QLabel("Kullanıcı adı :", this);
  userNameLabel->setObjectName("userNameLabel");
  userNameLabel->setGeometry(24, 52, 100, 23);
  userNameEdit = new QLineEdit(this);
  userNameEdit->setObjectName("userNameEdit");
  userNameEdit->setGeometry(128, 50, 200, 25);

  passwordLabel = new QLabel("Şifre :", this);
  passwordLabel->setObjectName("passwordLabel");
  passwordLabel->setGeometry(24, 84, 100, 23);
  passwordEdit = new QLineEdit(this);
  passwordEdit->setObjectName("passwordEdit");
  passwordEdit->setGeometry(128, 82, 200, 25);
  passwordEdit->setEchoMode(QLineEdit::Password);
  passwordEdit->setStyleSheet("lineedit-password-character: 42"); // "*"

  refusalLabel = new QLabel(this);
  refusalLabel->setObjectName("refusalLabel");
  refusalLabel->setGeometry(24, 112, 320, 20);
  QPalette red = refusalLabel->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  refusalLabel->setPalette(red);

  okButton = makeBitBtn(this, "okButton", BitBtnKind::Ok);
  okButton->setGeometry(128, 142, 90, 30);
  changePasswordButton = makeBitBtn(this, "changePasswordButton", BitBtnKind::Custom, "Şifre Değiştir");
  changePasswordButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  changePasswordButton->setGeometry(224, 142, 120, 30);

  setTabOrder(userNameEdit, passwordEdit);
  setTabOrder(passwordEdit, okButton);
  setTabOrder(okButton, changePasswordButton);

  connection = new Connection(this, "connection");
  usersQuery = new ReadOnlyQuery(this, connection, "usersQuery");

  userNameEdit->installEventFilter(this);
  passwordEdit->installEventFilter(this);
  connect(okButton, &QPushButton::clicked, this, [this] { guarded([this] { logIn(); }); });
  connect(changePasswordButton, &QPushButton::clicked, this,
          [this] { guarded([this] { showPasswordChangeNotice(); }); });

  userNameEdit->setFocus();
}

void Tpasswordsorgula::FormShow() {
  // Without a server, user or database the client library would try a local socket and
  // report that instead of what is wrong.
  core::requireConnectionSettings();
  ApplyConnectionSettings(*connection);
}

bool Tpasswordsorgula::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == userNameEdit || watched == passwordEdit)
      return moveFocusOnEnter(key);
  }
  return Window::eventFilter(watched, event);
}

bool Tpasswordsorgula::moveFocusOnEnter(QKeyEvent *key) {
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
    return false;
  focusNextChild();
  return true;
}

void Tpasswordsorgula::logIn() {
  tarvglobals::loginok = false;
  core::requireConnectionSettings();
  const QString name = userNameEdit->text();
  const QString typed = passwordEdit->text();
  // A name of blanks or nothing names no operator, whatever rows the table holds.
  QVariant id;
  QString stored;
  int matches = 0, checked = 0;
  bool old = false;
  if (!name.trimmed().isEmpty()) {
    // The name is bound as typed; the password stays in the program, which checks it against
    // each stored value. Names are unique, so at most one row comes back; where a database
    // lacks that index, two rows with the same password are refused as before.
    usersQuery->close();
    usersQuery->setSql("select id, password from tarvusers where username=? limit 10");
    usersQuery->setParams({name});
    usersQuery->open();
    const int idCol = usersQuery->fieldIndex("id"), passwordCol = usersQuery->fieldIndex("password");
    for (int r = 0; r < usersQuery->rowCount(); ++r) {
      const QString value = usersQuery->rowValue(r, passwordCol).toString();
      const auto check = core::password::verify(value, typed);
      ++checked;
      if (check == core::password::Check::Wrong)
        continue;
      ++matches;
      id = usersQuery->rowValue(r, idCol);
      stored = value;
      old = check == core::password::Check::RightOld;
    }
    usersQuery->close();
  }
  // A name that matches no row is refused after as long as a wrong password takes, so that
  // the time of a refusal does not tell which names are operators'.
  if (checked == 0)
    core::password::verifyAgainstNoOne(typed);
  if (matches != 1) {
    refusalLabel->setText("Hatalı kullanıcı adı veya şifre!");
    return;
  }
  if (old) {
    // The old MD5 digest is replaced once the password is known to be right; a row changed
    // meanwhile keeps what it holds.
    connection->execute("update tarvusers set password=? where id=? and password=?",
                          {core::password::hash(typed), id.toLongLong(), stored});
  }
  tarvglobals::loginok = true;
  tarvglobals::currentuser = name;
  accept();
}

void Tpasswordsorgula::showPasswordChangeNotice() {
  showMessage("Şifre değiştirme işlemleri için yöneticinizle görüşünüz!");
}

void Tpasswordsorgula::FormClose() {
  if (!tarvglobals::loginok)
    terminateApplication();
}

void Tpasswordsorgula::done(int r) {
  FormClose();
  Window::done(r);
}
