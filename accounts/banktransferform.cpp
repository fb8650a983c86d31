/*
 * Turns a BankTransferDesign into the shared movement-entry design for tarvbankahareket. It then
 * lays the five controls out in two columns: account, date, document number and amount as labelled
 * rows on the left, and the description with its caption above it on the right.
 */
#include "accounts/banktransferform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace frame;
using movemententry::EntryField;

namespace {

// The table and the fields are fixed here; only the names, size, buttons, stamped kind and side
// and the start row come from the design.
movemententry::Design entryDesign(const BankTransferDesign &design) {
  return {.objectName = design.objectName,
          .caption = design.caption,
          .width = design.width,
          .height = design.height,
          .table = "tarvbankahareket",
          .buttons = design.buttons,
          .fields = {EntryField::BankAccount, EntryField::Date, EntryField::DocumentNumber, EntryField::Amount,
                     EntryField::Description},
          .stampedKind = design.hareketturu,
          .stampedSide = design.borcalacak,
          .startsOnNewRow = design.startsOnNewRow};
}

} // namespace

BankTransferForm::BankTransferForm(QWidget *parent, const BankTransferDesign &design)
    : MovementEntryForm(parent, entryDesign(design)) {
  auto *left = new QFormLayout;
  left->addRow("Banka hesap", bankAccount);
  left->addRow("Tarih", dateBox);
  left->addRow("Evrak no:", documentNumber);
  left->addRow("Tutar", amount);
  auto *right = new QVBoxLayout;
  auto *descriptionLabel = new QLabel("Açıklama", this);
  descriptionLabel->setBuddy(description);
  right->addWidget(descriptionLabel);
  right->addWidget(description, 1);
  auto *entry = new QHBoxLayout;
  entry->addLayout(left, 1);
  entry->addLayout(right, 1);
  layOut(entry);
}
