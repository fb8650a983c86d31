// The login dialog against a real users table: the count check, Enter moving the focus, an
// unreachable server, the password-change notice and the end of the program on a failed login.
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTimer>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "core/operatorpassword.h"
#include "app/passwordsorgulaunit.h"
#include "core/tarvglobals.h"
#include "boxrecorder.h"
#include "frame/application.h"
#include "frame/calendardialog.h"
#include "frame/dialogs.h"
#include "suitefixture.h"
#include "testdb.h"

using namespace Qt::StringLiterals;

namespace {
const QString kRefused = QStringLiteral("Hatalı kullanıcı adı veya şifre!");
}

class TestLogin : public QObject, private testsupport::SuiteFixture {
  Q_OBJECT

  // An operator as the program stores one now, or (`old`) as rows from before the Argon2id
  // form hold it: the server's MD5 digest.
  void addUser(const QString &name, const QString &password, bool old = true) {
    if (old)
      db->exec("INSERT INTO tarvusers (username, password) VALUES (?, md5(?))", {name, password});
    else
      db->exec("INSERT INTO tarvusers (username, password) VALUES (?, ?)", {name, core::password::hash(password)});
  }
  QString stored(const QString &name) {
    return db->scalar("SELECT password FROM tarvusers WHERE username = ?", {name}).toString();
  }

  // Types into the boxes and presses OK.
  static void attempt(Tpasswordsorgula &d, const QString &name, const QString &password) {
    d.userNameEdit->setText(name);
    d.passwordEdit->setText(password);
    QTest::mouseClick(d.okButton, Qt::LeftButton);
  }

private Q_SLOTS:
  void init() {
    setUp();
    frame::resetTerminated();
  }
  void cleanup() { tearDown(); }

