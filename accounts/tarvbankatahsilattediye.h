#pragma once
// "Banka Tahsilat/Tediye": books a customer's bank transfer, received from or paid to the
// customer chosen with the customer search, into that customer's current account
// (tarvcarihareket), naming the provider's bank account it went through. The window opens
// on a new, empty transfer; the kind "BTahsilat" is the side "alacak", any other "borc".
#include "accounts/movemententryform.h"

class Tbankatahsilattediye : public movemententry::MovementEntryForm {
  Q_OBJECT
public:
  explicit Tbankatahsilattediye(QWidget *parent = nullptr);
};
