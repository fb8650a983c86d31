#pragma once
// "Yeni Stok Hareketi": enters stock movements in ("Gelen") and out ("Giden"), the customer
// chosen with the customer search being the counterparty. Before every post the movement
// gets the picked date and the chosen customer. The card's quantity on hand is not changed.
#include <QLabel>
#include <QPushButton>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"

class Tyenistokhareketi : public CustomerWindow {
  Q_OBJECT
public:
  explicit Tyenistokhareketi(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *movements;                // tarvstokhareket: the movement being entered
  frame::Table *products;                 // tarvstokkart, list of the product combo
  frame::DBNavigator *navigator;
  QLabel *productLabel;                   // "Ürün :"
  frame::DBLookupComboBox *productCombo;
  QLabel *dateLabel;                      // "İşlem Tarihi"
  frame::DateEdit *dateBox;
  QLabel *directionLabel;                 // "Gelen/Giden :"
  frame::DBComboBox *directionCombo;
  QLabel *descriptionLabel;               // "Açıklama :"
  frame::DBMemo *descriptionMemo;
  QLabel *quantityLabel;                  // "Miktar :"
  frame::DBEdit *quantityEdit;
  QPushButton *closeButton;

  // Before every post: the picked date (today where none is) and the chosen customer.
  void stampMovement(frame::DataSet &ds);

  // Inside the write of a movement: refuses it where the customer or the product chosen has
  // been deleted (or the product's id holds another product) since the lists were read.
  void requireChosenRows(frame::DataSet &ds);

protected:
  void FormShow() override;

private:
  // The name the product list read for the card `id` (null where it lists none).
  QVariant productNameOf(const QVariant &id);
};
