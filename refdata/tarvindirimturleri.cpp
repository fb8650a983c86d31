#include "refdata/tarvindirimturleri.h"

Tindirimturleri *indirimturleri = nullptr;

Tindirimturleri::Tindirimturleri(QWidget *parent)
    : TarifeTurleriForm(parent, {"indirimturleri", "İndirim Türleri", 1085, 527, "tarvindirimturleri", "indirimadi", "İndirim Adı"}) {
  indirimturleri = this;
}

Tindirimturleri::~Tindirimturleri() { indirimturleri = nullptr; }
