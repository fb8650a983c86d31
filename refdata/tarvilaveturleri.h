#pragma once
// "İlave Türleri": the tariffs above, read-only, and below them the addition (extra charge) types of the tariff
// selected above, editable.
#include "refdata/tarifftypesform.h"

class Tilaveturleri : public TariffTypesForm {
  Q_OBJECT
public:
  explicit Tilaveturleri(QWidget *parent = nullptr);
};
