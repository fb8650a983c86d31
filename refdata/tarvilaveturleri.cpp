/*
 * Fills the shared tariff-types window for addition types, kept in tarvilaveturleri.
 */
#include "refdata/tarvilaveturleri.h"

Tilaveturleri::Tilaveturleri(QWidget *parent)
    : TariffTypesForm(parent, {"ilaveturleri", "İlave Türleri", 1090, 484, "tarvilaveturleri", "ilaveadi", "İlave Adı"}) {
}
