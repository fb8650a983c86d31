#pragma once
// "Banka Hesap Hareketleri": the provider's bank accounts above and, below them, the deposits
// and withdrawals of the account chosen above, as stored. "Bakiye" is the balance typed by
// hand in the accounts' own window; nothing here adds anything up.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbgrid.h"
#include "frame/window.h"

class Tbankahesaphareketleri : public frame::Window {
  Q_OBJECT
public:
  explicit Tbankahesaphareketleri(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *bankAccounts;  // tarvbankalar; the master
  frame::Table *movements;     // tarvbankahareket, detail of bankAccounts by bankaid
  frame::DBGrid *accountGrid;  // the accounts
  frame::DBGrid *movementGrid; // the current account's movements
  QPushButton *closeButton;    // "&Close"

protected:
  void FormShow() override;
};
