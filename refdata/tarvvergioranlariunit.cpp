#include "refdata/tarvvergioranlariunit.h"

using namespace frame;

Tvergioranlari *vergioranlari = nullptr;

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
  vergioranlari = this;
}

Tvergioranlari::~Tvergioranlari() { vergioranlari = nullptr; }
