/*
 * Builds the goods invoice window, whose lines name stock cards from tarvstokkart and are saved as
 * "emtia" lines.
 */
#include "invoicing/tarvfaturakesmemal.h"

namespace {

InvoiceKind emtiaFaturasi() {
  InvoiceKind t;
  t.objectName = "faturakesmemal";
  t.caption = "Emtia Faturası Kesme";
  t.size = QSize(963, 652);
  t.referenceTable = "tarvstokkart";
  t.referenceName = "urunadi";
  t.referenceNoun = "stok kartı";
  t.lineIdField = "stokid";
  // The line keeps its name in stokadi, while the name drop-down offers the stock card's urunadi
  // column.
  t.lineNameField = "stokadi";
  t.fieldOrder = QStringList{"adet", "fiyat", "toplam", "stokid", "stokadi"};
  t.titles = QStringList{"Stok Adı", "Adet", "Fiyat", "Toplam"};
  t.lineKind = "emtia";
  t.templateName = "/reports/faturaemtia.lrf";
  return t;
}

} // namespace

Tfaturakesmemal::Tfaturakesmemal(QWidget *parent) : InvoiceEntryForm(emtiaFaturasi(), parent) {
}
