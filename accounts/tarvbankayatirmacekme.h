#pragma once
// "Bankaya Para Yatırma": books a deposit into one of the provider's bank accounts (tarvbankahareket),
// kind "BTahsilat", side "borc". The window opens on the first stored row of tarvbankahareket,
// whatever its kind; Insert starts a new deposit.
#include "accounts/banktransferform.h"

class Tbankayaparayatirma : public BankTransferForm {
  Q_OBJECT
public:
  explicit Tbankayaparayatirma(QWidget *parent = nullptr);
};
