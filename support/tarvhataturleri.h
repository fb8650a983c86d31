#pragma once
// "Hata Türleri": the table editor of the support-call types.
#include "core/tableeditor.h"

class Thataturleri : public core::TableEditorForm {
  Q_OBJECT
public:
  explicit Thataturleri(QWidget *parent = nullptr);
};
