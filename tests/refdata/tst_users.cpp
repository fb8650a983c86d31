// User administration: the new-user window, the users list and the rights window, driven
// through their windows against a real database.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QClipboard>
#include <QtTest>
#include <memory>

#include "core/operatorpassword.h"
#include "app/passwordsorgulaunit.h"
#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "drive.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"
#include "refdata/tarvkullanicihaklari.h"
#include "refdata/tarvnewtarvolousers.h"
#include "refdata/tarvusersunit.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace frame;
using namespace testsupport;

namespace {

// The eight rights columns of tarvusers, in the same order as rightBoxes and rightLabels.
// rightsLayout gives column i the letter 'a'+i, so "kasa" at index 2 holds "c".
const QStringList kRights = {"ayarlar", "cari", "kasa", "stok", "banka", "fatura", "sorun", "erisim"};

// The rights window's boxes in the same order, and their labels: the left column, then the right one.
QList<DBComboBox *> rightBoxes(const Tuserrights &w) {
  // Index column*4+row picks a box: entries 0 to 3 are the left column from top to bottom, and 4
  // to 7 are the right column. rightsLayout relies on that formula, so reordering this list breaks
  // every row of its data.
  return {w.settingsRightBox, w.customersRightBox, w.cashRightBox,    w.stockRightBox,
          w.banksRightBox,    w.invoicesRightBox,  w.supportRightBox, w.accessRightBox};
}
// Kept in the same order as rightBoxes, so entry i of both lists is a label and the box it stands
// beside.
QList<QLabel *> rightLabels(const Tuserrights &w) {
  return {w.settingsLabel, w.customersLabel, w.cashLabel,    w.stockLabel,
          w.banksLabel,    w.invoicesLabel,  w.supportLabel, w.accessLabel};
}

// Builds a window from a class name in windowFrame's data and returns nullptr for any other name,
// so a new data row there needs its own branch here.
std::unique_ptr<Window> makeWindow(const QString &cls) {
  if (cls == "Ttarvusers")
    return std::make_unique<Ttarvusers>();
  if (cls == "Tyenitarvolouser")
    return std::make_unique<Tyenitarvolouser>();
  if (cls == "Tuserrights")
    return std::make_unique<Tuserrights>();
  return nullptr;
}

// What every window here has, from the members of its class: its session, the users' table and
// the navigator (none in the new-user window, which only connects) and Close.
struct WindowParts {
  Connection *connection;
  Table *users;
  // Stays nullptr for Tyenitarvolouser; windowFrame checks this when the data row's button list is
  // empty.
  DBNavigator *navigator;
  QPushButton *closeButton;
};

// Ttarvusers and Tuserrights are tried first because they carry a table and a navigator; any other
// window is taken as Tyenitarvolouser, and its table and navigator come back as nullptr.
WindowParts partsOf(Window *w) {
  if (auto *list = qobject_cast<Ttarvusers *>(w))
    return {list->connection, list->users, list->navigator, list->closeButton};
  if (auto *rights = qobject_cast<Tuserrights *>(w))
    return {rights->connection, rights->users, rights->navigator, rights->closeButton};
  auto *newUser = qobject_cast<Tyenitarvolouser *>(w);
  return {newUser->connection, nullptr, nullptr, newUser->closeButton};
}

// Probes navigator button indices 0 to 9 and returns the visible ones in ascending order. A button
// that does not exist counts as hidden. For example, the users window must show every index except
// 4 and 9.
QList<int> visibleButtons(DBNavigator *nav) {
  QList<int> r;
  for (int b = 0; b < 10; ++b)
    if (nav->button(NavButton(b)) && nav->button(NavButton(b))->isVisible())
      r << b;
  return r;
}


} // namespace

