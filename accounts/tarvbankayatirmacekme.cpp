#include "accounts/tarvbankayatirmacekme.h"

#include "accounts/hareketgirisi.h"

using namespace frame;

Tbankayaparayatirma *bankayaparayatirma = nullptr;

Tbankayaparayatirma::Tbankayaparayatirma(QWidget *parent)
    : BankaParaHareketiForm(parent, {"bankayaparayatirma", "Bankaya Para Yatırma", 744, 201,
                                      {NavButton::Insert, NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh},
                                      "BTahsilat", hareketgirisi::kBorc, false}) {
  bankayaparayatirma = this;
}

Tbankayaparayatirma::~Tbankayaparayatirma() { bankayaparayatirma = nullptr; }
