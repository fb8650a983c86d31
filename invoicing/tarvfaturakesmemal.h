#pragma once
// "Emtia Faturası Kesme": the goods invoice, whose lines name stock cards. It records no stock
// movement.
#include "invoicing/faturakesmetemel.h"

class Tfaturakesmemal : public Tfaturakesmetemel {
  Q_OBJECT
public:
  explicit Tfaturakesmemal(QWidget *parent = nullptr);
  ~Tfaturakesmemal() override;
};

// The instance while it exists.
extern Tfaturakesmemal *faturakesmemal;
