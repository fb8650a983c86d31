/*
 * Builds the stock-card window and the check other windows use to confirm a stock card. One Table
 * over tarvstokkart is shared by the navigator and every bound edit. The constructor only wires
 * the controls to it, and FormShow opens it once the window is shown. requireStockCard is called
 * while a stock movement is written. It confirms, by id and by the name a list showed, that the
 * card still exists as shown.
 */
#include "stock/tarvstokkartunit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/rowmatch.h"

using namespace frame;

Tstokkart::Tstokkart(QWidget *parent) : Window(parent) {
  setObjectName("stokkart");
  setWindowTitle("Yeni Stok Kartı");
  setDialogBorder(636, 272);

  connection = new Connection(this, "connection");
  cards = new Table(this, connection, "cards");
  cards->setTableName("tarvstokkart");
  // The id is typed, so a card deleted by another operator may come back under its id as another
  // product: a change is written only to the card that still has the name shown.
  cards->setIdentityFields({"urunadi"});

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(cards);

  cardInfoLabel = makeLabel(this, "cardInfoLabel", "Stok Kart Bilgisi", true);
  productIdLabel = makeLabel(this, "productIdLabel", "Ürün ID:");
  productIdEdit = new DBEdit(this, "productIdEdit");
  productIdEdit->bind(cards, "id");
  productNameLabel = makeLabel(this, "productNameLabel", "Ürün Adı :");
  productNameEdit = new DBEdit(this, "productNameEdit");
  productNameEdit->setMaxLength(30);
  productNameEdit->bind(cards, "urunadi");
  descriptionLabel = makeLabel(this, "descriptionLabel", "Ürün Açıklaması");
  descriptionEdit = new DBEdit(this, "descriptionEdit");
  descriptionEdit->setMaxLength(20);
  descriptionEdit->bind(cards, "aciklama");
  unitLabel = makeLabel(this, "unitLabel", "Ölçü Birimi :");
  unitCombo = new DBComboBox(this, "unitCombo");
  unitCombo->addItems({"adet", "kilogram", "litre"});
  unitCombo->bind(cards, "birim");
  barcodeLabel = makeLabel(this, "barcodeLabel", "Barkod :");
  barcodeEdit = new DBEdit(this, "barcodeEdit");
  barcodeEdit->setMaxLength(30);
  barcodeEdit->bind(cards, "barkod");
  onHandLabel = makeLabel(this, "onHandLabel", "Şu anda Stokta Bulunan", true);
  onHandEdit = new DBEdit(this, "onHandEdit");
  onHandEdit->bind(cards, "sondurum");

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *card = new QFormLayout;
  card->addRow(cardInfoLabel);
  card->addRow(productIdLabel, productIdEdit);
  card->addRow(productNameLabel, productNameEdit);
  card->addRow(descriptionLabel, descriptionEdit);
  card->addRow(unitLabel, unitCombo);
  card->addRow(barcodeLabel, barcodeEdit);
  auto *onHand = new QVBoxLayout;
  onHand->addWidget(onHandLabel);
  onHand->addWidget(onHandEdit);
  onHand->addStretch();
  auto *columns = new QHBoxLayout;
  // The card fields get three parts of the spare width and the on-hand column two, with 20 pixels
  // between them.
  columns->addLayout(card, 3);
  columns->addSpacing(20);
  columns->addLayout(onHand, 2);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addLayout(columns, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  // Focus starts on the navigator, so the keyboard first pages or edits cards rather than typing
  // into a field.
  navigator->setFocus();
}

void Tstokkart::FormShow() {
  // The settings are applied before open, because the table reads through this connection.
  ApplyConnectionSettings(*connection);
  cards->open();
}

void requireStockCard(Connection &connection, const QVariant &cardId, const QVariant &shownName, const QString &what,
                      const QString &after) {
  // A movement that names no card has nothing to check and passes.
  if (cardId.isNull())
    return;
  // The shown name is used only to name the card in both messages.
  const QString name = shownName.toString();
  // The row is read by id and its urunadi is compared as text with shownName. The first message
  // reports a card that was deleted; the second reports one that was changed or reopened under the
  // same id. For example, with name "Çay" and what "stok hareketi", the text reads "Seçili stok
  // kartı (Çay) … stok hareketi kaydedilmedi." followed by after.
  requireRow(connection, ReadRow{"tarvstokkart", "id", cardId, {{"urunadi", FieldKind::Text, shownName}}},
             QStringLiteral("Seçili stok kartı (%1), liste okunduktan sonra başka bir kullanıcı tarafından silinmiş; "
                            "%2 kaydedilmedi. %3")
                 .arg(name, what, after),
             QStringLiteral("Seçili stok kartı (%1), liste okunduktan sonra başka bir kullanıcı tarafından "
                            "değiştirilmiş ya da silinip aynı numarayla başka bir ürün olarak açılmış; %2 kaydedilmedi. %3")
                 .arg(name, what, after));
}
