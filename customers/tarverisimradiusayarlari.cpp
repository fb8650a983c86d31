#include "customers/tarverisimradiusayarlari.h"

#include <exception>

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "customers/radiusserverdb.h"
#include "frame/dialogs.h"
#include "frame/errors.h"

using namespace frame;

Terisimradiusayarlari *erisimradiusayarlari = nullptr;

namespace {

// The statement box: the statement that failed, for the operator to copy. The statements
// carry their values as parameters, so the password never appears in it.
void showStatement(const QString &sql) { inputBox(QString(), QString(), sql); }

} // namespace

Terisimradiusayarlari::Terisimradiusayarlari(QWidget *parent) : Window(parent) {
  erisimradiusayarlari = this;
  setObjectName("erisimradiusayarlari");
  setWindowTitle("İnternet Erişim Radius Ayarları");
  setDialogBorder(960, 482);

  connection = new Connection(this, "connection");
  radiusConnection = new Connection(this, "radiusConnection");
  cariarama = new Cariarama(this, connection, Qt::Horizontal, "customers");
  customers = cariarama->dataSet();
  searchBox = cariarama->searchBox;
  searchModes = cariarama->searchModes;
  customerGrid = cariarama->customerGrid;
  subscriptions = new ReadOnlyQuery(this, connection, "subscriptions");
  radiusServers = new Table(this, connection, "radiusServers");
  radiusServers->setTableName("tarvradiusservers");
  pickedServer = new MemDataSet(this, "pickedServer");
  pickedServer->addField("id", FieldKind::Integer);
  radiusStatement = new Query(this, connection, "radiusStatement");

  subscriptionGrid = new DBGrid(this, "subscriptionGrid");
  subscriptionGrid->setDataSet(subscriptions);
  subscriptionGrid->setColumns({GridColumn{"tarifeadi", "Tarife Adı", 150}, GridColumn{"aciklama", "Açıklama", 150}});
  subscriptionGrid->setReadOnly(true);
  subscriptionGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  subscriptionGrid->setAlternateSilver(true);

  userNameBox = new QLineEdit(this);
  userNameBox->setObjectName("userNameBox");
  passwordBox = new QLineEdit(this);
  passwordBox->setObjectName("passwordBox");
  passwordBox->setEchoMode(QLineEdit::Password);
  serverChoice = new DBLookupComboBox(this, "serverChoice");
  serverChoice->setListSource(radiusServers, "id", "servername");
  serverChoice->bind(pickedServer, "id");
  simultaneousLogins = new SpinEdit(this, "simultaneousLogins", 1, 100, 1);
  createButton = makeBitBtn(this, "createButton", BitBtnKind::Ok, "Oluştur");
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *fields = new QFormLayout;
  fields->addRow("Kullanıcı Adı :", userNameBox);
  fields->addRow("Şifre :", passwordBox);
  fields->addRow("Radius Sunucu :", serverChoice);
  fields->addRow("Simultane Giriş :", simultaneousLogins);
  fields->addRow(QString(), createButton);
  auto *middle = new QHBoxLayout;
  middle->addWidget(subscriptionGrid, 1);
  middle->addLayout(fields);
  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 1);
  lay->addLayout(middle, 1);
  lay->addWidget(line);
  lay->addWidget(closeButton, 0, Qt::AlignRight);

  connect(cariarama->customerGrid, &DBGrid::cellClicked, this,
          [this] { guarded([this] { showCustomerSubscriptions(); }); });
  connect(createButton, &QPushButton::clicked, this, [this] { createAccount(); });
  if (QRadioButton *first = cariarama->searchModes->button(0))
    first->setFocus();
}

Terisimradiusayarlari::~Terisimradiusayarlari() { erisimradiusayarlari = nullptr; }

void Terisimradiusayarlari::FormShow() {
  ApplyConnectionSettings(*connection);
  cariarama->open();
  radiusServers->open();
  pickedServer->open();
}

void Terisimradiusayarlari::showCustomerSubscriptions() {
  subscriptions->close();
  subscriptions->setSql(
      "select tarvaboneler.id, tarvaboneler.carihesapid, tarvaboneler.tarifeid,  tarvtarife.tarifeadi, "
      "tarvtarife.aciklama from  tarvaboneler, tarvtarife where tarvaboneler.tarifeid=tarvtarife.id  and "
      "tarvaboneler.carihesapid=" +
      QString::number(cariarama->currentCustomerId()));
  subscriptions->open();
}

void Terisimradiusayarlari::createAccount() {
  guarded([this] { erisimolustur(); });
}

