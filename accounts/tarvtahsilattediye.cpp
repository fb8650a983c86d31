/*
 * Builds the form for receipts from, and payments to, a customer: the constructor passes the base
 * form its options, including withCustomer, then places the same five entry controls in a grid
 * instead of a single column.
 */
#include "accounts/tarvtahsilattediye.h"

using namespace frame;
using movemententry::EntryField;

// Uses the same kinds and creditKind as Tdigertahsilattediye, but writes to tarvcarihareket.
Tcaritahsilattediye::Tcaritahsilattediye(QWidget *parent)
    : MovementEntryForm(parent, {.objectName = "caritahsilattediye",
                                 .caption = "Cari Hesap Tahsilat Tediye İşlemleri",
                                 .width = 928,
                                 .height = 563,
                                 .table = "tarvcarihareket",
                                 .buttons = {NavButton::Insert, NavButton::Post, NavButton::Cancel},
                                 .fields = {EntryField::Date, EntryField::Kind, EntryField::DocumentNumber,
                                            EntryField::Description, EntryField::Amount},
                                 .title = "Tahsilat / Tediye İşlemleri",
                                 .withCustomer = true,
                                 .kinds = {"Tahsilat", "Tediye"},
                                 .creditKind = "Tahsilat"}) {

  // The label "Makbuz Türü" names the same kind control that the other cash form labels "Hareket
  // Türü".
  layOut(entryGrid({{"Tarih: ", dateBox, 0, 0},
                     {"Makbuz Türü: ", kindBox, 1, 0},
                     {"Evrak No: ", documentNumber, 2, 0},
                     {"Açıklama: ", description, 0, 2, 2, Qt::AlignTop},
                     {"Tutar: ", amount, 2, 2}},
                    1, 2));
}