// init and cleanup wrap every test function in SuiteFixture's setUp and tearDown. Through the
// fixture, db reaches the test database and boxes records each message box the windows raise, with
// its kind and text.
class TestUsers : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  // The rows of this name whose stored password is this one, in whichever form it is kept.
  int logins(const QString &user, const QString &password) {
    // Counts matching rows instead of returning a bool, so the tests can demand exactly one login
    // and would see a duplicated row as 2. Any result of verify other than Wrong counts as a
    // match.
    int n = 0;
    for (const QVariantList &r : db->rows("SELECT password FROM tarvusers WHERE username = ?", {user}))
      n += core::password::verify(r[0].toString(), password) != core::password::Check::Wrong;
    return n;
  }
  int count() { return db->scalar("SELECT COUNT(*) FROM tarvusers").toInt(); }
  // Writes the row straight into the database with md5 computed by the database, not through the
  // new-user window. The rights columns are left to the table's defaults, which the rights tests
  // expect to read as "N".
  void addUser(const QString &user, const QString &password, const QString &fullname) {
    db->exec("INSERT INTO tarvusers (username, password, fullname) VALUES (?, md5(?), ?)", {user, password, fullname});
  }
  // The column name is formatted into the SQL text because a column cannot be a bound parameter;
  // callers pass entries of kRights only. A user with no row compares equal to an empty string in
  // the tests below.
  QString right(const QString &user, const QString &column) {
    return db->scalar(QString("SELECT %1 FROM tarvusers WHERE username = ?").arg(column), {user}).toString();
  }

