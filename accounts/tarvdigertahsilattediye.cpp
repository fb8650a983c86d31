/*
 * Builds the entry form for cash receipts and payments that belong to no customer: the constructor
 * hands the base form its options (table, navigator buttons, fields, kinds), then lays out five
 * labelled controls in a single column and passes that layout to the base.
 */
#include "accounts/tarvdigertahsilattediye.h"

#include <QFormLayout>

using namespace frame;
using movemententry::EntryField;

// Unlike Tcaritahsilattediye, these options leave withCustomer unset.
Tdigertahsilattediye::Tdigertahsilattediye(QWidget *parent)
    : MovementEntryForm(parent, {.objectName = "digertahsilattediye",
                                 .caption = "Diğer Tahsilat Tediye İşlemleri",
                                 .width = 427,
                                 .height = 359,
                                 .table = "tarvkasahareket",
                                 .buttons = {NavButton::Insert, NavButton::Post, NavButton::Cancel},
                                 .fields = {EntryField::Date, EntryField::Kind, EntryField::DocumentNumber,
                                            EntryField::Description, EntryField::Amount},
                                 .title = "Cari İlişkisi Olmayan Tahsilat / Tediye İşlemleri",
                                 .kinds = {"Tahsilat", "Tediye"},
                                 .creditKind = "Tahsilat"}) {

  // The rows follow the order of .fields, one labelled control per row.
  auto *form = new QFormLayout;
  form->addRow("Tarih: ", dateBox);
  form->addRow("Hareket Türü: ", kindBox);
  form->addRow("Evrak No: ", documentNumber);
  form->addRow("Açıklama: ", description);
  form->addRow("Tutar: ", amount);

  layOut(form);
}
