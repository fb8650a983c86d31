#pragma once
// "Vergi Oranları": the editor of the tax rates. The table holds one row, which the main
// window reads at start; the navigator offers no Insert or Delete.
#include "frame/tableeditor.h"

class Tvergioranlari : public frame::TableEditorForm {
  Q_OBJECT
public:
  explicit Tvergioranlari(QWidget *parent = nullptr);
  ~Tvergioranlari() override;
};

// The instance while it exists.
extern Tvergioranlari *vergioranlari;
