/*
 * Builds the service invoice window, whose lines name service types from tarvhizmetturleri and are
 * saved as "hizmet" lines.
 */
#include "invoicing/tarvfaturakesme.h"

namespace {

InvoiceKind hizmetFaturasi() {
  InvoiceKind t;
  t.objectName = "faturakesmehizmet";
  t.caption = "Hizmet Faturası Kesme";
  t.size = QSize(960, 656);
  t.referenceTable = "tarvhizmetturleri";
  t.referenceName = "hizmetadi";
  t.referenceNoun = "hizmet türü";
  t.lineIdField = "hizmetid";
  // The line's name field and the reference's name column are both hizmetadi.
  t.lineNameField = "hizmetadi";
  t.fieldOrder = QStringList{"hizmetid", "hizmetadi", "adet", "fiyat", "toplam"};
  t.titles = QStringList{"Hizmet Adı", "Adet", "Birim Fiyat", "Toplam"};
  t.lineKind = "hizmet";
  t.templateName = "/reports/faturahizmet.lrf";
  return t;
}

} // namespace

Tfaturakesmehizmet::Tfaturakesmehizmet(QWidget *parent) : InvoiceEntryForm(hizmetFaturasi(), parent) {
}
