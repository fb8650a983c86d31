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
  // The removal of an account whose server is not defined: its local row alone, once the
  // operator agrees.
  void removeLocalRowAlone();
  // Deletes the account's check and reply rows from the RADIUS database, in one transaction.
  void deleteRadiusRows(const QString &username, const RadiusColumns &columns);
};
