#pragma once
// "İlave Türleri": the tariffs above, read-only, and below them the addition (extra charge) types of the tariff
// selected above, editable.
#include "refdata/tarifeturleri.h"

class Tilaveturleri : public TarifeTurleriForm {
  Q_OBJECT
public:
  explicit Tilaveturleri(QWidget *parent = nullptr);
  ~Tilaveturleri() override;
};

// The instance while it exists.
extern Tilaveturleri *ilaveturleri;
