/*
 * Builds a window whose data-bound controls edit one row of tarvcustomers and opens it on a blank
 * row. The constructor creates the connection and table first, then the navigator, heading, card
 * fields and close button, and lays them out last. FormShow applies the connection settings, opens
 * the table and starts an insert, which the navigator's Post or Cancel ends.
 */
#include "customers/yenimusteri.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

namespace {
// Creates a DBEdit bound to field of ds; maxLength caps how many characters the box takes, e.g. 50
// for adi.
DBEdit *edit(QWidget *parent, const QString &name, DataSet *ds, const QString &field, int maxLength) {
  auto *e = new DBEdit(parent, name);
  e->bind(ds, field);
  e->setMaxLength(maxLength);
  return e;
}

} // namespace

Tyenimusteri::Tyenimusteri(QWidget *parent) : Window(parent) {
  setObjectName("yenimusteri");
  setWindowTitle("Yeni Cari Kartı");
  resize(760, 400);

  // The table must exist before createHeading and createCardFields, since they bind their controls
  // to this pointer.
  connection = new Connection(this, "connection");
  customers = new Table(this, connection, "customers");
  customers->setTableName("tarvcustomers");

  // The controls are created in the order Tab walks them.
  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(customers);
  navigator->setVisibleButtons(
      {NavButton::Insert, NavButton::Edit, NavButton::Post, NavButton::Cancel, NavButton::Refresh});

  createHeading();
  createCardFields();
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);
  // layOut only places controls, so it runs once every one of them exists.
  layOut();
  // Focus starts on the navigator, the first control in Tab order.
  navigator->setFocus();
}

void Tyenimusteri::createHeading() {
  headingLabel = makeLabel(this, "headingLabel", "Müşteri ve Satıcı Bilgileri");
  QFont bold = headingLabel->font();
  bold.setBold(true);
  headingLabel->setFont(bold);

  serviceNumberLabel = makeLabel(this, "serviceNumberLabel", "Hizmet No :");
  serviceNumber = new DBText(this, "serviceNumber");
  // Bound to id: the service number shown is the current row's id.
  serviceNumber->bind(customers, "id");
  serviceNumber->setFont(bold);
  QPalette red = serviceNumber->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  serviceNumber->setPalette(red);
}

void Tyenimusteri::createCardFields() {
  customerTypeLabel = makeLabel(this, "customerTypeLabel", "Cari Türü : ");
  customerType = new DBComboBox(this, "customerType");
  // These four types, in this order, are the choices offered for musteritipi.
  customerType->addItems({"Bireysel", "Kurumsal", "Satıcı", "Personel"});
  customerType->bind(customers, "musteritipi");

  firstNameLabel = makeLabel(this, "firstNameLabel", "Adı:");
  firstName = edit(this, "firstName", customers, "adi", 50);
  surnameLabel = makeLabel(this, "surnameLabel", "Soyadı:");
  surname = edit(this, "surname", customers, "soyadi", 50);
  companyTitleLabel = makeLabel(this, "companyTitleLabel", "Ünvan:");
  companyTitle = edit(this, "companyTitle", customers, "unvani", 100);
  addressLabel = makeLabel(this, "addressLabel", "Adres:");
  address = new DBMemo(this, "address");
  address->bind(customers, "adres");
  address->setMaxLength(250);
  identityNumberLabel = makeLabel(this, "identityNumberLabel", "T.C Kimlik No:");
  identityNumber = edit(this, "identityNumber", customers, "tcno", 50);
  taxOfficeLabel = makeLabel(this, "taxOfficeLabel", "Vergi Dairesi:");
  taxOffice = edit(this, "taxOffice", customers, "vergidairesi", 50);
  taxNumberLabel = makeLabel(this, "taxNumberLabel", "Vergi Numarası:");
  taxNumber = edit(this, "taxNumber", customers, "verginumarasi", 50);
  phoneLabel = makeLabel(this, "phoneLabel", "Telefon Numarası:");
  phone = edit(this, "phone", customers, "telefon", 30);
  emailLabel = makeLabel(this, "emailLabel", "E-Posta:");
  email = edit(this, "email", customers, "eposta", 100);
}

void Tyenimusteri::layOut() {
  // Two form columns of equal stretch, 16 pixels apart: type, names, title and address on the
  // left; identity, tax and contact boxes on the right.
  auto *left = new QFormLayout;
  left->addRow(customerTypeLabel, customerType);
  left->addRow(firstNameLabel, firstName);
  left->addRow(surnameLabel, surname);
  left->addRow(companyTitleLabel, companyTitle);
  left->addRow(addressLabel, address);
  auto *right = new QFormLayout;
  right->addRow(identityNumberLabel, identityNumber);
  right->addRow(taxOfficeLabel, taxOffice);
  right->addRow(taxNumberLabel, taxNumber);
  right->addRow(phoneLabel, phone);
  right->addRow(emailLabel, email);
  auto *columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addSpacing(16);
  columns->addLayout(right, 1);

  auto *heading = new QHBoxLayout;
  heading->addWidget(headingLabel);
  heading->addStretch();
  heading->addWidget(serviceNumberLabel);
  heading->addWidget(serviceNumber);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addLayout(heading);
  // Only the columns row takes the window's extra height (stretch 1); the close button sits at the
  // right.
  lay->addLayout(columns, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
}

void Tyenimusteri::FormShow() {
  // The connection settings are applied before open, which reads through that connection; insert
  // follows open so each showing starts on a new, empty row rather than on an existing customer.
  ApplyConnectionSettings(*connection);
  customers->open();
  customers->insert();
}
