#pragma once
// "Tarifeler": the table editor of the tariffs.
#include "core/tableeditor.h"

class Ttarifeler : public core::TableEditorForm {
  Q_OBJECT
public:
  explicit Ttarifeler(QWidget *parent = nullptr);
};
