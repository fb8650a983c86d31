/*
 * Builds the shared movement entry window from a Design. The constructor creates the connection,
 * the movements table with its post and write hooks, the optional customer search and account
 * list, and only those controls the design's fields name, in that order. FormShow applies the
 * connection settings and opens what was created, and a subclass arranges the controls through
 * entryGrid and layOut. On each post, stampMovement writes the date, the customer, the side and
 * the stamped kind. Inside each write, requireChosenRows checks that the chosen customer and any
 * newly chosen account still exist.
 */
#include "accounts/movemententryform.h"

#include <QPointer>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/dataset.h"
#include "frame/rowmatch.h"

using namespace frame;

namespace movemententry {

// Example: with creditKind "BTahsilat", the kind "BTahsilat" gives kAlacak, while "btahsilat" or
// "BTediye" gives kBorc.
QString sideOf(const QString &kind, const QString &creditKind) { return kind == creditKind ? kAlacak : kBorc; }

void enableWhileRowShown(frame::DataSet *ds, const QList<QWidget *> &controls) {
  QList<QPointer<QWidget>> guarded;
  for (QWidget *w : controls)
    guarded << QPointer<QWidget>(w);
  auto update = [ds, guarded] {
    const bool rowShown = ds->active() && !ds->isEmpty() && ds->recNo() >= 0;
    for (const QPointer<QWidget> &w : guarded)
      if (w)
        w->setEnabled(rowShown);
  };
  QObject::connect(ds, &frame::DataSet::stateChanged, ds, update);
  QObject::connect(ds, &frame::DataSet::rowsReset, ds, update);
  QObject::connect(ds, &frame::DataSet::currentChanged, ds, update);
  update();
}

MovementEntryForm::MovementEntryForm(QWidget *parent, const Design &design) : CustomerWindow(parent), design_(design) {
  setObjectName(design.objectName);
  setWindowTitle(QString::fromUtf8(design.caption));
  setDialogBorder(design.width, design.height);

  connection = new Connection(this, "connection");
  movements = new Table(this, connection, "movements");
  movements->setTableName(design.table);
  movements->beforePost = [this](DataSet &ds) { stampMovement(ds); };
  movements->beforeWrite = [this](DataSet &ds) { requireChosenRows(ds); };

  if (design.withCustomer) {
    createCustomerSearch(connection);
  }
  // The account list is created before the field loop because the BankAccount case needs it as its
  // list source.
  if (design.fields.contains(EntryField::BankAccount)) {
    // Every account, read when the window opens; kept in their own window.
    bankAccounts = new Table(this, connection, "bankAccounts");
    bankAccounts->setTableName("tarvbankalar");
    bankAccounts->setReadOnly(true);
  }

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(movements);
  navigator->setVisibleButtons(design.buttons);

  if (design.title)
    titleLabel = makeLabel(this, "titleLabel", QString::fromUtf8(design.title), true);

  // Created in the order Tab walks them.
  QList<QWidget *> typed;
  // Controls for fields the design does not name stay null; dateBox never goes into typed, since
  // it is bound to nothing.
  for (EntryField field : design.fields) {
    switch (field) {
    case EntryField::Date:
      dateBox = new DateEdit(this, "dateBox");
      dateBox->setDirectInput(false);
      dateBox->clearDate(); // nothing picked: a post stamps the day it is made
      break;
    case EntryField::Kind:
      kindBox = new DBComboBox(this, "kindBox");
      kindBox->addItems(design.kinds);
      kindBox->bind(movements, "hareketturu");
      typed << kindBox;
      break;
    case EntryField::DocumentNumber:
      documentNumber = new DBEdit(this, "documentNumber");
      documentNumber->setMaxLength(20);
      documentNumber->bind(movements, "evrakno");
      typed << documentNumber;
      break;
    case EntryField::BankAccount:
      bankAccount = new DBLookupComboBox(this, "bankAccount");
      bankAccount->setListSource(bankAccounts, "id", "hesapno");
      bankAccount->bind(movements, "bankaid");
      typed << bankAccount;
      break;
    case EntryField::Description:
      description = new DBMemo(this, "description");
      description->bind(movements, "aciklama");
      typed << description;
      break;
    case EntryField::Amount:
      amount = new DBEdit(this, "amount");
      amount->bind(movements, "tutar");
      typed << amount;
      break;
    }
  }

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  enableWhileRowShown(movements, typed);
  navigator->setFocus();
}

void MovementEntryForm::FormShow() {
  ApplyConnectionSettings(*connection);
  movements->open();
  if (customerSearch)
    customerSearch->open();
  if (bankAccounts)
    bankAccounts->open();
  if (design_.startsOnNewRow)
    movements->insert();
}

// Each cell takes two columns: its caption goes at cell.column and its control at cell.column + 1.
// Cells at columns 0 and 2 therefore put captions in 0 and 2 and controls in 1 and 3.
QGridLayout *MovementEntryForm::entryGrid(const QList<GridCell> &cells, int stretch1, int stretch3) {
  auto *grid = new QGridLayout;
  for (const GridCell &cell : cells) {
    auto *label = new QLabel(QString::fromUtf8(cell.caption), this);
    label->setBuddy(cell.control);
    grid->addWidget(label, cell.row, cell.column, cell.captionAlignment);
    grid->addWidget(cell.control, cell.row, cell.column + 1, cell.rowSpan, 1, cell.controlAlignment);
  }
  grid->setColumnStretch(1, stretch1);
  grid->setColumnStretch(3, stretch3);
  // Only windows laid out with entryGrid get this height cap on the description.
  if (description)
    description->setMaximumHeight(60);
  return grid;
}

void MovementEntryForm::layOut(QLayout *entry) {
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  if (titleLabel)
    lay->addWidget(titleLabel);
  // Without the customer search the entry takes the height left.
  lay->addLayout(entry, customerSearch ? 0 : 1);
  if (customerSearch)
    lay->addWidget(customerSearch, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  // A form row's label is its control's caption, by which a refused value is named.
  for (QLabel *label : findChildren<QLabel *>())
    if (label->buddy())
      setCaptionLabel(label, label->buddy());
}

// The values are overwritten, not just filled in: the stamped columns replace whatever the row
// held before.
void MovementEntryForm::stampMovement(DataSet &ds) {
  ds.fieldByName("tarih").setDate(dateBox->dateValue());
  if (customerSearch)
    ds.fieldByName("carihesapid").setInteger(customerSearch->currentCustomerId());
  if (kindBox) {
    // With a kind box, the side follows the kind the operator picked, through sideOf and
    // design_.creditKind.
    ds.fieldByName("borcalacak").setString(sideOf(ds.fieldByName("hareketturu").asString(), design_.creditKind));
  } else {
    ds.fieldByName("borcalacak").setString(design_.stampedSide);
    ds.fieldByName("hareketturu").setString(design_.stampedKind);
  }
}

void MovementEntryForm::requireChosenRows(DataSet &ds) {
  const QString after = "Pencereyi yeniden açarak güncel listeleri görebilirsiniz.";
  if (customerSearch)
    requireCustomer(*connection, ds.fieldByName("carihesapid").asLargeInt(), "hareket", after);
  if (!bankAccount)
    return;
  const QVariant account = ds.fieldByName("bankaid").value();
  // The account is checked only when one is set and the row is either new or has had bankaid
  // changed; an Edit that leaves the account alone is not checked again.
  if (account.isNull() || !(ds.state() == DataSetState::Insert || ds.fieldModified("bankaid")))
    return;
  const QString gone = QStringLiteral("Seçili banka hesabı, liste okunduktan sonra başka bir kullanıcı tarafından "
                                      "silinmiş; hareket kaydedilmedi. %1")
                           .arg(after);
  requireRow(*connection, ReadRow{"tarvbankalar", "id", account, {}}, gone, gone);
}

} // namespace movemententry
