/*
 * Builds the stock-movement window. It uses movements over tarvstokhareket, a read-only products
 * table that fills the product combo, and the customer search CustomerWindow provides. Two hooks
 * on movements drive each save. beforePost stamps the date and the customer onto the row.
 * beforeWrite, inside the write, checks that the customer and, where the post names it, the
 * product still exist as the lists showed them. FormShow applies the connection settings, then
 * opens movements, products and the customer search.
 */
#include "stock/tarvyenistokhareketiunit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/rowmatch.h"
#include "stock/tarvstokkartunit.h"

using namespace frame;

Tyenistokhareketi::Tyenistokhareketi(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("yenistokhareketi");
  setWindowTitle("Yeni Stok Hareketi");
  setDialogBorder(940, 485);

  connection = new Connection(this, "connection");
  movements = new Table(this, connection, "movements");
  movements->setTableName("tarvstokhareket");
  // The date box is not bound to the table, so this hook is the only place tarih gets its value.
  movements->beforePost = [this](DataSet &ds) { stampMovement(ds); };
  // A refusal raised here stops the write, so nothing of the movement is stored.
  movements->beforeWrite = [this](DataSet &ds) { requireChosenRows(ds); };
  products = new Table(this, connection, "products");
  products->setTableName("tarvstokkart");
  // The products table only feeds the combo and productNameOf, so it is never edited here.
  products->setReadOnly(true);

  // This creates customerSearch, which the layout, FormShow and both hooks use, so it must come
  // before them.
  createCustomerSearch(connection, Qt::Horizontal, Cariarama::ListKind::Query);

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(movements);
  // There are no paging or Delete buttons, so movements are only added and edited here.
  navigator->setVisibleButtons(
      {NavButton::Insert, NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh});

  productLabel = makeLabel(this, "productLabel", "Ürün :");
  productCombo = new DBLookupComboBox(this, "productCombo");
  productCombo->setSorted(true);
  productCombo->setListSource(products, "id", "urunadi");
  // The combo shows urunadi but writes the card's id into urunid.
  productCombo->bind(movements, "urunid");

  dateLabel = makeLabel(this, "dateLabel", "İşlem Tarihi");
  dateBox = new DateEdit(this, "dateBox");
  dateBox->setDirectInput(false);
  dateBox->clearDate(); // nothing picked: a post stamps the day it is made

  directionLabel = makeLabel(this, "directionLabel", "Gelen/Giden :");
  directionCombo = new DBComboBox(this, "directionCombo");
  directionCombo->addItems({"Gelen", "Giden"});
  directionCombo->bind(movements, "gelengiden");

  descriptionLabel = makeLabel(this, "descriptionLabel", "Açıklama :");
  descriptionMemo = new DBMemo(this, "descriptionMemo");
  descriptionMemo->bind(movements, "aciklama");
  setCaptionLabel(descriptionLabel, descriptionMemo);

  quantityLabel = makeLabel(this, "quantityLabel", "Miktar :");
  quantityEdit = new DBEdit(this, "quantityEdit");
  quantityEdit->bind(movements, "miktar");

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *fields = new QGridLayout;
  fields->addWidget(productLabel, 0, 0);
  fields->addWidget(productCombo, 0, 1);
  fields->addWidget(dateLabel, 1, 0);
  fields->addWidget(dateBox, 1, 1);
  fields->addWidget(directionLabel, 2, 0);
  fields->addWidget(directionCombo, 2, 1);
  fields->addWidget(quantityLabel, 3, 0);
  fields->addWidget(quantityEdit, 3, 1);
  // The empty fifth row takes the spare height, keeping the four fields at the top.
  fields->setRowStretch(4, 1);
  auto *description = new QVBoxLayout;
  description->addWidget(descriptionLabel);
  description->addWidget(descriptionMemo, 1);
  auto *upper = new QHBoxLayout;
  upper->addLayout(fields, 1);
  upper->addLayout(description, 2);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addLayout(upper, 1);
  lay->addWidget(customerSearch, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  navigator->setFocus();
}

void Tyenistokhareketi::FormShow() {
  ApplyConnectionSettings(*connection);
  movements->open();
  products->open();
  customerSearch->open();
}

void Tyenistokhareketi::stampMovement(DataSet &ds) {
  // This runs on every post, edits included, so a stored movement takes the box's date and the
  // customer chosen now.
  ds.fieldByName("tarih").setDate(dateBox->dateValue());
  ds.fieldByName("kimekimdenid").setInteger(customerSearch->currentCustomerId());
}

QVariant Tyenistokhareketi::productNameOf(const QVariant &id) {
  // fieldIndex gives a negative index for a missing column; the loop then never runs and the
  // result is null.
  const int key = products->fieldIndex("id");
  const int name = products->fieldIndex("urunadi");
  // This is a linear search of the rows products read, and the first match wins. For example, an
  // id of 7 found in the third row returns that row's urunadi. A null id matches nothing.
  for (int i = 0; key >= 0 && name >= 0 && i < products->rowCount(); ++i)
    if (!id.isNull() && products->rowValue(i, key) == id)
      return products->rowValue(i, name);
  return {};
}

void Tyenistokhareketi::requireChosenRows(DataSet &ds) {
  // The hint for the operator that ends each refusal message.
  const QString after = "Pencereyi yeniden açarak güncel listeleri görebilirsiniz.";
  // The customer is checked on every write, unlike the product below.
  requireCustomer(*connection, ds.fieldByName("kimekimdenid").asLargeInt(), "stok hareketi", after);
  // The product as the combo offered it, where this post names it (a new movement, or another
  // product chosen for a stored one).
  const QVariant product = ds.fieldByName("urunid").value();
  // The product is checked only for a new movement or a changed urunid. Editing only the quantity
  // of a stored movement does not recheck its card.
  if (product.isNull() || !(ds.state() == DataSetState::Insert || ds.fieldModified("urunid")))
    return;
  // The name passed is the one the list read, so a card renamed since then is refused even though
  // its id still exists.
  requireStockCard(*connection, product, productNameOf(product), "stok hareketi", after);
}
