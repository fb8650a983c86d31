#pragma once
// "Hizmet Faturası Kesme": the service invoice, whose lines name service types.
#include "invoicing/invoiceentryform.h"

class Tfaturakesmehizmet : public InvoiceEntryForm {
  Q_OBJECT
public:
  explicit Tfaturakesmehizmet(QWidget *parent = nullptr);
};
