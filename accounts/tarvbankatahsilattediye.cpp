#include "accounts/tarvbankatahsilattediye.h"

#include <QGridLayout>
#include <QVBoxLayout>

using namespace frame;
using hareketgirisi::EntryField;

Tbankatahsilattediye *bankatahsilattediye = nullptr;

Tbankatahsilattediye::Tbankatahsilattediye(QWidget *parent)
    : MovementEntryForm(parent, {.objectName = "bankatahsilattediye",
                                 .caption = "Banka Tahsilat/Tediye",
                                 .width = 925,
                                 .height = 537,
                                 .table = "tarvcarihareket",
                                 .buttons = {NavButton::Insert, NavButton::Post, NavButton::Cancel},
                                 .fields = {EntryField::Date, EntryField::DocumentNumber, EntryField::Kind, EntryField::BankAccount,
                                            EntryField::Description, EntryField::Amount},
                                 .title = "Banka Tahsilat / Tediye İşlemleri",
                                 .withCustomer = true,
                                 .kinds = {"BTahsilat", "BTediye"},
                                 .creditKind = "BTahsilat"}) {
  bankatahsilattediye = this;

  auto *entry = new QGridLayout;
  entry->addWidget(new QLabel("Tarih: ", this), 0, 0);
  entry->addWidget(dateBox, 0, 1);
  entry->addWidget(new QLabel("Evrak No: ", this), 0, 2);
  entry->addWidget(documentNumber, 0, 3);
  entry->addWidget(new QLabel("Tahsilat/Tediye: ", this), 1, 0);
  entry->addWidget(kindBox, 1, 1);
  entry->addWidget(new QLabel("Banka Hesap:", this), 1, 2);
  entry->addWidget(bankAccount, 1, 3);
  entry->addWidget(new QLabel("Açıklama: ", this), 2, 0, Qt::AlignTop);
  entry->addWidget(description, 2, 1);
  entry->addWidget(new QLabel("Tutar: ", this), 2, 2, Qt::AlignTop);
  entry->addWidget(amount, 2, 3, Qt::AlignTop);
  entry->setColumnStretch(1, 1);
  entry->setColumnStretch(3, 1);
  description->setMaximumHeight(60);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(titleLabel);
  lay->addLayout(entry);
  lay->addWidget(cariarama, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
}

Tbankatahsilattediye::~Tbankatahsilattediye() { bankatahsilattediye = nullptr; }
