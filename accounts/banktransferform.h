#pragma once
// The design the bank deposit and bank withdrawal windows share: a navigator, the account, a
// date bound to nothing, the document number, the amount and the description of one row of
// tarvbankahareket. Every post stamps the date, the side and the kind of the window's
// movement, also on a stored row opened with Edit, whatever it was before.
#include <QSet>

#include "accounts/movemententryform.h"

struct BankTransferDesign {
  const char *objectName;
  const char *caption;
  int width, height;
  QSet<frame::NavButton> buttons;
  const char *hareketturu;   // "BTahsilat" or "BTediye"
  QString borcalacak;        // "borc" or "alacak"
  bool startsOnNewRow;       // the window opens on a new row, or on the first stored one
};

class BankTransferForm : public movemententry::MovementEntryForm {
  Q_OBJECT
public:
  BankTransferForm(QWidget *parent, const BankTransferDesign &design);
};
