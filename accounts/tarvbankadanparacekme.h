#pragma once
// "Bankadan Para Çekme": books a withdrawal from one of the provider's bank accounts
// (tarvbankahareket), kind "BTediye", side "alacak". The window opens on a new, empty withdrawal.
#include "accounts/banktransferform.h"

class Tbankadanparacekme : public BankTransferForm {
  Q_OBJECT
public:
  explicit Tbankadanparacekme(QWidget *parent = nullptr);
};
