#pragma once
// "Cari Hesap Tahsilat Tediye İşlemleri": books a cash receipt from, or a payment to, the
// customer chosen with the customer search into that customer's current account
// (tarvcarihareket). The window opens on a new, empty movement; the kind "Tahsilat" is the
// side "alacak", any other "borc".
#include "accounts/movemententryform.h"

class Tcaritahsilattediye : public movemententry::MovementEntryForm {
  Q_OBJECT
public:
  explicit Tcaritahsilattediye(QWidget *parent = nullptr);
};
