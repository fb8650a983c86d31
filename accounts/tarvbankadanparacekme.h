#pragma once
// "Bankadan Para Çekme": books a withdrawal from one of the provider's bank accounts
// (tarvbankahareket), kind "BTediye", side "alacak". The window opens on a new, empty withdrawal.
#include "accounts/bankaparahareketi.h"

class Tbankadanparacekme : public BankaParaHareketiForm {
  Q_OBJECT
public:
  explicit Tbankadanparacekme(QWidget *parent = nullptr);
  ~Tbankadanparacekme() override;
};

// The instance while it exists.
extern Tbankadanparacekme *bankadanparacekme;
