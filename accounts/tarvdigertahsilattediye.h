#pragma once
// "Diğer Tahsilat Tediye İşlemleri": books a cash receipt or payment that belongs to no
// customer into the cash book (tarvkasahareket). The window opens on a new, empty movement;
// the kind "Tahsilat" is the side "alacak", any other "borc".
#include "accounts/movemententryform.h"

class Tdigertahsilattediye : public movemententry::MovementEntryForm {
  Q_OBJECT
public:
  explicit Tdigertahsilattediye(QWidget *parent = nullptr);
};
