/*
 * Sets up the withdrawal window as a BankTransferForm that stamps "BTediye" and kAlacak, has
 * Delete among its buttons and opens on a new row.
 */
#include "accounts/tarvbankadanparacekme.h"

#include "accounts/movemententryform.h"

using namespace frame;

Tbankadanparacekme::Tbankadanparacekme(QWidget *parent)
    : BankTransferForm(parent, {"bankadanparacekme", "Bankadan Para Çekme", 618, 201,
                                      {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel},
                                      "BTediye", movemententry::kAlacak, true}) {
}
