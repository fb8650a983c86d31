#include "accounts/tarvbankadanparacekme.h"

#include "accounts/hareketgirisi.h"

using namespace frame;

Tbankadanparacekme *bankadanparacekme = nullptr;

Tbankadanparacekme::Tbankadanparacekme(QWidget *parent)
    : BankaParaHareketiForm(parent, {"bankadanparacekme", "Bankadan Para Çekme", 618, 201,
                                      {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel},
                                      "BTediye", hareketgirisi::kAlacak, true}) {
  bankadanparacekme = this;
}

Tbankadanparacekme::~Tbankadanparacekme() { bankadanparacekme = nullptr; }
