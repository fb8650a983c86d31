#pragma once
// "Kullanıcı Giriş": the login dialog shown before the main window can be used. A user name and
// password are checked against tarvusers, where the password is kept as an Argon2id string (or,
// for rows from before it, an MD5 digest, rewritten at the first login); the check runs in the
// program, and a refusal takes one Argon2id check whether the name is an operator's or not.
// Without a server, user or database in the configuration the dialog says which keys of
// tarvolo.conf are missing instead of connecting. Closing the dialog without a successful
// login ends the program.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/window.h"

class QKeyEvent;

class Tpasswordsorgula : public frame::Window {
  Q_OBJECT
public:
  explicit Tpasswordsorgula(QWidget *parent = nullptr);

  QLabel *titleLabel;
  QLabel *userNameLabel;
  QLineEdit *userNameEdit;
  QLabel *passwordLabel;
  QLineEdit *passwordEdit;
  QLabel *refusalLabel; // red, empty until a login is refused
  QPushButton *okButton;
  QPushButton *changePasswordButton;
  frame::Connection *connection;
  frame::ReadOnlyQuery *usersQuery;

  // Connects the dialog's connection with the shared parameters, or throws the Turkish error
  // that names the keys tarvolo.conf lacks; opens no dataset.
  void FormShow() override;
  // The login check; throws the missing-settings error before anything else.
  void logIn();
  // The password-change notice.
  void showPasswordChangeNotice();
  // Runs whenever the dialog closes, by any means: without a successful login the program ends.
  void FormClose();

  // Every way of closing the dialog (close box, accept) ends here.
  void done(int r) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // The OK button connects again: the operator may try once the server answers.
  bool staysOpenWithoutConnection() const override { return true; }

private:
  // Enter in either edit box moves the focus on and is consumed; gives true when it was consumed.
  bool moveFocusOnEnter(QKeyEvent *key);
};
