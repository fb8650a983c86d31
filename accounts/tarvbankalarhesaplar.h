#pragma once
// "Bankalar ve Hesaplar": the table editor of the provider's bank accounts. The balance
// ("Bakiye") is typed by hand; no movement changes it.
#include "frame/tableeditor.h"

class Tbankalarhesaplar : public frame::TableEditorForm {
  Q_OBJECT
public:
  explicit Tbankalarhesaplar(QWidget *parent = nullptr);
};
