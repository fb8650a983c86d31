/*
 * Edits the tax rates of tarvvergiler through the shared table editor, whose navigator is limited
 * to Edit, Post, Cancel and Refresh. After each post it rereads the first row into the shared
 * kdvrate and oivrate with a query of its own.
 */
#include "refdata/tarvvergioranlariunit.h"

#include "core/tarvglobals.h"

using namespace frame;

Tvergioranlari::Tvergioranlari(QWidget *parent)
    : TableEditorForm(parent, {"vergioranlari",
                               "Vergi Oranları",
                               345,
                               207,
                               "tarvvergiler",
                               {
                                   GridColumn("kdvorani", "K.D.V. Oranı", 150),
                                   GridColumn("oivorani", "O.İ.V. Oranı", 150),
                               },
                               {NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh},
                               true}) {
  // The query runs on the editor's connection and lives as long as the window, which owns it.
  ratesQuery = new ReadOnlyQuery(this, connection, "ratesQuery");
  // The invoice windows compute their taxes from the shared rates; they follow every post.
  table->afterPost = [this](DataSet &) { readTaxRates(*ratesQuery); };
}

void readTaxRates(Query &query) {
  query.close();
  // The first row the table gives counts.
  query.setSql("SELECT kdvorani, oivorani FROM tarvvergiler LIMIT 1");
  query.open();
  // An empty table sets both rates to 0 instead of leaving the earlier values in place.
  if (query.isEmpty()) {
    tarvglobals::kdvrate = 0;
    tarvglobals::oivrate = 0;
  } else {
    tarvglobals::kdvrate = query.fieldByName("kdvorani").asInteger();
    tarvglobals::oivrate = query.fieldByName("oivorani").asInteger();
  }
  query.close();
}
