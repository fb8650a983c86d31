#pragma once
// "Emtia Faturası Kesme": the goods invoice, whose lines name stock cards. It records no stock
// movement.
#include "invoicing/invoiceentryform.h"

class Tfaturakesmemal : public InvoiceEntryForm {
  Q_OBJECT
public:
  explicit Tfaturakesmemal(QWidget *parent = nullptr);
};
