#pragma once
// "Stok Hareketleri": the stock cards, the movements of the selected card (editable; a new
// movement takes the card's id) and the counterparty customer of the selected movement.
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tstokhareketleri : public frame::Window {
  Q_OBJECT
public:
  explicit Tstokhareketleri(QWidget *parent = nullptr);
  ~Tstokhareketleri() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;   // tarvstokkart, read-only
  frame::Table *ZTable2;   // tarvstokhareket, detail of ZTable1 by urunid
  frame::Table *ZTable3;   // tarvcustomers, read-only, detail of ZTable2: id = kimekimdenid
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *DBGrid1;
  frame::DBGrid *DBGrid2;
  frame::DBGrid *DBGrid3;
  QPushButton *BitBtn1;

protected:
  void FormShow() override;
};

// The instance while it exists.
extern Tstokhareketleri *stokhareketleri;
