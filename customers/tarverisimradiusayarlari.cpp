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

  ZConnection1 = new Connection(this, "ZConnection1");
  ZConnection2 = new Connection(this, "ZConnection2");
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZReadOnlyQuery2");
  ZReadOnlyQuery2 = cariarama->dataSet();
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZReadOnlyQuery1 = new ReadOnlyQuery(this, ZConnection1, "ZReadOnlyQuery1");
  ZTable4 = new Table(this, ZConnection1, "ZTable4");
  ZTable4->setTableName("tarvradiusservers");
  dummytable = new MemDataSet(this, "dummytable");
  dummytable->addField("id", FieldKind::Integer);
  ZQuery1 = new Query(this, ZConnection1, "ZQuery1");

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZReadOnlyQuery1);
  DBGrid2->setColumns({GridColumn{"tarifeadi", "Tarife Adı", 150}, GridColumn{"aciklama", "Açıklama", 150}});
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->setAlternateSilver(true);

  Edit2 = new QLineEdit(this);
  Edit2->setObjectName("Edit2");
  Edit3 = new QLineEdit(this);
  Edit3->setObjectName("Edit3");
  Edit3->setEchoMode(QLineEdit::Password);
  DBLookupComboBox2 = new DBLookupComboBox(this, "DBLookupComboBox2");
  DBLookupComboBox2->setListSource(ZTable4, "id", "servername");
  DBLookupComboBox2->bind(dummytable, "id");
  SpinEdit1 = new SpinEdit(this, "SpinEdit1", 1, 100, 1);
  BitBtn5 = makeBitBtn(this, "BitBtn5", BitBtnKind::Ok, "Oluştur");
  BitBtn4 = makeBitBtn(this, "BitBtn4", BitBtnKind::Close);

  auto *fields = new QFormLayout;
  fields->addRow("Kullanıcı Adı :", Edit2);
  fields->addRow("Şifre :", Edit3);
  fields->addRow("Radius Sunucu :", DBLookupComboBox2);
  fields->addRow("Simultane Giriş :", SpinEdit1);
  fields->addRow(QString(), BitBtn5);
  auto *middle = new QHBoxLayout;
  middle->addWidget(DBGrid2, 1);
  middle->addLayout(fields);
  auto *line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 1);
  lay->addLayout(middle, 1);
  lay->addWidget(line);
  lay->addWidget(BitBtn4, 0, Qt::AlignRight);

  connect(cariarama->DBGrid1, &DBGrid::cellClicked, this, [this] { guarded([this] { DBGrid1CellClick(); }); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
  if (QRadioButton *first = cariarama->RadioGroup1->button(0))
    first->setFocus();
}

Terisimradiusayarlari::~Terisimradiusayarlari() { erisimradiusayarlari = nullptr; }

void Terisimradiusayarlari::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  cariarama->open();
  ZTable4->open();
  dummytable->open();
}

void Terisimradiusayarlari::DBGrid1CellClick() {
  ZReadOnlyQuery1->close();
  ZReadOnlyQuery1->setSql(
      "select tarvaboneler.id, tarvaboneler.carihesapid, tarvaboneler.tarifeid,  tarvtarife.tarifeadi, "
      "tarvtarife.aciklama from  tarvaboneler, tarvtarife where tarvaboneler.tarifeid=tarvtarife.id  and "
      "tarvaboneler.carihesapid=" +
      QString::number(cariarama->currentCustomerId()));
  ZReadOnlyQuery1->open();
}

void Terisimradiusayarlari::BitBtn5Click() {
  guarded([this] { erisimolustur(); });
}

void Terisimradiusayarlari::erisimolustur() {
  // Without a server there is nowhere to write the account: refuse before anything is read
  // or written.
  const qint64 radiusserverid = dummytable->isEmpty() ? 0 : dummytable->fieldByName("id").asLargeInt();
  if (radiusserverid == 0) {
    showMessage("Radius sunucu seçilmedi! \"Radius Sunucu :\" listesinden bir sunucu seçiniz; listede sunucu "
                "yoksa önce \"Ayarlar\" menüsünde \"Radius Sunucuları\" altında tanımlayınız.");
    return;
  }

  // 1. The tariff's limits.
  const qint64 tarifeid = ZReadOnlyQuery1->active() && !ZReadOnlyQuery1->isEmpty()
                              ? ZReadOnlyQuery1->fieldByName("tarifeid").asLargeInt()
                              : 0;
  QString uploadlimit, downloadlimit;
  try {
    ZQuery1->setConnection(ZConnection1);
    ZQuery1->setSql("select uploadlimit, downloadlimit from tarvtarife where id=" + QString::number(tarifeid));
    ZQuery1->open();
    if (!ZQuery1->isEmpty()) {
      uploadlimit = ZQuery1->fieldByName("uploadlimit").asString();
      downloadlimit = ZQuery1->fieldByName("downloadlimit").asString();
    }
  } catch (...) {
    ReportOperationError(std::current_exception(), "Kullanıcıya ait tarife verileri alınamadı!!!");
    return;
  }

  const qint64 musteriid = cariarama->currentCustomerId();
  const QString username = Edit2->text();
  const QString password = Edit3->text();

  // 2. The server's row and its database come before the local row: the name is checked
  // there first, so that a refusal leaves nothing to clean up.
  RadiusServerSettings server;
  try {
    ZQuery1->setConnection(ZConnection1);
    server = readRadiusServer(*ZQuery1, radiusserverid);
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
    connectRadiusServer(*ZConnection2, server);
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius MySQL hatası oluştu.");
    return;
  }

  // 3. The RADIUS database compares names its own way (by default without regard to case or
  // accents): a name it already holds would share that account's rows.
  try {
    ZQuery1->setConnection(ZConnection2);
    if (radiusHoldsName(*ZQuery1, username)) {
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
    ZQuery1->setConnection(ZConnection1);
    ZQuery1->setSql("insert into tarvradiususers (musteriid, username, password, tarifeid, radiusserverid, tarih, "
                    "islemkullaniciadi, islemkullaniciid) values (?, ?, ?, ?, ?, now(), ?, 1)");
    ZQuery1->setParams({musteriid, username, QString(""), tarifeid, radiusserverid, tarvglobals::currentuser});
    ZQuery1->execSql();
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
  SpinEdit1->interpretText(); // a value still being typed counts, clamped to 1..100
  const RadiusRow rows[] = {
      {"radcheck", "Cleartext-Password", password, "Radius MySQL hatası oluştu. Oluşturulan kullanıcıyı siliniz!!!"},
      {"radcheck", "Simultaneous-Use", QString::number(SpinEdit1->value()), "Simultane miktarı girilemedi!!!"},
      {"radreply", "Mikrotik-Rate-Limit", uploadlimit + "/" + downloadlimit, "Upload limit miktarı girilemedi!!!"},
  };
  ZQuery1->setConnection(ZConnection2);
  for (const RadiusRow &r : rows) {
    const QString sql = QStringLiteral("insert into %1 (username, attribute, op, value) values (?, ?, ?, ?)")
                            .arg(QLatin1String(r.table));
    try {
      ZQuery1->setSql(sql);
      ZQuery1->setParams({username, QString::fromLatin1(r.attribute), QStringLiteral(":="), r.value});
      ZQuery1->execSql();
    } catch (...) {
      ReportOperationError(std::current_exception(), QString::fromUtf8(r.sentence));
      showStatement(sql);
      return;
    }
  }

  // 8. Done.
  ZQuery1->close();
  ZQuery1->setSql(QString());
  showMessage("Kullanıcı başarıyla oluşturulmuştur!");
}