  void layout() {
    Tpasswordsorgula d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(d.windowTitle(), u"Kullanıcı Giriş"_s);
    QCOMPARE(d.size(), QSize(362, 194));
    QCOMPARE(d.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QCOMPARE(d.titleLabel->text(), u"Tarvolo ISP Automatization"_s);
    QCOMPARE(d.userNameLabel->text(), u"Kullanıcı adı :"_s);
    QCOMPARE(d.passwordLabel->text(), u"Şifre :"_s);
    QCOMPARE(d.refusalLabel->text(), QString());
    QCOMPARE(d.okButton->text(), u"&OK"_s);
    QVERIFY(d.okButton->isDefault());
    QCOMPARE(d.changePasswordButton->text(), u"Şifre Değiştir"_s);
    QCOMPARE(d.passwordEdit->echoMode(), QLineEdit::Password);
    QCOMPARE(d.passwordEdit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, d.passwordEdit),
             int('*'));
    QCOMPARE(QApplication::focusWidget(), d.userNameEdit);
    QVERIFY(d.connection->connected());
    QVERIFY(boxes->boxes.isEmpty());
    // The tab chain: name, password, OK, password change.
    QTest::keyClick(d.userNameEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.passwordEdit);
    QTest::keyClick(d.passwordEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.okButton);
    QTest::keyClick(d.okButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), d.changePasswordButton);
  }

  void check_data() {
    QTest::addColumn<bool>("old");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("ok");

    for (const bool old : {false, true}) {
      const char *form = old ? "md5: " : "argon2id: ";
      const auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QString(form) + name)) << old; };
      row("right") << "ayse" << "gizli1" << "ayse" << "gizli1" << true;
      row("wrong password") << "ayse" << "gizli1" << "ayse" << "gizli2" << false;
      row("unknown name") << "ayse" << "gizli1" << "fatma" << "gizli1" << false;
      row("password is not trimmed") << "ayse" << "gizli1" << "ayse" << " gizli1" << false;
      row("password case counts") << "ayse" << "gizli1" << "ayse" << "GIZLI1" << false;
      row("name in capitals") << "ayse" << "gizli1" << "AYSE" << "gizli1" << true;
      row("Turkish letters") << "ayşe" << "şifre İı" << "ayşe" << "şifre İı" << true;
      // An empty or blank name never logs in, even where such a row exists.
      row("empty name and password") << "" << "" << "" << "" << false;
      row("blank name") << " " << "x" << " " << "x" << false;
      row("empty password of another user") << "ayse" << "" << "" << "" << false;
      row("quote in name and password") << "o'neil" << "a'b\"c" << "o'neil" << "a'b\"c" << true;
    }
  }

  void check() {
    QFETCH(bool, old);
    QFETCH(QString, storedName);
    QFETCH(QString, storedPassword);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, ok);
    addUser(storedName, storedPassword, old);
    addUser("mehmet", "baska", old);

    Tpasswordsorgula d;
    d.show();
    attempt(d, name, password);
    QCOMPARE(tarvglobals::loginok, ok);
    QCOMPARE(d.isVisible(), !ok);
    QCOMPARE(tarvglobals::currentuser, ok ? name : QString());
    QCOMPARE(d.refusalLabel->text(), ok ? QString() : kRefused);
    QVERIFY(boxes->boxes.isEmpty());
    QCOMPARE(frame::terminated(), false);
    if (!ok) {
      // The boxes keep what was typed.
      QCOMPARE(d.userNameEdit->text(), name);
      QCOMPARE(d.passwordEdit->text(), password);
    }
  }

  void anOldDigestIsReplacedAtTheFirstLogin() {
    addUser("ayse", "gizli1");
    addUser("mehmet", "baska");
    const QString digest = stored("ayse");
    {
      // A failed attempt changes nothing.
      Tpasswordsorgula d;
      d.show();
      attempt(d, "ayse", "yanlis");
      QVERIFY(!tarvglobals::loginok);
      QCOMPARE(stored("ayse"), digest);
      attempt(d, "ayse", "gizli1");
      QVERIFY(tarvglobals::loginok);
    }
    const QString now = stored("ayse");
    QVERIFY2(now.startsWith("$argon2id$"), qPrintable(now));
    QVERIFY(!now.contains("gizli1"));
    QCOMPARE(core::password::verify(now, "gizli1"), core::password::Check::Right);
    QCOMPARE(stored("mehmet"), db->scalar("SELECT md5('baska')").toString());   // others keep theirs
    // The next login reads the new form.
    tarvglobals::loginok = false;
    Tpasswordsorgula d;
    d.show();
    attempt(d, "ayse", "gizli2");
    QVERIFY(!tarvglobals::loginok);
    attempt(d, "ayse", "gizli1");
    QVERIFY(tarvglobals::loginok);
    QCOMPARE(stored("ayse"), now);
  }

  void eachHashHasASaltOfItsOwn() {
    const QString a = core::password::hash("gizli1"), b = core::password::hash("gizli1");
    QVERIFY(a != b);
    QCOMPARE(core::password::verify(a, "gizli1"), core::password::Check::Right);
    QCOMPARE(core::password::verify(b, "gizli1"), core::password::Check::Right);
    QCOMPARE(core::password::verify(a, "gizli2"), core::password::Check::Wrong);
    QCOMPARE(core::password::verify(QString(), QString()), core::password::Check::Wrong);
  }

  // The fixed string an unknown name is checked against has the parameters of stored hashes,
  // so that it costs what a real check costs, and no password opens it.
  void unknownNamesAreCheckedLikeKnownOnes() {
    const QString fixed = core::password::noOnesHash();
    const QString real = core::password::hash("gizli1");
    QCOMPARE(fixed.section(u'$', 0, 3), real.section(u'$', 0, 3));   // "$argon2id$v=19$m=...,t=...,p=..."
    QVERIFY(fixed != real);
    for (const QString &typed : {QString(), u"gizli1"_s, fixed})
      QCOMPARE(core::password::verify(fixed, typed), core::password::Check::Wrong);
    QCOMPARE(core::password::noOnesHash(), fixed);   // one string for the whole run
  }

  // Rows whose password is of no known form log nobody in, whatever is typed.
  void unusableStoredPasswordsAreRefused_data() {
    QTest::addColumn<QVariant>("storedPassword");
    QTest::addColumn<QString>("typed");
    const QString real = core::password::hash("gizli1");
    QTest::newRow("NULL") << QVariant(QMetaType::fromType<QString>()) << QString();
    QTest::newRow("empty") << QVariant(u""_s) << QString();
    QTest::newRow("the password in plain text") << QVariant(u"gizli1"_s) << u"gizli1"_s;
    QTest::newRow("malformed Argon2id") << QVariant(u"$argon2id$v=19$kirik"_s) << u"gizli1"_s;
    QTest::newRow("Argon2id cut short") << QVariant(real.left(real.size() - 10)) << u"gizli1"_s;
    QTest::newRow("MD5 digest of 31 digits") << QVariant(QString::fromLatin1(
                                                 QCryptographicHash::hash("gizli1", QCryptographicHash::Md5).toHex().left(31)))
                                             << u"gizli1"_s;
    QTest::newRow("the unknown names' string") << QVariant(core::password::noOnesHash()) << u"gizli1"_s;
  }

  void unusableStoredPasswordsAreRefused() {
    QFETCH(QVariant, storedPassword);
    QFETCH(QString, typed);
    db->exec("INSERT INTO tarvusers (username, password) VALUES ('ayse', ?)", {storedPassword});
    Tpasswordsorgula d;
    d.show();
    attempt(d, "ayse", typed);
    QVERIFY(!tarvglobals::loginok);
    QVERIFY(d.isVisible());
    QCOMPARE(d.refusalLabel->text(), kRefused);
    QCOMPARE(boxes->texts(), QStringList());
    // The row is left as it was.
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvusers WHERE BINARY password <=> BINARY ?", {storedPassword}).toInt(), 1);
  }

  void twoRowsOfOneUserAreRefused() {
    addUser("ayse", "gizli1");
    // The users table keeps one row per name...
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, addUser("ayse", "gizli1"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvusers").toInt(), 1);

    // ...and where a database lacks that index, the count check refuses two rows itself.
    db->exec("ALTER TABLE tarvusers DROP INDEX ux_tarvusers_username");
    addUser("ayse", "gizli1");
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM tarvusers WHERE username = 'ayse'").toInt(), 2);
    Tpasswordsorgula d;
    d.show();
    attempt(d, "ayse", "gizli1");
    QVERIFY(!tarvglobals::loginok);
    QVERIFY(d.isVisible());
    QCOMPARE(d.refusalLabel->text(), kRefused);
    QCOMPARE(tarvglobals::currentuser, QString());
  }

  void wrongThreeTimesThenRight() {
    addUser("ayse", "gizli1");
    Tpasswordsorgula d;
    d.show();
    for (const char *wrong : {"a", "b", "c"}) {
      attempt(d, "ayse", wrong);
      QVERIFY(!tarvglobals::loginok);
      QVERIFY(d.isVisible());
      QCOMPARE(d.refusalLabel->text(), kRefused);
    }
    attempt(d, "ayse", "gizli1");
    QVERIFY(tarvglobals::loginok);
    QCOMPARE(tarvglobals::currentuser, u"ayse"_s);
    QVERIFY(!d.isVisible());
    // The red text is never cleared.
    QCOMPARE(d.refusalLabel->text(), kRefused);
    QVERIFY(boxes->boxes.isEmpty());
    QVERIFY(!frame::terminated());
  }

  void enterMovesFocusWithoutLoggingIn() {
    addUser("ayse", "gizli1");
    Tpasswordsorgula d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(QApplication::focusWidget(), d.userNameEdit);
    QTest::keyClicks(d.userNameEdit, "ayse");
    QTest::keyClick(d.userNameEdit, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.passwordEdit);
    QCOMPARE(d.userNameEdit->text(), u"ayse"_s);
    QVERIFY(d.isVisible());
    QVERIFY(!tarvglobals::loginok);

    QTest::keyClicks(d.passwordEdit, "gizli1");
    QTest::keyClick(d.passwordEdit, Qt::Key_Enter); // the key pad's Enter as well
    QCOMPARE(QApplication::focusWidget(), d.okButton);
    QCOMPARE(d.passwordEdit->text(), u"gizli1"_s);
    QVERIFY(d.isVisible());
    QVERIFY(!tarvglobals::loginok);
    QCOMPARE(d.refusalLabel->text(), QString());

    // Enter on the OK button runs the check.
    QTest::keyClick(d.okButton, Qt::Key_Return);
    QVERIFY(tarvglobals::loginok);
    QVERIFY(!d.isVisible());
    QVERIFY(boxes->boxes.isEmpty());
  }

  void unreachableServer() {
    addUser("ayse", "gizli1");
    // Nothing listens there: the test server is bound to 127.0.0.1 only.
    tarvglobals::dbhost = "127.0.0.2";
    Tpasswordsorgula d;
    d.show();
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, frame::BoxKind::Error);
    QVERIFY(!boxes->boxes[0].text.isEmpty());
    QVERIFY(d.isVisible());
    QVERIFY(!d.connection->connected());

    attempt(d, "ayse", "gizli1");
    QCOMPARE(boxes->textsOf(frame::BoxKind::Error).size(), 2);
    QVERIFY(d.isVisible());
    QVERIFY(!tarvglobals::loginok);
    QCOMPARE(d.refusalLabel->text(), QString());
    // The password never appears in what the operator is shown.
    for (const QString &t : boxes->texts())
      QVERIFY(!t.contains("gizli1"));
  }

  // A connection refused at the start shows one text: a Turkish sentence naming the server's
  // host:port and what to check, then the client library's own text, once.
  void aFailedConnectionNamesTheServerAndWhatToCheck_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("clientText");
    QTest::newRow("wrong password") << "password" << "kullanıcı adını ve şifreyi denetleyiniz" << "Access denied";
    QTest::newRow("unknown database") << "database" << "veritabanı adını denetleyiniz" << "Unknown database";
    QTest::newRow("server down") << "down" << "sunucunun çalıştığını, adresini ve portunu denetleyiniz"
                                 << "Can't connect";
  }
  void aFailedConnectionNamesTheServerAndWhatToCheck() {
    QFETCH(QString, fault);
    QFETCH(QString, check);
    QFETCH(QString, clientText);
    const testsupport::ServerParams server = testsupport::serverParams();
    QString address = server.address();
    if (fault == "password") {
      tarvglobals::dbpassword = "yanlis";
    } else if (fault == "database") {
      tarvglobals::dbname = "tarvt_yok";
    } else {
      address = QStringLiteral("127.0.0.1:1"); // nothing listens on port 1
      tarvglobals::dbhost = address;
    }
    Tpasswordsorgula d;
    d.show();
    QCOMPARE(boxes->textsOf(frame::BoxKind::Error).size(), 1);
    const QString text = boxes->textsOf(frame::BoxKind::Error).at(0);
    QVERIFY2(text.startsWith(QStringLiteral("%1 adresindeki veritabanı sunucusuna bağlanılamadı; %2.\n").arg(address, check)),
             qPrintable(text));
    QCOMPARE(text.count(clientText), 1);
    QVERIFY(!text.contains("yanlis"));
    QVERIFY(!d.connection->connected());
  }

  // Qt's own dialogs speak Turkish once its translation is loaded, while the captions the
  // program names keep their words: the calendar's "OK" and "Cancel", and the message boxes'
  // OK, Cancel, Yes and No.
  void qtsDialogsInTurkishTheProgramsCaptionsKept() {
    QVERIFY(frame::installQtTranslation());
    QDialogButtonBox standard(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    QCOMPARE(standard.button(QDialogButtonBox::Ok)->text(), u"Tamam"_s);
    QCOMPARE(standard.button(QDialogButtonBox::Cancel)->text(), u"İptal"_s);
    frame::CalendarDialog calendar(nullptr, QDate(2026, 3, 10), {}, {});
    QCOMPARE(calendar.okButton()->text(), u"OK"_s);
    QCOMPARE(calendar.cancelButton()->text(), u"Cancel"_s);
    boxes.reset(); // the boxes the program shows
    QStringList seen;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        for (QAbstractButton *b : box->buttons())
          seen << b->text();
        box->reject();
      }
    });
    watch.start(10);
    frame::askYesNo(u"Soru"_s, u"Emin misiniz?"_s);
    frame::confirm(u"Silinsin mi?"_s);
    watch.stop();
    seen.sort();
    QCOMPARE(seen, (QStringList{"&No", "&Yes", "Cancel", "OK"}));
  }

  void missingTableShowsError() {
    db->exec("DROP TABLE tarvusers");
    Tpasswordsorgula d;
    d.show();
    attempt(d, "ayse", "gizli1");
    QCOMPARE(boxes->textsOf(frame::BoxKind::Error).size(), 1);
    QVERIFY(d.isVisible());
    QVERIFY(!tarvglobals::loginok);
  }

  void passwordChangeNotice() {
    Tpasswordsorgula d;
    d.show();
    d.userNameEdit->setText("ayse");
    QTest::mouseClick(d.changePasswordButton, Qt::LeftButton);
    QCOMPARE(boxes->boxes.size(), 1);
    QCOMPARE(boxes->boxes[0].kind, frame::BoxKind::Information);
    QCOMPARE(boxes->boxes[0].text, u"Şifre değiştirme işlemleri için yöneticinizle görüşünüz!"_s);
    QVERIFY(d.isVisible());
    QVERIFY(!tarvglobals::loginok);
    QCOMPARE(d.refusalLabel->text(), QString());
  }

  void closingWithoutLoginEndsProgram() {
    addUser("ayse", "gizli1");
    Tpasswordsorgula d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    attempt(d, "ayse", "yanlis");
    QVERIFY(!frame::terminated());
    // Escape is typed like any other key: the dialog stays open and the program goes on.
    QTest::keyClick(d.userNameEdit, Qt::Key_Escape);
    QTest::keyClick(d.passwordEdit, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    QVERIFY(!frame::terminated());
    QCOMPARE(d.userNameEdit->text(), u"ayse"_s);
    // The close box ends the program.
    d.close();
    QVERIFY(!d.isVisible());
    QVERIFY(frame::terminated());
    QVERIFY(!tarvglobals::loginok);
  }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
