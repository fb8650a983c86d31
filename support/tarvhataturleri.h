#pragma once
// "Hata Türleri": the table editor of the support-call types.
#include "frame/tableeditor.h"

class Thataturleri : public frame::TableEditorForm {
  Q_OBJECT
public:
  explicit Thataturleri(QWidget *parent = nullptr);
};
