#pragma once
// "Yeni Stok Kartı": the stock cards, one at a time, paged with the navigator. The card's id is
// typed by the operator; a card posted without one gets the next free id from the database.
#include <QLabel>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

// For a stock movement that names the card `cardId` a list showed under the name `shownName`:
// refuses it (EStaleRow) where that card has been deleted since, or holds another name (deleted
// and opened again under the same typed id, or renamed), saying that `what` was not saved, then
// `after`. Run inside the write's transaction (a beforeWrite handler), it holds the card's row
// until the movement is written.
void requireStockCard(frame::Connection &connection, const QVariant &cardId, const QVariant &shownName,
                      const QString &what, const QString &after);

class Tstokkart : public frame::Window {
  Q_OBJECT
public:
  explicit Tstokkart(QWidget *parent = nullptr);

  frame::Connection *connection;
  frame::Table *cards;             // tarvstokkart
  frame::DBNavigator *navigator;
  QLabel *cardInfoLabel;           // "Stok Kart Bilgisi"
  QLabel *productIdLabel;          // "Ürün ID:"
  frame::DBEdit *productIdEdit;    // id
  QLabel *productNameLabel;        // "Ürün Adı :"
  frame::DBEdit *productNameEdit;  // urunadi
  QLabel *descriptionLabel;        // "Ürün Açıklaması"
  frame::DBEdit *descriptionEdit;  // aciklama
  QLabel *unitLabel;               // "Ölçü Birimi :"
  frame::DBComboBox *unitCombo;    // birim
  QLabel *barcodeLabel;            // "Barkod :"
  frame::DBEdit *barcodeEdit;      // barkod
  QLabel *onHandLabel;             // "Şu anda Stokta Bulunan"
  frame::DBEdit *onHandEdit;       // sondurum
  QPushButton *closeButton;

protected:
  void FormShow() override;
};