void Terisimradiusayarlari::erisimolustur() {
  // Without a server there is nowhere to write the account: refuse before anything is read
  // or written.
  const qint64 radiusserverid = pickedServer->isEmpty() ? 0 : pickedServer->fieldByName("id").asLargeInt();
  if (radiusserverid == 0) {
    showMessage("Radius sunucu seçilmedi! \"Radius Sunucu :\" listesinden bir sunucu seçiniz; listede sunucu "
                "yoksa önce \"Ayarlar\" menüsünde \"Radius Sunucuları\" altında tanımlayınız.");
    return;
  }

  // 1. The tariff's limits.
  const qint64 tarifeid = subscriptions->active() && !subscriptions->isEmpty()
                              ? subscriptions->fieldByName("tarifeid").asLargeInt()
                              : 0;
  QString uploadlimit, downloadlimit;
  try {
    radiusStatement->setConnection(connection);
    radiusStatement->setSql("select uploadlimit, downloadlimit from tarvtarife where id=" + QString::number(tarifeid));
    radiusStatement->open();
    if (!radiusStatement->isEmpty()) {
      uploadlimit = radiusStatement->fieldByName("uploadlimit").asString();
      downloadlimit = radiusStatement->fieldByName("downloadlimit").asString();
    }
  } catch (...) {
    ReportOperationError(std::current_exception(), "Kullanıcıya ait tarife verileri alınamadı!!!");
    return;
  }

  const qint64 musteriid = cariarama->currentCustomerId();
  const QString username = userNameBox->text();
  const QString password = passwordBox->text();

  // 2. The server's row and its database come before the local row: the name is checked
  // there first, so that a refusal leaves nothing to clean up.
  RadiusServerSettings server;
  try {
    radiusStatement->setConnection(connection);
    server = readRadiusServer(*radiusStatement, radiusserverid);
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius MySQL verisi okunamadı.");
    return;
  }
  if (!server.found) {
    showMessage("Seçilen Radius sunucu artık tanımlı değil! Listeden başka bir sunucu seçiniz ya da "
                "\"Radius Sunucuları\" altında yeniden tanımlayınız.");
    return;
  }
  try {
    connectRadiusServer(*radiusConnection, server);
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius MySQL hatası oluştu.");
    return;
  }

  // 3. The RADIUS database compares names its own way (by default without regard to case or
  // accents): a name it already holds would share that account's rows.
  try {
    if (radiusHoldsName(*radiusConnection, username)) {
      showMessage("Bu kullanıcı adı ya da Radius sunucusunun aynı saydığı bir ad (büyük/küçük harf veya "
                  "aksan farkıyla) sunucuda zaten kayıtlı! Başka bir kullanıcı adı seçiniz.");
      return;
    }
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius MySQL hatası oluştu.");
    return;
  }

  // 4. The local account row.
  try {
    radiusStatement->setConnection(connection);
    radiusStatement->setSql("insert into tarvradiususers (musteriid, username, password, tarifeid, radiusserverid, "
                            "tarih, islemkullaniciadi, islemkullaniciid) values (?, ?, ?, ?, ?, now(), ?, 1)");
    radiusStatement->setParams({musteriid, username, QString(""), tarifeid, radiusserverid, tarvglobals::currentuser});
    radiusStatement->execSql();
  } catch (...) {
    ReportOperationError(std::current_exception(), "Aynı kullanıcı adı mevcut veya yazma hatası oluştu!!!");
    return;
  }

  // 5.-7. The account's rows on the server. The password row is the one the RADIUS server
  // checks a login against.
  struct RadiusRow {
    const char *table;
    const char *attribute;
    QString value;
    const char *sentence;
  };
  simultaneousLogins->interpretText(); // a value still being typed counts, clamped to 1..100
  const RadiusRow rows[] = {
      {"radcheck", "Cleartext-Password", password, "Radius MySQL hatası oluştu. Oluşturulan kullanıcıyı siliniz!!!"},
      {"radcheck", "Simultaneous-Use", QString::number(simultaneousLogins->value()), "Simultane miktarı girilemedi!!!"},
      {"radreply", "Mikrotik-Rate-Limit", uploadlimit + "/" + downloadlimit, "Upload limit miktarı girilemedi!!!"},
  };
  radiusStatement->setConnection(radiusConnection);
  for (const RadiusRow &r : rows) {
    const QString sql = QStringLiteral("insert into %1 (username, attribute, op, value) values (?, ?, ?, ?)")
                            .arg(QLatin1String(r.table));
    try {
      radiusStatement->setSql(sql);
      radiusStatement->setParams({username, QString::fromLatin1(r.attribute), QStringLiteral(":="), r.value});
      radiusStatement->execSql();
    } catch (...) {
      ReportOperationError(std::current_exception(), QString::fromUtf8(r.sentence));
      showStatement(sql);
      return;
    }
  }

  // 8. Done.
  radiusStatement->close();
  radiusStatement->setSql(QString());
  showMessage("Kullanıcı başarıyla oluşturulmuştur!");
}
