#include "refdata/tarvilaveturleri.h"

Tilaveturleri *ilaveturleri = nullptr;

Tilaveturleri::Tilaveturleri(QWidget *parent)
    : TarifeTurleriForm(parent, {"ilaveturleri", "İlave Türleri", 1090, 484, "tarvilaveturleri", "ilaveadi", "İlave Adı"}) {
  ilaveturleri = this;
}

Tilaveturleri::~Tilaveturleri() { ilaveturleri = nullptr; }
