#pragma once
// "Bankalar ve Hesaplar": the table editor of the provider's bank accounts. The balance
// ("Bakiye") is typed by hand; no movement changes it.
#include "core/tableeditor.h"

class Tbankalarhesaplar : public core::TableEditorForm {
  Q_OBJECT
public:
  explicit Tbankalarhesaplar(QWidget *parent = nullptr);
};
