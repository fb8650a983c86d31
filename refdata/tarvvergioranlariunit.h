#pragma once
// "Vergi Oranları": the editor of the tax rates. The table holds one row, which the main
// window reads at start; the navigator offers no Insert or Delete. A posted change reaches
// the shared rates at once, so that the next invoice of the same run carries it.
#include "frame/query.h"
#include "core/tableeditor.h"

class Tvergioranlari : public core::TableEditorForm {
  Q_OBJECT
public:
  explicit Tvergioranlari(QWidget *parent = nullptr);

  frame::ReadOnlyQuery *ratesQuery; // reads the rates anew after a post
};

// Reads kdvorani and oivorani of the first row of tarvvergiler into the shared rates
// (tarvglobals::kdvrate, oivrate; 0 and 0 for an empty table) through `query`, whose
// statement it replaces and which it leaves closed.
void readTaxRates(frame::Query &query);
