#pragma once
// "Hizmet Faturası Kesme": the service invoice, whose lines name service types.
#include "invoicing/faturakesmetemel.h"

class Tfaturakesmehizmet : public Tfaturakesmetemel {
  Q_OBJECT
public:
  explicit Tfaturakesmehizmet(QWidget *parent = nullptr);
  ~Tfaturakesmehizmet() override;
};

// The instance while it exists.
extern Tfaturakesmehizmet *faturakesmehizmet;
