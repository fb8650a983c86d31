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
struct RadiusRowIds;
class RadiusNameLock;

class Terisimradiusayarlari : public CustomerWindow {
  Q_OBJECT
public:
  explicit Terisimradiusayarlari(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Connection *radiusConnection; // the picked server's database
  // The business database again, for the record of the creation under way (tarvradiusclaims):
  // it is committed while the account's local row waits for the RADIUS rows' commit.
  frame::Connection *claimConnection;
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
  // "Oluştur": creates the account from what the window holds, step by step; a step that
  // fails is reported and ends the creation.
  void createAccount();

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
  // The id of the picked server; 0 where none is picked.
  qint64 pickedServerId() const;
  // The tariff of the current subscription; 0 where there is none.
  qint64 subscribedTariffId() const;
  // The tariff's rate limit, its upload and its download limit ("/" alone where the tariff
  // is not found). Throws when the statement fails.
  QString tariffRateLimit(qint64 tarifeid);
  // The account as the window holds it: the current customer, the typed name and password and
  // the number of simultaneous logins.
  AccountRows accountToCreate(qint64 tarifeid, qint64 radiusserverid, const QString &rateLimit);
  // The box that tells the operator how the creation ended.
  void reportOutcome(Outcome outcome);
  // Writes the local row and the RADIUS rows, under the server's name lock: first a claim of
  // the name (committed), then the RADIUS rows in one transaction and the local row in one of
  // its own committed after it, then the claim is taken back. Busy: the lock was not granted in
  // time; NameHeld: the server already holds the name. Nothing is written in either case, nor
  // when a step fails (StepFailure, thrown once every write is rolled back or taken back by its
  // ids). A commit whose answer is lost is read back on a new session and the operation
  // finished or taken back; where the server cannot be reached again, the claim stays for the
  // next creation or removal of the name to settle.
  Outcome writeAccount(const AccountRows &a, const RadiusColumns &columns);
  // Settles what an earlier operation on a name the server holds as the same one left
  // unsettled, telling the operator what now stands.
  void settleLeftOver(const AccountRows &a, const QString &folded, RadiusNameLock &lock, const RadiusColumns &columns);
  // The account's row in tarvradiususers, with the signed-in user's name; gives its id.
  // Throws when the statement fails.
  qint64 insertLocalRow(const AccountRows &a);
  // The account's password, simultaneous-use and rate-limit rows, each a step of its own;
  // gives their ids.
  RadiusRowIds insertRadiusRows(const AccountRows &a, const RadiusColumns &columns);
  // After the answer to the RADIUS rows' commit was lost: on a new session under the lock,
  // whether every row stands (true), or none does (false: what stood is deleted). Throws
  // where the server cannot be reached again or the lock is not granted.
  bool radiusRowsStandAfterLostAnswer(RadiusNameLock &lock, const RadiusColumns &columns, const AccountRows &a,
                                      const RadiusRowIds &rows);
  // Deletes the RADIUS rows the creation wrote, by their ids, under the lock (taken again on a
  // new session where the one that held it was lost). Throws when it cannot.
  void takeBackRadiusRows(RadiusNameLock &lock, const RadiusColumns &columns, const AccountRows &a,
                          const RadiusRowIds &rows);
  // The refusal, in Turkish, of values the RADIUS database cannot hold, naming the characters
  // it would lose; empty when it holds every value. Throws when its statement fails.
  QString charactersRefused(const AccountRows &a, const RadiusColumns &columns);
};
