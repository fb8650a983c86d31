#pragma once
// "Erişim Sonlandırma": ends a customer's Internet access account — its rows on the RADIUS
// server that holds it, then its local row in tarvradiususers.
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbgrid.h"

struct RadiusColumns;
struct RadiusRowIds;
class RadiusNameLock;
class HeldRadiusClaim;

class Terisimsonladirma : public CustomerWindow {
  Q_OBJECT
public:
  explicit Terisimsonladirma(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Connection *radiusConnection; // the database of the account's server
  frame::Table *accessAccounts;      // the current customer's access accounts
  frame::Query *radiusStatement;     // the statements of the removal, on either connection
  frame::DBGrid *accessAccountGrid;
  QPushButton *endButton;            // "Erişimi Sonladır"
  QPushButton *closeButton;

  // "Erişimi Sonladır": removes the selected account, step by step; a step that fails is
  // reported and ends the removal.
  void endAccess();

protected:
  void FormShow() override;

private:
  // The account the grid shows, as the removal read it.
  struct ShownAccount {
    qint64 id, musteriid, radiusserverid;
    QString username;
  };
  // The removal of an account whose server is not defined: its local row alone, once the
  // operator agrees.
  void removeLocalRowAlone(const ShownAccount &account);
  // Removes the account under the server's name lock: settles what an earlier operation on a
  // name the server holds as the same one left, checks that the row shown still stands and
  // claims the name, deletes the account's RADIUS rows (by their ids) in one transaction, then
  // its local row with the claim. A commit whose answer is lost is read back on a new session.
  void removeAccount(const ShownAccount &account, const RadiusColumns &columns);
  // Deletes the account's check and reply rows `rows` from the RADIUS database, in one
  // transaction; a commit whose answer was lost is read back. False where the server turned
  // out not to have deleted them.
  bool deleteRadiusRows(const ShownAccount &account, const RadiusColumns &columns, RadiusNameLock &lock,
                        const RadiusRowIds &rows, HeldRadiusClaim &claim);
  // Deletes the local row and the claim in one transaction; a commit whose answer was lost is
  // read back, and the delete made once more where the row still stands.
  void deleteLocalRow(const ShownAccount &account, HeldRadiusClaim &claim);
  // The refusal of a row that is no longer the one shown, and the list read again.
  void refuseRemoved();
};
