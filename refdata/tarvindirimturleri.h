#pragma once
// "İndirim Türleri": the tariffs above, read-only, and below them the discount types of the tariff
// selected above, editable.
#include "refdata/tarifeturleri.h"

class Tindirimturleri : public TarifeTurleriForm {
  Q_OBJECT
public:
  explicit Tindirimturleri(QWidget *parent = nullptr);
  ~Tindirimturleri() override;
};

// The instance while it exists.
extern Tindirimturleri *indirimturleri;
