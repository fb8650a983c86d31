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

  frame::Connection *connection;
  frame::Table *cards;              // tarvstokkart, read-only
  frame::Table *movements;          // tarvstokhareket, detail of cards by urunid
  frame::Table *counterparty;       // tarvcustomers, read-only, detail of movements: id = kimekimdenid
  frame::DBNavigator *navigator;
  frame::DBGrid *cardGrid;
  frame::DBGrid *movementGrid;
  frame::DBGrid *counterpartyGrid;
  QPushButton *closeButton;

  // Inside the write of a new movement: refuses it where the card shown has been deleted, or
  // holds another product under its id, since the cards were read.
  void requireShownCard(frame::DataSet &ds);

protected:
  void FormShow() override;
};
