/*
 * Builds the window that records a new support call. It holds records over tarvhatalistesi, the
 * customer search, and read-only tarvhataturleri and tarvusers tables that feed the type and
 * responsible-person lookups. FormShow opens all of them and then starts an insert. beforePost
 * stamps each post. beforeWrite checks, inside the write, that the customer and a newly chosen
 * responsible user still exist. Closing the window closes every table and then disconnects.
 */
#include "support/tarvyenihatakaydi.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "frame/rowmatch.h"

using namespace frame;

Tyenihatakaydi::Tyenihatakaydi(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("yenihatakaydi");
  setWindowTitle("Yeni Destek Kaydı");
  setDialogBorder(1116, 453);
  // The stay-on-top hint is added to the existing flags rather than replacing them.
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

  // The controls are created in the order Tab walks them.
  createDataSets();
  // This must follow createDataSets, because the controls bind to records and list callTypes and
  // users.
  createRecordControls();
  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(records);
  navigator->setVisibleButtons(
      {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel});

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  // layOut places every widget made above, including the navigator, the close button and
  // customerSearch, so it runs last.
  layOut();
  navigator->setFocus();
}

void Tyenihatakaydi::createDataSets() {
  connection = new Connection(this, "connection");
  records = new Table(this, connection, "records");
  records->setTableName("tarvhatalistesi");
  // The date box is unbound, so tarih, carihesapid and durum come only from this hook.
  records->beforePost = [this](DataSet &ds) { stampRecord(ds); };
  records->beforeWrite = [this](DataSet &ds) { requireChosenRows(ds); };

  // This creates customerSearch, which stampRecord, layOut and closeConnection rely on.
  createCustomerSearch(connection, Qt::Vertical, Cariarama::ListKind::Query);

  callTypes = new Table(this, connection, "callTypes");
  callTypes->setTableName("tarvhataturleri");
  callTypes->setReadOnly(true);
  users = new Table(this, connection, "users");
  users->setTableName("tarvusers");
  users->setReadOnly(true);
}

void Tyenihatakaydi::createRecordControls() {
  dateLabel = makeLabel(this, "dateLabel", "Tarih :");
  dateBox = new DateEdit(this, "dateBox");
  dateBox->setDirectInput(false);
  dateBox->clearDate(); // nothing picked: a post stamps the day it is made

  callTypeLabel = makeLabel(this, "callTypeLabel", "Hata Türü :");
  callTypeCombo = new DBLookupComboBox(this, "callTypeCombo");
  // The combo shows the type's name but stores its id in hataturuid.
  callTypeCombo->setListSource(callTypes, "id", "hataturuadi");
  callTypeCombo->bind(records, "hataturuid");

  // The login name itself is stored, not a key of tarvusers.
  responsibleLabel = makeLabel(this, "responsibleLabel", "Sorumlu :");
  responsibleCombo = new DBLookupComboBox(this, "responsibleCombo");
  responsibleCombo->setListSource(users, "username", "username");
  responsibleCombo->bind(records, "kimsorumlu");

  customerNoteLabel = makeLabel(this, "customerNoteLabel", "Müşteri Notu :");
  customerNoteMemo = new DBMemo(this, "customerNoteMemo");
  customerNoteMemo->bind(records, "musterinotu");
  descriptionLabel = makeLabel(this, "descriptionLabel", "Açıklama :");
  descriptionMemo = new DBMemo(this, "descriptionMemo");
  descriptionMemo->bind(records, "aciklama");
  setCaptionLabel(customerNoteLabel, customerNoteMemo);
  setCaptionLabel(descriptionLabel, descriptionMemo);
}

void Tyenihatakaydi::layOut() {
  auto *fields = new QGridLayout;
  fields->addWidget(dateLabel, 0, 0);
  fields->addWidget(dateBox, 0, 1);
  fields->addWidget(callTypeLabel, 1, 0);
  fields->addWidget(callTypeCombo, 1, 1);
  fields->addWidget(responsibleLabel, 2, 0);
  fields->addWidget(responsibleCombo, 2, 1);
  // The empty fourth row takes the spare height, keeping the three fields at the top.
  fields->setRowStretch(3, 1);
  auto *note = new QVBoxLayout;
  note->addWidget(customerNoteLabel);
  note->addWidget(customerNoteMemo, 1);
  auto *description = new QVBoxLayout;
  description->addWidget(descriptionLabel);
  description->addWidget(descriptionMemo, 1);
  auto *lower = new QHBoxLayout;
  lower->addLayout(fields, 1);
  lower->addLayout(note, 1);
  lower->addLayout(description, 1);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  // The customer search gets three parts of the spare height and the record fields two.
  lay->addWidget(customerSearch, 3);
  lay->addLayout(lower, 2);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
}

void Tyenihatakaydi::FormShow() {
  ApplyConnectionSettings(*connection);
  records->open();
  customerSearch->open();
  callTypes->open();
  users->open();
  // The insert comes after open, since it needs the open table; it is what makes the window open
  // on an empty record.
  records->insert();
}

void Tyenihatakaydi::stampRecord(DataSet &ds) {
  ds.fieldByName("tarih").setDate(dateBox->dateValue());
  ds.fieldByName("carihesapid").setInteger(customerSearch->currentCustomerId());
  // Every post sets durum to "Aktif", so a record edited and posted again here is made Aktif
  // whatever it held.
  ds.fieldByName("durum").setString("Aktif");
}

void Tyenihatakaydi::closeConnection() {
  records->close();
  customerSearch->list->close();
  callTypes->close();
  users->close();
  // The tables are closed before the connection they read through.
  connection->disconnect();
}

void Tyenihatakaydi::closeEvent(QCloseEvent *e) {
  // The base close handler runs once the tables are closed and the connection is dropped.
  guarded([this] { closeConnection(); });
  CustomerWindow::closeEvent(e);
}

void Tyenihatakaydi::requireChosenRows(DataSet &ds) {
  const QString after = "Müşteriyi yeniden arayarak güncel listeyi görebilirsiniz.";
  // The customer is checked on every write, whether or not it changed.
  requireCustomer(*connection, ds.fieldByName("carihesapid").asLargeInt(), "destek kaydı", after);
  // The responsible person is kept as a login name; one no operator has any longer is refused.
  const QString responsible = ds.fieldByName("kimsorumlu").asString();
  // An empty responsible name passes, and a stored record is rechecked only when kimsorumlu is
  // changed.
  if (responsible.isEmpty() || !(ds.state() == DataSetState::Insert || ds.fieldModified("kimsorumlu")))
    return;
  const QString gone = QStringLiteral("Sorumlu olarak seçilen kullanıcı (%1), liste okunduktan sonra başka bir kullanıcı "
                                      "tarafından silinmiş; destek kaydı kaydedilmedi. Pencereyi yeniden açarak güncel "
                                      "kullanıcı listesini görebilirsiniz.")
                           .arg(responsible);
  // The same text serves both messages, since only the row's presence is checked by username, with
  // no field listed to compare.
  requireRow(*connection, ReadRow{"tarvusers", "username", responsible, {}}, gone, gone);
}
