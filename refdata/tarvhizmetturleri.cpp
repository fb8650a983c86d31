/*
 * Opens the shared table editor on tarvhizmetturleri in a 607 by 358 window, with the service name
 * 400 wide and its unit amount 150 wide.
 */
#include "refdata/tarvhizmetturleri.h"

using namespace frame;

Thizmetturleri::Thizmetturleri(QWidget *parent)
    : TableEditorForm(parent, {"hizmetturleri",
                               "Hizmet Türleri",
                               607,
                               358,
                               "tarvhizmetturleri",
                               {
                                   GridColumn("hizmetadi", "Hizmet Adı", 400),
                                   GridColumn("hizmetbedeli", "Birim Tutar", 150),
                               },
                               {},
                               false}) {
}
