/*
 * Configures the shared movement entry window to write into tarvcarihareket. It adds a customer
 * search, a kind box offering "BTahsilat" and "BTediye", and all six fields, then places them on a
 * grid of two caption-and-control pairs per row.
 */
#include "accounts/tarvbankatahsilattediye.h"

using namespace frame;
using movemententry::EntryField;

Tbankatahsilattediye::Tbankatahsilattediye(QWidget *parent)
    : MovementEntryForm(parent, {.objectName = "bankatahsilattediye",
                                 .caption = "Banka Tahsilat/Tediye",
                                 .width = 925,
                                 .height = 537,
                                 .table = "tarvcarihareket",
                                 .buttons = {NavButton::Insert, NavButton::Post, NavButton::Cancel},
                                 .fields = {EntryField::Date, EntryField::DocumentNumber, EntryField::Kind,
                                            EntryField::BankAccount, EntryField::Description, EntryField::Amount},
                                 .title = "Banka Tahsilat / Tediye İşlemleri",
                                 .withCustomer = true,
                                 .kinds = {"BTahsilat", "BTediye"},
                                 .creditKind = "BTahsilat"}) {

  // There are three rows, with captions in columns 0 and 2 and controls in columns 1 and 3,
  // stretched equally. The description's caption and the amount's caption and control sit at the
  // top of the third row, next to the taller description.
  layOut(entryGrid({{"Tarih: ", dateBox, 0, 0},
                     {"Evrak No: ", documentNumber, 0, 2},
                     {"Tahsilat/Tediye: ", kindBox, 1, 0},
                     {"Banka Hesap:", bankAccount, 1, 2},
                     {"Açıklama: ", description, 2, 0, 1, Qt::AlignTop},
                     {"Tutar: ", amount, 2, 2, 1, Qt::AlignTop, Qt::AlignTop}},
                    1, 1));
}
