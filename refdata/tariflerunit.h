#pragma once
// "Tarifeler": the table editor of the tariffs.
#include "frame/tableeditor.h"

class Ttarifeler : public frame::TableEditorForm {
  Q_OBJECT
public:
  explicit Ttarifeler(QWidget *parent = nullptr);
};