private Q_SLOTS:
  // Qt Test calls init before and cleanup after each test function, and again for each of its data
  // rows.
  void init() { setUp(); }
  void cleanup() { tearDown(); }

  // One row per window class. buttons holds the navigator indices that must be visible, and it is
  // compared in ascending order as visibleButtons returns it.
  void windowFrame_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("buttons"); // empty: the window has no navigator
    QTest::addColumn<QString>("focus");       // "navigator", or the new-user window's "fullNameEdit"
    QTest::newRow("users") << "Ttarvusers" << "Kullanıcılar" << QSize(622, 376)
                           << QList<int>{0, 1, 2, 3, 5, 6, 7, 8} << "navigator";
    QTest::newRow("new user") << "Tyenitarvolouser" << "Yeni Kullanıcı Oluştur" << QSize(390, 189) << QList<int>{}
                              << "fullNameEdit";
    QTest::newRow("rights") << "Tuserrights" << "Kullanıcı Hakları" << QSize(503, 283)
                            << QList<int>{0, 1, 2, 3, 6, 7, 8} << "navigator";
  }

  void windowFrame() {
    QFETCH(QString, cls);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QList<int>, buttons);
    QFETCH(QString, focus);

    std::unique_ptr<Window> w = makeWindow(cls);
    const WindowParts parts = partsOf(w.get());
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    // A minimum size equal to the maximum size means the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->isModal());
    // The session must already be connected once the window is shown, without any user action.
    QVERIFY(parts.connection->connected());

    DBNavigator *nav = parts.navigator;
    Table *table = parts.users;
    if (buttons.isEmpty()) {
      // The new-user window only connects: it holds no navigator and no table at all.
      QVERIFY(!nav && !w->findChild<DBNavigator *>());
      QVERIFY(!table && !w->findChild<Table *>());
    } else {
      QVERIFY(nav);
      QCOMPARE(visibleButtons(nav), buttons);
      QVERIFY(table && table->active());
      QCOMPARE(table->tableName(), QStringLiteral("tarvusers"));
    }
    // Focus may land on a button inside the navigator, so a focused child of the target is
    // accepted too. On failure, the message names the focused widget or "none".
    QWidget *focusTarget = parts.navigator;
    if (focus == "fullNameEdit") {
      auto *newUser = qobject_cast<Tyenitarvolouser *>(w.get());
      QVERIFY(newUser);
      focusTarget = newUser->fullNameEdit;
    }
    QVERIFY(focusTarget);
    QVERIFY2(w->focusWidget() && (w->focusWidget() == focusTarget || focusTarget->isAncestorOf(w->focusWidget())),
             qPrintable(w->focusWidget() ? w->focusWidget()->objectName() : QString("none")));
    // Opening and showing the window must raise no message box at all.
    QVERIFY(boxes->boxes.isEmpty());

    QPushButton *close = parts.closeButton;
    QCOMPARE(close->text(), QStringLiteral("&Close"));
    // Close only has to hide the window; reset then destroys it inside the test, before cleanup
    // runs.
    close->click();
    QVERIFY(!w->isVisible());
    w.reset();
  }

  // ---------------------------------------------------------------- new user

  void newUserControls() {
    Tyenitarvolouser w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.saveButton->text(), QStringLiteral("Save"));
    QVERIFY(!w.saveButton->icon().isNull());
    QCOMPARE(w.passwordEdit->echoMode(), QLineEdit::Password);
    // 32767 is QLineEdit's default maximum length, which shows the window sets no limit on the
    // full name.
    QCOMPARE(w.fullNameEdit->maxLength(), 32767); // no limit of its own
    // Each box stands behind its label.
    const QList<QPair<QLabel *, QLineEdit *>> pairs = {
        {w.fullNameLabel, w.fullNameEdit}, {w.userNameLabel, w.userNameEdit}, {w.passwordLabel, w.passwordEdit}};
    const QStringList labels = {"Adı Soyadı :", "Kullanıcı Adı :", "Şifresi"};
    for (int i = 0; i < pairs.size(); ++i) {
      QCOMPARE(pairs[i].first->text(), labels[i]);
      // The label must end left of its box, and their vertical centres must lie within 6 pixels of
      // each other.
      QVERIFY(pairs[i].first->geometry().right() < pairs[i].second->geometry().left());
      QVERIFY(qAbs(pairs[i].first->geometry().center().y() - pairs[i].second->geometry().center().y()) < 6);
    }
    // Save is first in the tab order: the boxes follow it.
    QCOMPARE(w.saveButton->nextInFocusChain(), static_cast<QWidget *>(w.fullNameEdit));
    QTest::keyClick(w.fullNameEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.userNameEdit));
    QTest::keyClick(w.userNameEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.passwordEdit));
  }

  void newUserCanLogInAtOnce() {
    Tyenitarvolouser w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString fullname = "Ayşe Yılmaz", user = "ayşe", password = " gizli şifre ";
    typeText(w.fullNameEdit, fullname);
    retype(w.userNameEdit, user);
    retype(w.passwordEdit, password);
    w.saveButton->click();

    // Exactly one message box: the information that the user was created, and no error.
    QCOMPARE(boxes->texts(), QStringList{"Kullanıcı oluşturulmuştur."});
    QCOMPARE(boxes->boxes.first().kind, BoxKind::Information);
    QCOMPARE(logins(user, password), 1);     // blanks and all, as typed
    QCOMPARE(logins(user, password.trimmed()), 0);
    QCOMPARE(db->scalar("SELECT fullname FROM tarvusers WHERE username = ?", {user}).toString(), fullname);
    // A user made in this window starts with "N" in every one of the eight rights columns.
    for (const QString &r : kRights)
      QCOMPARE(right(user, r), QStringLiteral("N"));
    // The boxes keep their texts and the window stays open.
    QCOMPARE(w.fullNameEdit->text(), fullname);
    QCOMPARE(w.userNameEdit->text(), user);
    QCOMPARE(w.passwordEdit->text(), password);
    QVERIFY(w.isVisible());
  }

  void saveTwiceIsRefusedTheSecondTime() {
    Tyenitarvolouser w;
    w.show();
    typeText(w.fullNameEdit, "Ali Veli");
    typeText(w.userNameEdit, "ali");
    typeText(w.passwordEdit, "parola");
    w.saveButton->click();
    // The first save's information box is cleared, so the single box counted below belongs to the
    // second save only.
    boxes->clear();
    w.saveButton->click();

    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().kind, BoxKind::Error);
    // The refusal comes as an error box whose text contains "Duplicate", and the first row is
    // kept, so the count stays at 1.
    QVERIFY2(boxes->boxes.first().text.contains("Duplicate"), qPrintable(boxes->boxes.first().text));
    QCOMPARE(count(), 1);
    QCOMPARE(logins("ali", "parola"), 1);
    QCOMPARE(w.fullNameEdit->text(), QStringLiteral("Ali Veli"));
    QCOMPARE(w.userNameEdit->text(), QStringLiteral("ali"));
    QCOMPARE(w.passwordEdit->text(), QStringLiteral("parola"));
    QVERIFY(w.isVisible());
  }

  // A user name of two blanks is refused like an empty one, so the name is checked after trimming.
  // When every box is empty the name message comes, because the name is checked before the
  // password.
  void anEmptyNameOrPasswordIsRefused_data() {
    QTest::addColumn<QString>("fullname");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    const QString noName = "Kullanıcı adı alanı boş olmaz!", noPassword = "Şifre alanı boş olmaz!";
    QTest::newRow("every box empty") << "" << "" << "" << noName;
    QTest::newRow("no name") << "Ali Veli" << "" << "parola" << noName;
    QTest::newRow("a name of blanks") << "Ali Veli" << "  " << "parola" << noName;
    QTest::newRow("no password") << "Ali Veli" << "ali" << "" << noPassword;
  }
  void anEmptyNameOrPasswordIsRefused() {
    QFETCH(QString, fullname);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    Tyenitarvolouser w;
    w.show();
    typeText(w.fullNameEdit, fullname);
    typeText(w.userNameEdit, user);
    typeText(w.passwordEdit, password);
    w.saveButton->click();
    QCOMPARE(boxes->texts(), QStringList{message});
    QCOMPARE(boxes->boxes.first().kind, BoxKind::Information);
    QCOMPARE(count(), 0);
    QVERIFY(w.isVisible());
    // The refused name stays in its box exactly as typed, blanks included, so nothing is cleared
    // on refusal.
    QCOMPARE(w.userNameEdit->text(), user);
  }

  void theStoredPasswordIsASaltedHashTheLoginAccepts() {
    Tyenitarvolouser w;
    w.show();
    typeText(w.userNameEdit, "ali");
    typeText(w.passwordEdit, "parola");
    w.saveButton->click();
    typeText(w.userNameEdit, "2");   // a second operator with the same password
    w.saveButton->click();
    QCOMPARE(boxes->texts(), (QStringList{"Kullanıcı oluşturulmuştur.", "Kullanıcı oluşturulmuştur."}));
    const QString first = db->scalar("SELECT password FROM tarvusers WHERE username = 'ali'").toString();
    const QString second = db->scalar("SELECT password FROM tarvusers WHERE username = 'ali2'").toString();
    // The stored form is an Argon2id string. Because two users with the same password get
    // different strings, a per-row salt is in use.
    QVERIFY2(first.startsWith("$argon2id$"), qPrintable(first));
    QVERIFY(first != second);   // salted
    // The hash must not equal the plain md5 form that addUser writes.
    QVERIFY(first != db->scalar("SELECT md5('parola')").toString());

    // loginok is cleared first, so the true value checked after OK can only come from this login.
    tarvglobals::loginok = false;
    Tpasswordsorgula login;
    login.show();
    login.userNameEdit->setText("ali2");
    login.passwordEdit->setText("parola");
    login.okButton->click();
    QVERIFY(tarvglobals::loginok);
    QCOMPARE(tarvglobals::currentuser, QStringLiteral("ali2"));
    // Resets the login globals so that later tests do not start with an operator logged in.
    tarvglobals::reset();
  }

  // ---------------------------------------------------------------- users list

  void usersListShowsNamesOnly() {
    addUser("ali", "parola1", "Ali Veli");
    addUser("ayşe", "parola2", "Ayşe Yılmaz");
    // The database computes the md5 digests, so the search below looks for exactly what addUser
    // stored.
    const QStringList digests = {db->scalar("SELECT md5('parola1')").toString(),
                                 db->scalar("SELECT md5('parola2')").toString()};
    Ttarvusers w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.usersGrid->isReadOnly());
    QVERIFY(w.usersGrid->alternatingRowColors());
    // Every second row is drawn in silver, RGB 192, 192, 192.
    QCOMPARE(w.usersGrid->palette().color(QPalette::AlternateBase), QColor(192, 192, 192));
    QAbstractItemModel *m = w.usersGrid->model();
    // The grid shows two columns only, full name then user name; the password column is not part
    // of the model at all.
    QCOMPARE(m->columnCount(), 2);
    QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tam adı"));
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Kullanıcı adı"));
    QCOMPARE(w.usersGrid->columns()[0].fieldName, QStringLiteral("fullname"));
    QCOMPARE(w.usersGrid->columns()[1].fieldName, QStringLiteral("username"));
    QCOMPARE(w.usersGrid->columnWidth(0), 200);
    QCOMPARE(w.usersGrid->columnWidth(1), 150);
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("Ayşe Yılmaz"));
    QCOMPARE(m->index(1, 1).data().toString(), QStringLiteral("ayşe"));
    // Not one cell or header, in any role, carries a digest.
    for (int r = 0; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c)
        for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ToolTipRole)})
          for (const QString &d : digests)
            QVERIFY(!m->index(r, c).data(role).toString().contains(d));
  }

  void renamingALoginKeepsItsPassword() {
    addUser("ali", "parola1", "Ali Veli");
    addUser("veli", "parola2", "Veli Can");
    Ttarvusers w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    typeIntoCell(w.usersGrid, 0, 1, "alı");
    typeIntoCell(w.usersGrid, 0, 0, "Alı Veli");
    QCOMPARE(logins("ali", "parola1"), 1); // not stored until the row is left
    // Moving the current index to row 1 leaves row 0, which posts the edit. recNo 1 confirms that
    // the move took place, and the empty box list confirms that the post raised nothing.
    w.usersGrid->setCurrentIndex(w.usersGrid->model()->index(1, 1));
    QCOMPARE(w.users->recNo(), 1);
    QVERIFY(boxes->boxes.isEmpty());

    // The password hash follows the new name "alı", the old name no longer logs in, and the other
    // user's row is untouched.
    QCOMPARE(logins("alı", "parola1"), 1);
    QCOMPARE(logins("ali", "parola1"), 0);
    QCOMPARE(db->scalar("SELECT fullname FROM tarvusers WHERE username = 'alı'").toString(), QStringLiteral("Alı Veli"));
    QCOMPARE(logins("veli", "parola2"), 1);
    QCOMPARE(count(), 2);
  }

  void renamingToATakenLoginIsRefused() {
    addUser("ali", "parola1", "Ali Veli");
    addUser("veli", "parola2", "Veli Can");
    Ttarvusers w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Row 1, column 1 is veli's user name; typing "ali" there gives that row a name ali already
    // holds.
    typeIntoCell(w.usersGrid, 1, 1, "ali");
    w.navigator->button(NavButton::Post)->click();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes.first().kind, BoxKind::Error);
    // After the refused Post the row stays in edit mode, so the operator can correct it or press
    // Cancel.
    QVERIFY(w.users->editing()); // the row stays in editing
    w.navigator->button(NavButton::Cancel)->click();
    // Cancel brings "veli" back into the grid, and both rows keep their passwords.
    QCOMPARE(w.usersGrid->model()->index(1, 1).data().toString(), QStringLiteral("veli"));
    QCOMPARE(logins("veli", "parola2"), 1);
    QCOMPARE(logins("ali", "parola1"), 1);
  }

  void deleteAsksFirst_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("confirmed") << true;
    QTest::newRow("declined") << false;
  }

  void deleteAsksFirst() {
    QFETCH(bool, answer);
    addUser("ali", "parola1", "Ali Veli");
    addUser("veli", "parola2", "Veli Can");
    Ttarvusers w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.navigator->button(NavButton::Last)->click();
    // The recorder's reply is set before the click because the confirmation box is raised during
    // the click itself.
    boxes->answer(answer);
    // Last has selected veli, the second row, so only veli is deleted when the answer is yes.
    w.navigator->button(NavButton::Delete)->click();
    QCOMPARE(boxes->boxes.size(), 1);
    // Deleting always asks first: one OkCancel box. If it is declined, both database rows and both
    // grid rows remain.
    QCOMPARE(boxes->boxes.first().kind, BoxKind::OkCancel);
    QCOMPARE(boxes->boxes.first().text, QStringLiteral("Delete record?"));
    QCOMPARE(logins("veli", "parola2"), answer ? 0 : 1);
    QCOMPARE(logins("ali", "parola1"), 1);
    QCOMPARE(w.usersGrid->model()->rowCount(), answer ? 1 : 2);
  }

  // ---------------------------------------------------------------- rights

  void rightsLayout_data() {
    // column 0 is the left column and column 1 the right one; row runs from 0 to 3. For example,
    // "Bankalar" at column 1, row 0 gives index 4, which is "banka", whose letter is 'e'.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("1") << "Ayarlar (admin)" << "ayarlar" << 0 << 0;
    QTest::newRow("2") << "Cari Hesaplar" << "cari" << 0 << 1;
    QTest::newRow("3") << "Kasa" << "kasa" << 0 << 2;
    QTest::newRow("4") << "Stok" << "stok" << 0 << 3;
    QTest::newRow("5") << "Bankalar" << "banka" << 1 << 0;
    QTest::newRow("6") << "Faturalar" << "fatura" << 1 << 1;
    QTest::newRow("7") << "Sorun Takip" << "sorun" << 1 << 2;
    QTest::newRow("8") << "Erisim" << "erisim" << 1 << 3;
  }

  void rightsLayout() {
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(int, column);
    QFETCH(int, row);
    // Each right of the user holds its own letter, so each box shows which column it is bound to.
    addUser("ali", "parola1", "Ali Veli");
    // The UPDATE has no WHERE clause, so it only writes ali, the single row. It gives each right a
    // different letter, so a box bound to the wrong column shows the wrong letter: "stok", at
    // index 3, must show "d".
    for (int i = 0; i < kRights.size(); ++i)
      db->exec(QString("UPDATE tarvusers SET %1 = ?").arg(kRights[i]), {QString(QChar(int('a' + i)))});

    Tuserrights w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    DBComboBox *cb = rightBoxes(w).at(column * 4 + row);
    QCOMPARE(cb->currentText(), QString(QChar(int('a' + kRights.indexOf(field)))));
    // The list offers Y and N only, yet the box is editable and takes a single character; that is
    // why the letters written above can be shown.
    QCOMPARE(cb->count(), 2);
    QCOMPARE(cb->itemText(0), QStringLiteral("Y"));
    QCOMPARE(cb->itemText(1), QStringLiteral("N"));
    QVERIFY(cb->isEditable());
    QCOMPARE(cb->lineEdit()->maxLength(), 1);

    // The label stands on the box's line, left of it; columns and rows in the table's order.
    QLabel *l = rightLabels(w).at(column * 4 + row);
    QCOMPARE(l->text(), label);
    QVERIFY(l->geometry().right() < cb->geometry().left());
    QVERIFY(qAbs(l->geometry().center().y() - cb->geometry().center().y()) < 6);
    // Each column lines up with its top box, settingsRightBox on the left and banksRightBox on the
    // right, and the whole left column ends before the right one begins.
    auto *leftTop = w.settingsRightBox, *rightTop = w.banksRightBox;
    QCOMPARE(cb->geometry().left(), (column == 0 ? leftTop : rightTop)->geometry().left());
    QVERIFY(leftTop->geometry().right() < rightTop->geometry().left());
    // Each box lies below the one above it in its column, and a top box lies below the user's
    // name.
    const auto *prev = row == 0 ? nullptr : rightBoxes(w).at(column * 4 + row - 1);
    if (prev)
      QVERIFY(prev->geometry().bottom() < cb->geometry().top());
    else
      QVERIFY(cb->geometry().top() > w.userNameText->geometry().bottom());

    QCOMPARE(w.userNameLabel->text(), QStringLiteral("Kullanıcı adı: "));
    QVERIFY(w.userNameLabel->font().bold());
    QCOMPARE(w.userNameText->text(), QStringLiteral("ali"));
    QVERIFY(w.userNameText->font().bold());
    // The user's name is bold, red and in a larger font than the rights labels, and it sits right
    // of its own label.
    QVERIFY(QFontInfo(w.userNameText->font()).pixelSize() > QFontInfo(l->font()).pixelSize());
    QCOMPARE(w.userNameText->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(w.userNameLabel->geometry().right() <= w.userNameText->geometry().left());
  }

  void rightIsStoredByPost_data() {
    // There is no row for a value chosen and then cancelled; only typing is tested with Cancel.
    QTest::addColumn<QString>("how");   // "typed" or "chosen"
    QTest::addColumn<bool>("post");     // Post, or else Cancel
    QTest::newRow("typed, posted") << "typed" << true;
    QTest::newRow("chosen, posted") << "chosen" << true;
    QTest::newRow("typed, cancelled") << "typed" << false;
  }

  void rightIsStoredByPost() {
    QFETCH(QString, how);
    QFETCH(bool, post);
    addUser("ali", "parola1", "Ali Veli");
    addUser("veli", "parola2", "Veli Can");
    Tuserrights w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Next moves to veli, the second record; its cash right starts as "N".
    w.navigator->button(NavButton::Next)->click();
    QCOMPARE(w.userNameText->text(), QStringLiteral("veli"));
    QCOMPARE(w.cashRightBox->currentText(), QStringLiteral("N"));

    if (how == "typed") {
      retype(w.cashRightBox->lineEdit(), "Y");
    } else {
      // Opens the list and clicks its first item, "Y", then waits until the list has closed again.
      w.cashRightBox->showPopup();
      QAbstractItemView *v = w.cashRightBox->view();
      QTRY_VERIFY(v->isVisible());
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
      QTRY_VERIFY(!v->isVisible());
    }
    // Either way of entering a value puts the record into edit mode, yet the database keeps "N"
    // until Post.
    QVERIFY(w.users->editing());
    QCOMPARE(right("veli", "kasa"), QStringLiteral("N"));
    w.navigator->button(post ? NavButton::Post : NavButton::Cancel)->click();
    QVERIFY(!w.users->editing());
    QVERIFY(boxes->boxes.isEmpty());

    // Post stores "Y", while Cancel restores "N" both in the box and in the database. No other
    // right, no other user and no password changes in either case.
    QCOMPARE(right("veli", "kasa"), post ? QStringLiteral("Y") : QStringLiteral("N"));
    QCOMPARE(w.cashRightBox->currentText(), post ? QStringLiteral("Y") : QStringLiteral("N"));
    for (const QString &r : kRights)
      if (r != "kasa")
        QCOMPARE(right("veli", r), QStringLiteral("N"));
    for (const QString &r : kRights)
      QCOMPARE(right("ali", r), QStringLiteral("N"));
    QCOMPARE(logins("veli", "parola2"), 1);
  }

  // The rights window is left open on "veli" while a second operator deletes veli, deletes and
  // creates veli again, or renames veli and gives the name to a new operator. The right is then
  // written for no one: the operator is told, and every row keeps what it holds.
  void aRightForAnOperatorGoneOrChangedIsRefused_data() {
    // Each statement runs on a second session while the window already shows veli. In the deleted
    // case no veli row is left, so the expected value is the empty string.
    QTest::addColumn<QStringList>("meanwhile");
    QTest::addColumn<QString>("told"); // a part of the error box's text; empty: no box
    QTest::addColumn<QString>("cashOfVeli"); // kasa of the row named veli afterwards ("" where none)
    QTest::newRow("untouched") << QStringList{} << "" << "Y";
    QTest::newRow("deleted") << QStringList{"DELETE FROM tarvusers WHERE username = 'veli'"}
                             << "başka bir kullanıcı tarafından silinmiş" << "";
    QTest::newRow("deleted and created again")
        << QStringList{"DELETE FROM tarvusers WHERE username = 'veli'",
                       "INSERT INTO tarvusers (username, password, fullname) VALUES ('veli', md5('yeni'), 'Yeni Veli')"}
        << "başka bir kullanıcı tarafından silinmiş" << "N";
    QTest::newRow("renamed, the name given to another")
        << QStringList{"UPDATE tarvusers SET username = 'eskiveli' WHERE username = 'veli'",
                       "INSERT INTO tarvusers (username, password, fullname) VALUES ('veli', md5('yeni'), 'Yeni Veli')"}
        << "başka bir kullanıcı tarafından değiştirilmiş" << "N";
  }
  void aRightForAnOperatorGoneOrChangedIsRefused() {
    QFETCH(QStringList, meanwhile);
    QFETCH(QString, told);
    QFETCH(QString, cashOfVeli);
    addUser("ali", "parola1", "Ali Veli");
    addUser("veli", "parola2", "Veli Can");
    Tuserrights w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.navigator->button(NavButton::Next)->click();
    QCOMPARE(w.userNameText->text(), QStringLiteral("veli"));
    // asOtherOperator runs the statements on a separate session against the same database.
    // Wrapping it in QVERIFY_THROWS_NO_EXCEPTION turns a failing statement into a test failure
    // instead of an abort.
    QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), meanwhile));
    retype(w.cashRightBox->lineEdit(), "Y");
    w.navigator->button(NavButton::Post)->click();
    // In the untouched case Post raises nothing and "Y" is stored.
    if (told.isEmpty()) {
      QVERIFY2(boxes->boxes.isEmpty(), qPrintable(boxes->texts().join('\n')));
    } else {
      QCOMPARE(boxes->boxes.size(), 1);
      QCOMPARE(boxes->boxes[0].kind, BoxKind::Error);
      QVERIFY2(boxes->boxes[0].text.contains(told), qPrintable(boxes->boxes[0].text));
      // After the refusal the record is still being edited. The refused case also shows that a new
      // row named veli is not taken for the row the window had read.
      QVERIFY(w.users->editing());
      // Cancel reads the operators again: the window shows what stands.
      w.navigator->button(NavButton::Cancel)->click();
      QVERIFY(!w.users->editing());
      // After Cancel the table holds as many rows as the database; for example, one in the deleted
      // case.
      QCOMPARE(w.users->rowCount(), int(count()));
    }
    QCOMPARE(right("veli", "kasa"), cashOfVeli);
    QCOMPARE(right("ali", "kasa"), QStringLiteral("N"));
    // Only the renamed case starts with an UPDATE. The old row, now named eskiveli, keeps "N" just
    // as the new veli does.
    if (meanwhile.size() == 2 && meanwhile[0].startsWith("UPDATE"))
      QCOMPARE(right("eskiveli", "kasa"), QStringLiteral("N"));
  }

  // The users list is left open while a second operator changes an operator's row or deletes it
  // and creates it again under the same name: the list's Delete then deletes nothing, says so
  // and reads the list again.
  void aDeleteOfAnOperatorChangedMeanwhileIsRefused_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("told");
    // After the full name changes, both operators remain; after an earlier delete, only ali
    // remains.
    QTest::addColumn<int>("left"); // operators afterwards
    QTest::newRow("untouched") << "" << "" << 1;
    QTest::newRow("full name changed") << "UPDATE tarvusers SET fullname = 'Veli Yeni' WHERE username = 'veli'"
                                       << "başka bir kullanıcı tarafından değiştirilmiş; silinmedi" << 2;
    QTest::newRow("already deleted") << "DELETE FROM tarvusers WHERE username = 'veli'" << "zaten silinmiş" << 1;
  }
  void aDeleteOfAnOperatorChangedMeanwhileIsRefused() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, told);
    QFETCH(int, left);
    addUser("ali", "parola1", "Ali Veli");
    addUser("veli", "parola2", "Veli Can");
    Ttarvusers w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Last selects veli, the row that the second session changes or deletes.
    w.navigator->button(NavButton::Last)->click();
    if (!meanwhile.isEmpty())
      QVERIFY_THROWS_NO_EXCEPTION(asOtherOperator(db->name(), {meanwhile}));
    w.navigator->button(NavButton::Delete)->click(); // confirmed
    // The first box is always the delete confirmation; a refusal, when there is one, is the second
    // box, which is why index 1 is checked.
    QCOMPARE(boxes->boxes.size(), told.isEmpty() ? 1 : 2);
    if (!told.isEmpty())
      QVERIFY2(boxes->boxes[1].text.contains(told), qPrintable(boxes->boxes[1].text));
    QCOMPARE(count(), left);
    QCOMPARE(logins("ali", "parola1"), 1);
    // The list shows what stands, the other operator's change among it.
    QCOMPARE(w.usersGrid->model()->rowCount(), left);
    // Reading the list again brings in the other session's new full name for veli.
    if (left == 2)
      QCOMPARE(w.users->fieldByName("fullname").asString(), QStringLiteral("Veli Yeni"));
  }

  void typedRightIsOneCharacter() {
    addUser("ali", "parola1", "Ali Veli");
    Tuserrights w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The box takes one character, so "nY" keeps only "n". Post then stores that lower-case letter
    // without any message, even though the list offers only Y and N.
    retype(w.accessRightBox->lineEdit(), "nY");
    QCOMPARE(w.accessRightBox->currentText(), QStringLiteral("n"));
    w.navigator->button(NavButton::Post)->click();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(right("ali", "erisim"), QStringLiteral("n"));
  }

  // A paste that the one-character limit would cut inside an emoji keeps nothing of it,
  // rather than half of it (which the database would store as "?").
  void aPasteIntoARightBoxIsCutAtAWholeCharacter() {
    addUser("ali", "parola1", "Ali Veli");
    Tuserrights w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit *box = w.accessRightBox->lineEdit();
    box->setFocus();
    // Selecting all lets the paste replace the "N" already in the box.
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("😀Y"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The box ends up empty, and Post stores an empty string without raising a message box.
    QCOMPARE(w.accessRightBox->currentText(), QString());
    w.navigator->button(NavButton::Post)->click();
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(right("ali", "erisim"), QString());
  }
};

// QTEST_MAIN creates the QApplication the windows need and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestUsers)
#include "tst_users.moc"
