/*
 * Sets up the deposit window as a BankTransferForm that stamps "BTahsilat" and kBorc, offers Edit
 * and Refresh but no Delete, and opens on a stored row.
 */
#include "accounts/tarvbankayatirmacekme.h"

#include "accounts/movemententryform.h"

using namespace frame;

Tbankayaparayatirma::Tbankayaparayatirma(QWidget *parent)
    : BankTransferForm(parent, {"bankayaparayatirma", "Bankaya Para Yatırma", 744, 201,
                                      {NavButton::Insert, NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh},
                                      "BTahsilat", movemententry::kBorc, false}) {
}
