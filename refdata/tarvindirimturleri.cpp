/*
 * Fills the shared tariff-types window for discount types, kept in tarvindirimturleri.
 */
#include "refdata/tarvindirimturleri.h"

Tindirimturleri::Tindirimturleri(QWidget *parent)
    : TariffTypesForm(parent, {"indirimturleri", "İndirim Türleri", 1085, 527, "tarvindirimturleri", "indirimadi", "İndirim Adı"}) {
}
