#include "app/passwordsorgulaunit.h"

#include <QKeyEvent>
#include <QStyle>

#include "core/operatorpassword.h"
#include "core/tarvglobals.h"
#include "frame/application.h"
#include "frame/dialogs.h"

using namespace frame;

Tpasswordsorgula *passwordsorgula = nullptr;

Tpasswordsorgula::Tpasswordsorgula(QWidget *parent) : Window(parent) {
  passwordsorgula = this;
  setObjectName("passwordsorgula");
  setWindowTitle("Kullanıcı Giriş");
  // A resizable tool window with a close box; tool windows stay out of the taskbar.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(362, 194);

  Label3 = new QLabel("Tarvolo ISP Automatization", this);
  Label3->setObjectName("Label3");
  QFont titleFont = Label3->font();
  titleFont.setBold(true);
  titleFont.setPixelSize(17);
  Label3->setFont(titleFont);
  Label3->setGeometry(16, 10, 330, 26);

  Label1 = new QLabel("Kullanıcı adı :", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(24, 52, 100, 23);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(128, 50, 200, 25);

  Label2 = new QLabel("Şifre :", this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(24, 84, 100, 23);
  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit2->setGeometry(128, 82, 200, 25);
  Edit2->setEchoMode(QLineEdit::Password);
  Edit2->setStyleSheet("lineedit-password-character: 42"); // "*"

  Label4 = new QLabel(this);
  Label4->setObjectName("Label4");
  Label4->setGeometry(24, 112, 320, 20);
  QPalette red = Label4->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  Label4->setPalette(red);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Ok);
  BitBtn1->setGeometry(128, 142, 90, 30);
  BitBtn2 = makeBitBtn(this, "BitBtn2", BitBtnKind::Custom, "Şifre Değiştir");
  BitBtn2->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  BitBtn2->setGeometry(224, 142, 120, 30);

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, BitBtn1);
  setTabOrder(BitBtn1, BitBtn2);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZReadOnlyQuery1 = new ReadOnlyQuery(this, ZConnection1, "ZReadOnlyQuery1");

  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn2Click(); }); });

  Edit1->setFocus();
}

Tpasswordsorgula::~Tpasswordsorgula() { passwordsorgula = nullptr; }

void Tpasswordsorgula::FormShow() { ApplyConnectionSettings(*ZConnection1); }

bool Tpasswordsorgula::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == Edit1)
      return Edit1KeyPress(key);
    if (watched == Edit2)
      return Edit2KeyPress(key);
  }
  return Window::eventFilter(watched, event);
}

bool Tpasswordsorgula::moveFocusOnEnter(QKeyEvent *key) {
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
    return false;
  focusNextChild();
  return true;
}

bool Tpasswordsorgula::Edit1KeyPress(QKeyEvent *key) { return moveFocusOnEnter(key); }

bool Tpasswordsorgula::Edit2KeyPress(QKeyEvent *key) { return moveFocusOnEnter(key); }

void Tpasswordsorgula::BitBtn1Click() {
  tarvglobals::loginok = false;
  const QString name = Edit1->text();
  const QString typed = Edit2->text();
  // A name of blanks or nothing names no operator, whatever rows the table holds.
  QVariant id;
  QString stored;
  int matches = 0;
  bool old = false;
  if (!name.trimmed().isEmpty()) {
    // The name is bound as typed; the password stays in the program, which checks it against
    // each stored value. Names are unique, so at most one row comes back; where a database
    // lacks that index, two rows with the same password are refused as before.
    ZReadOnlyQuery1->close();
    ZReadOnlyQuery1->setSql("select id, password from tarvusers where username=? limit 10");
    ZReadOnlyQuery1->setParams({name});
    ZReadOnlyQuery1->open();
    const int idCol = ZReadOnlyQuery1->fieldIndex("id"), passwordCol = ZReadOnlyQuery1->fieldIndex("password");
    for (int r = 0; r < ZReadOnlyQuery1->rowCount(); ++r) {
      const QString value = ZReadOnlyQuery1->rowValue(r, passwordCol).toString();
      const auto check = app::password::verify(value, typed);
      if (check == app::password::Check::Wrong)
        continue;
      ++matches;
      id = ZReadOnlyQuery1->rowValue(r, idCol);
      stored = value;
      old = check == app::password::Check::RightOld;
    }
    ZReadOnlyQuery1->close();
  }
  if (matches != 1) {
    Label4->setText("Hatalı kullanıcı adı veya şifre!");
    return;
  }
  if (old) {
    // The old MD5 digest is replaced once the password is known to be right; a row changed
    // meanwhile keeps what it holds.
    ZConnection1->execute("update tarvusers set password=? where id=? and password=?",
                          {app::password::hash(typed), id.toLongLong(), stored});
  }
  tarvglobals::loginok = true;
  tarvglobals::currentuser = name;
  accept();
}

void Tpasswordsorgula::BitBtn2Click() {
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
