#pragma once
// "Hizmet Türleri": the table editor of the service types named on service invoices.
#include "frame/tableeditor.h"

class Thizmetturleri : public frame::TableEditorForm {
  Q_OBJECT
public:
  explicit Thizmetturleri(QWidget *parent = nullptr);
};
