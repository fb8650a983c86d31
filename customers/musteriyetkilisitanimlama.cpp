/*
 * Builds the window that edits the persons authorized for one customer. The customer search panel
 * sits on top, and below it the tarvmusteriyetkili table tied to the listed customer, with its
 * navigator, grid and close button. Nothing is read while the window is constructed: FormShow
 * applies the connection settings, then opens the customer list before the persons table.
 */
#include "customers/musteriyetkilisitanimlama.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

namespace {

const QStringList kAuthorityLevels = {"Tüm Yetkiler",   "Ödeme-Genel",   "Teknik-Genel",   "Teknik-Domain",
                                      "Teknik-Hosting", "Teknik-Sunucu", "Teknik-VPS-VDS", "Destek-Genel"};

} // namespace

Tmusteriyetkilisitanimlama::Tmusteriyetkilisitanimlama(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("musteriyetkilisitanimlama");
  setWindowTitle("Müşteri Yetkilisi Tanımla");
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  resize(900, 600);

  connection = new Connection(this, "connection");
  // The panel must exist before persons is built, since setMasterSource below reads
  // customerSearch->list.
  createCustomerSearch(connection);

  persons = new Table(this, connection, "persons");
  persons->setTableName("tarvmusteriyetkili");
  // Links persons to the customer list's current row: the list's id against the table's
  // carihesapid.
  persons->setMasterSource(customerSearch->list, "id", "carihesapid");
  // A new person is the listed customer's: refused where another operator deleted that customer.
  persons->beforeWrite = [this](DataSet &ds) {
    // Edits that leave carihesapid alone skip the lookup; only new rows and a changed customer are
    // checked.
    if (ds.state() == DataSetState::Insert || ds.fieldModified("carihesapid"))
      requireCustomer(*connection, ds.fieldByName("carihesapid").asLargeInt(), "yetkili",
                      "Yetkiliyi iptal edip müşteriyi yeniden arayın.");
  };

  personsNavigator = new DBNavigator(this, "personsNavigator");
  personsNavigator->setDataSet(persons);

  personsGrid = new DBGrid(this, "personsGrid");
  personsGrid->setDataSet(persons);
  personsGrid->setColumns({
      GridColumn("yetkisi", "Yetki Seviyesi", 140, kAuthorityLevels),
      GridColumn("adi", "Adı", 150),
      GridColumn("soyadi", "Soyadı", 150),
      GridColumn("tcno", "T.C.No", 120),
      GridColumn("telefon", "Telefon", 120),
  });

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(customerSearch, 1);
  lay->addWidget(personsNavigator);
  lay->addWidget(personsGrid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
}

void Tmusteriyetkilisitanimlama::FormShow() {
  ApplyConnectionSettings(*connection);
  customerSearch->open();
  persons->open();
}
