#include "support/tarvhataturleri.h"

using namespace frame;

Thataturleri::Thataturleri(QWidget *parent)
    : TableEditorForm(parent, {"hataturleri",
                               "Hata Türleri",
                               400,
                               314,
                               "tarvhataturleri",
                               // Types are posted as typed; deleting one leaves the records that name it as they are.
                               {GridColumn("hataturuadi", "Hata Türünün Adı", 360)},
                               {NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Insert,
                                NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel},
                               true}) {
}
