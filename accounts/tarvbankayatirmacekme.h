#pragma once
// "Bankaya Para Yatırma": books a deposit into one of the provider's bank accounts (tarvbankahareket),
// kind "BTahsilat", side "borc". The window opens on the first stored row of tarvbankahareket,
// whatever its kind; Insert starts a new deposit.
#include "accounts/bankaparahareketi.h"

class Tbankayaparayatirma : public BankaParaHareketiForm {
  Q_OBJECT
public:
  explicit Tbankayaparayatirma(QWidget *parent = nullptr);
  ~Tbankayaparayatirma() override;
};

// The instance while it exists.
extern Tbankayaparayatirma *bankayaparayatirma;
