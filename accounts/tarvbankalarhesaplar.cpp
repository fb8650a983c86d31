/*
 * Configures the generic table editor for tarvbankalar. It passes the window name, the caption and
 * the size, then five grid columns in the order bankaadi, subeadi, hesapno, aciklama and sondurum,
 * with an empty list and true as the last two settings.
 */
#include "accounts/tarvbankalarhesaplar.h"

using namespace frame;

Tbankalarhesaplar::Tbankalarhesaplar(QWidget *parent)
    : TableEditorForm(parent, {"bankalarhesaplar",
                               "Bankalar ve Hesaplar",
                               974,
                               307,
                               "tarvbankalar",
                               {
                                   GridColumn("bankaadi", "Banka Adı", 180),
                                   GridColumn("subeadi", "Şube Adı", 150),
                                   GridColumn("hesapno", "Hesap No", 150),
                                   GridColumn("aciklama", "Açıklama", 250),
                                   GridColumn("sondurum", "Bakiye", 120),
                               },
                               {},
                               true}) {
}
