#pragma once
// "İnternet Erişim Radius Ayarları": creates a customer's Internet access account — once the
// picked RADIUS server is reached and holds no such name, the local row in tarvradiususers
// and the account's rows in that server's database, all of them or none.
#include <QLineEdit>
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/memdataset.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"

struct RadiusColumns;

class Terisimradiusayarlari : public CustomerWindow {
  Q_OBJECT
public:
  explicit Terisimradiusayarlari(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Connection *radiusConnection; // the picked server's database
  frame::ReadOnlyQuery *subscriptions; // the clicked customer's subscriptions with their tariffs
  frame::Table *radiusServers;         // tarvradiusservers, the servers to pick from
  frame::MemDataSet *pickedServer;     // the id of the picked server
  frame::Query *radiusStatement;       // the statements of the creation, on either connection
  frame::DBGrid *subscriptionGrid;
  QLineEdit *userNameBox;
  QLineEdit *passwordBox;
  frame::DBLookupComboBox *serverChoice;
  frame::SpinEdit *simultaneousLogins;
  QPushButton *createButton;           // "Oluştur"
  QPushButton *closeButton;

  void showCustomerSubscriptions();
  void createAccount();
  // Creates the account from what the window holds, step by step.
  void erisimolustur();

protected:
  void FormShow() override;

private:
  // What the account's rows are written with.
  struct AccountRows {
    qint64 musteriid, tarifeid, radiusserverid;
    QString username, password, rateLimit;
    int simultaneousUse;
  };
  enum class Outcome { Created, Busy, NameHeld };
  // Writes the local row and the RADIUS rows, under the server's name lock: the RADIUS rows in
  // one transaction, the local row in one of its own committed after it. Busy: the lock was
  // not granted in time; NameHeld: the server already holds the name. Nothing is written in
  // either case, nor when a step fails (StepFailure, thrown once every write is rolled back).
  Outcome writeAccount(const AccountRows &a, const RadiusColumns &columns);
  // The refusal, in Turkish, of values the RADIUS database cannot hold, naming the characters
  // it would lose; empty when it holds every value. Throws when its statement fails.
  QString charactersRefused(const AccountRows &a, const RadiusColumns &columns);
};
