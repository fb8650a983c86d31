#pragma once
// "Hizmet Türleri": the table editor of the service types named on service invoices.
#include "core/tableeditor.h"

class Thizmetturleri : public core::TableEditorForm {
  Q_OBJECT
public:
  explicit Thizmetturleri(QWidget *parent = nullptr);
};
