#include "accounts/tarvtahsilattediye.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace frame;
using hareketgirisi::EntryField;

Tcaritahsilattediye *caritahsilattediye = nullptr;

Tcaritahsilattediye::Tcaritahsilattediye(QWidget *parent)
    : MovementEntryForm(parent, {.objectName = "caritahsilattediye",
                                 .caption = "Cari Hesap Tahsilat Tediye İşlemleri",
                                 .width = 928,
                                 .height = 563,
                                 .table = "tarvcarihareket",
                                 .buttons = {NavButton::Insert, NavButton::Post, NavButton::Cancel},
                                 .fields = {EntryField::Date, EntryField::Kind, EntryField::DocumentNumber, EntryField::Description,
                                            EntryField::Amount},
                                 .title = "Tahsilat / Tediye İşlemleri",
                                 .withCustomer = true,
                                 .kinds = {"Tahsilat", "Tediye"},
                                 .creditKind = "Tahsilat"}) {
  caritahsilattediye = this;

  auto *entry = new QGridLayout;
  entry->addWidget(new QLabel("Tarih: ", this), 0, 0);
  entry->addWidget(dateBox, 0, 1);
  entry->addWidget(new QLabel("Makbuz Türü: ", this), 1, 0);
  entry->addWidget(kindBox, 1, 1);
  entry->addWidget(new QLabel("Evrak No: ", this), 2, 0);
  entry->addWidget(documentNumber, 2, 1);
  entry->addWidget(new QLabel("Açıklama: ", this), 0, 2, Qt::AlignTop);
  entry->addWidget(description, 0, 3, 2, 1);
  entry->addWidget(new QLabel("Tutar: ", this), 2, 2);
  entry->addWidget(amount, 2, 3);
  entry->setColumnStretch(1, 1);
  entry->setColumnStretch(3, 2);
  description->setMaximumHeight(60);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(titleLabel);
  lay->addLayout(entry);
  lay->addWidget(cariarama, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
}

Tcaritahsilattediye::~Tcaritahsilattediye() { caritahsilattediye = nullptr; }
