#include "refdata/tariflerunit.h"

using namespace frame;

namespace {

// The rates a tariff is usually sold at; the cells also take any other text, which goes to
// the RADIUS server as typed.
const QStringList kRates = {"256K", "512K", "1024K", "2M",  "3M",  "4M",  "5M",
                            "6M",   "7M",   "8M",    "12M", "16M", "24M", "32M"};

} // namespace

Ttarifeler::Ttarifeler(QWidget *parent)
    : TableEditorForm(parent, {"tarifeler",
                               "Tarifeler",
                               894,
                               510,
                               "tarvtarife",
                               {
                                   GridColumn("tarifeno", "Tarife No"),
                                   GridColumn("tarifeadi", "Tarife Adı", 150),
                                   GridColumn("aciklama", "Açıklama", 200),
                                   GridColumn("kotagigabyte", "Kota GB", 60),
                                   GridColumn("fiyat", "Fiyat"),
                                   GridColumn("downloadlimit", "Download", 110, kRates),
                                   GridColumn("uploadlimit", "Upload", 0, kRates),
                               },
                               {},
                               true}) {
}
