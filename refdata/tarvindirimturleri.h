#pragma once
// "İndirim Türleri": the tariffs above, read-only, and below them the discount types of the tariff
// selected above, editable.
#include "refdata/tarifftypesform.h"

class Tindirimturleri : public TariffTypesForm {
  Q_OBJECT
public:
  explicit Tindirimturleri(QWidget *parent = nullptr);
};
