#include "customers/tarverisimradiusayarlari.h"

#include <exception>
#include <optional>

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "customers/radiusserverdb.h"
#include "frame/dialogs.h"

using namespace frame;

namespace {

// A failed step's sentence, followed by what a failure leaves: every row written before it is
// rolled back.
QString withNothingCreated(const char *sentence) {
  return QString::fromUtf8(sentence) +
         QStringLiteral("\nKullanıcı oluşturulmadı: programın veritabanına da Radius sunucusuna da hiçbir kayıt "
                        "yazılmadı.");
}

} // namespace

Terisimradiusayarlari::Terisimradiusayarlari(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("erisimradiusayarlari");
  setWindowTitle("İnternet Erişim Radius Ayarları");
  setDialogBorder(960, 482);

  connection = new Connection(this, "connection");
  radiusConnection = new Connection(this, "radiusConnection");
  createCustomerSearch(connection);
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
  lay->addWidget(customerSearch, 1);
  lay->addLayout(middle, 1);
  lay->addWidget(line);
  lay->addWidget(closeButton, 0, Qt::AlignRight);

  connect(customerSearch->customerGrid, &DBGrid::cellClicked, this,
          [this] { guarded([this] { showCustomerSubscriptions(); }); });
  connect(createButton, &QPushButton::clicked, this, [this] { createAccount(); });
  focusFirstSearchMode();
}

void Terisimradiusayarlari::FormShow() {
  ApplyConnectionSettings(*connection);
  customerSearch->open();
  radiusServers->open();
  pickedServer->open();
}

void Terisimradiusayarlari::showCustomerSubscriptions() {
  subscriptions->close();
  subscriptions->setSql(
      "select tarvaboneler.id, tarvaboneler.carihesapid, tarvaboneler.tarifeid,  tarvtarife.tarifeadi, "
      "tarvtarife.aciklama from  tarvaboneler, tarvtarife where tarvaboneler.tarifeid=tarvtarife.id  and "
      "tarvaboneler.carihesapid=" +
      QString::number(customerSearch->currentCustomerId()));
  subscriptions->open();
}

void Terisimradiusayarlari::createAccount() {
  guarded([this] {
    // Without a server there is nowhere to write the account: refuse before anything is read
    // or written.
    const qint64 radiusserverid = pickedServerId();
    if (radiusserverid == 0) {
      showMessage("Radius sunucu seçilmedi! \"Radius Sunucu :\" listesinden bir sunucu seçiniz; listede sunucu "
                  "yoksa önce \"Ayarlar\" menüsünde \"Radius Sunucuları\" altında tanımlayınız.");
      return;
    }
    runOperation([&] {
      const qint64 tarifeid = subscribedTariffId();
      const QString rateLimit =
          runStep("Kullanıcıya ait tarife verileri alınamadı!!!", [&] { return tariffRateLimit(tarifeid); });

      // The server's row and its database come before the local row: the name is checked
      // there first, so that a refusal leaves nothing to clean up.
      const RadiusServerSettings server = runStep("Radius MySQL verisi okunamadı.", [&] {
        radiusStatement->setConnection(connection);
        return readRadiusServer(*radiusStatement, radiusserverid);
      });
      if (!server.found) {
        showMessage("Seçilen Radius sunucu artık tanımlı değil! Listeden başka bir sunucu seçiniz ya da "
                    "\"Radius Sunucuları\" altında yeniden tanımlayınız.");
        return;
      }
      const RadiusColumns columns =
          runStep("Radius MySQL hatası oluştu.", [&] { return connectRadiusServer(*radiusConnection, server); });

      const AccountRows account = accountToCreate(tarifeid, radiusserverid, rateLimit);
      const QString notHeld =
          runStep("Radius MySQL hatası oluştu.", [&] { return charactersRefused(account, columns); });
      if (!notHeld.isEmpty()) {
        showMessage(notHeld);
        return;
      }
      reportOutcome(writeAccount(account, columns));
    });
  });
}

qint64 Terisimradiusayarlari::pickedServerId() const {
  return pickedServer->isEmpty() ? 0 : pickedServer->fieldByName("id").asLargeInt();
}

qint64 Terisimradiusayarlari::subscribedTariffId() const {
  return subscriptions->active() && !subscriptions->isEmpty() ? subscriptions->fieldByName("tarifeid").asLargeInt()
                                                              : 0;
}

QString Terisimradiusayarlari::tariffRateLimit(qint64 tarifeid) {
  QString uploadlimit, downloadlimit;
  radiusStatement->setConnection(connection);
  radiusStatement->setSql("select uploadlimit, downloadlimit from tarvtarife where id=" + QString::number(tarifeid));
  radiusStatement->open();
  if (!radiusStatement->isEmpty()) {
    uploadlimit = radiusStatement->fieldByName("uploadlimit").asString();
    downloadlimit = radiusStatement->fieldByName("downloadlimit").asString();
  }
  return uploadlimit + "/" + downloadlimit;
}

Terisimradiusayarlari::AccountRows Terisimradiusayarlari::accountToCreate(qint64 tarifeid, qint64 radiusserverid,
                                                                         const QString &rateLimit) {
  simultaneousLogins->interpretText(); // a value still being typed counts, clamped to 1..100
  return AccountRows{customerSearch->currentCustomerId(), tarifeid, radiusserverid, userNameBox->text(),
                     passwordBox->text(), rateLimit, simultaneousLogins->value()};
}

void Terisimradiusayarlari::reportOutcome(Outcome outcome) {
  switch (outcome) {
  case Outcome::Busy:
    showMessage(QStringLiteral("Bu Radius sunucusunda şu anda başka bir kullanıcı oluşturuluyor; %1 saniye içinde sıra "
                               "gelmedi. Kullanıcı oluşturulmadı, hiçbir kayıt yazılmadı. Biraz sonra yeniden deneyiniz.")
                    .arg(RadiusNameLock::waitSeconds()));
    return;
  case Outcome::NameHeld:
    showMessage("Bu kullanıcı adı ya da Radius sunucusunun aynı saydığı bir ad (büyük/küçük harf veya "
                "aksan farkıyla) sunucuda zaten kayıtlı! Başka bir kullanıcı adı seçiniz.");
    return;
  case Outcome::Created:
    radiusStatement->close();
    radiusStatement->setSql(QString());
    showMessage("Kullanıcı başarıyla oluşturulmuştur!");
    return;
  }
}

QString Terisimradiusayarlari::charactersRefused(const AccountRows &a, const RadiusColumns &columns) {
  // The name goes into both tables, the password and the login count into radcheck's value,
  // the rate limit (from the tariff, not typed here) into radreply's.
  const QList<RadiusValue> values{{a.username, &columns.checkName},
                                  {a.username, &columns.replyName},
                                  {a.password, &columns.checkValue},
                                  {QString::number(a.simultaneousUse), &columns.checkValue},
                                  {a.rateLimit, &columns.replyValue}};
  const QList<bool> fromTariff{false, false, false, false, true};
  const QList<QStringList> lost = charactersNotHeld(*radiusConnection, values);
  QStringList characters, charsets;
  bool typed = false, tariff = false;
  for (qsizetype i = 0; i < values.size(); ++i) {
    if (lost[i].isEmpty())
      continue;
    for (const QString &c : lost[i])
      if (!characters.contains(c))
        characters << c;
    if (!charsets.contains(values[i].column->charset))
      charsets << values[i].column->charset;
    (fromTariff[i] ? tariff : typed) = true;
  }
  if (characters.isEmpty())
    return QString();
  QString text = QStringLiteral("Radius sunucusunun veritabanı (%1) şu karakterleri saklayamıyor: %2.")
                     .arg(charsets.join(", "), characters.join(", "));
  if (typed)
    text += QStringLiteral(" Kullanıcı adını ya da şifreyi bu karakterler olmadan yazınız.");
  if (tariff)
    text += QStringLiteral(" Tarifenin upload ve download limitlerini bu karakterler olmadan yazınız.");
  return text;
}

Terisimradiusayarlari::Outcome Terisimradiusayarlari::writeAccount(const AccountRows &a, const RadiusColumns &columns) {
  // The RADIUS database compares names its own way (by default without regard to case,
  // accents or trailing blanks): a name it already holds would share that account's rows. The
  // check and the writes after it hold the server's name lock, so that a creation of such a
  // name elsewhere waits and then sees this one's rows.
  RadiusNameLock nameLock(*radiusConnection);
  std::optional<Transaction> radiusWrites;
  const Outcome check = runStep("Radius MySQL hatası oluştu.", [&] {
    // The transaction reads its snapshot at its first read, the check, which comes after the
    // lock is granted; and opened first it keeps a lost session from being reopened, without
    // the lock, under the check or the writes.
    radiusWrites.emplace(*radiusConnection);
    if (!nameLock.acquire(RadiusNameLock::waitSeconds()))
      return Outcome::Busy;
    return radiusHoldsName(*radiusConnection, columns, a.username) ? Outcome::NameHeld : Outcome::Created;
  });
  if (check != Outcome::Created)
    return check;

  // The local account row, committed only once the RADIUS rows are.
  const QString localRowSentence = withNothingCreated("Aynı kullanıcı adı mevcut veya yazma hatası oluştu!!!");
  std::optional<Transaction> localWrite;
  runStep(localRowSentence, [&] {
    localWrite.emplace(*connection);
    insertLocalRow(a);
  });
  insertRadiusRows(a, columns);
  // Should the server's commit go out and its answer be lost, the server may hold the rows:
  // the local row is rolled back, and the name check of the next try finds rows the server
  // kept.
  commitStep(*radiusWrites, withNothingCreated("Radius MySQL hatası oluştu."),
             QStringLiteral("Radius MySQL hatası oluştu.\nRadius sunucusunun satırları kaydedip kaydetmediği "
                            "bilinmiyor; kullanıcı bu programa kaydedilmedi. Sunucuda \"%1\" kullanıcısının "
                            "satırları varsa siliniz.")
                 .arg(a.username));
  commitLocalRow(*localWrite, a, columns, localRowSentence);
  return Outcome::Created;
}

void Terisimradiusayarlari::insertLocalRow(const AccountRows &a) {
  radiusStatement->setConnection(connection);
  radiusStatement->setSql("insert into tarvradiususers (musteriid, username, password, tarifeid, radiusserverid, "
                          "tarih, islemkullaniciadi, islemkullaniciid) values (?, ?, ?, ?, ?, now(), ?, 1)");
  radiusStatement->setParams(
      {a.musteriid, a.username, QString(""), a.tarifeid, a.radiusserverid, tarvglobals::currentuser});
  radiusStatement->execSql();
}

void Terisimradiusayarlari::insertRadiusRows(const AccountRows &a, const RadiusColumns &columns) {
  // The password row is the one the RADIUS server checks a login against.
  struct RadiusRow {
    const char *table;
    const RadiusColumn &name;
    const char *attribute;
    const RadiusColumn &column;
    QString value;
    const char *sentence;
  };
  const RadiusRow rows[] = {
      {"radcheck", columns.checkName, "Cleartext-Password", columns.checkValue, a.password,
       "Radius MySQL hatası oluştu."},
      {"radcheck", columns.checkName, "Simultaneous-Use", columns.checkValue, QString::number(a.simultaneousUse),
       "Simultane miktarı girilemedi!!!"},
      {"radreply", columns.replyName, "Mikrotik-Rate-Limit", columns.replyValue, a.rateLimit,
       "Upload limit miktarı girilemedi!!!"},
  };
  radiusStatement->setConnection(radiusConnection);
  for (const RadiusRow &r : rows) {
    const QString sql = QStringLiteral("insert into %1 (username, attribute, op, value) values (%2, ?, ?, %3)")
                            .arg(QLatin1String(r.table), r.name.value(), r.column.value());
    runStep(
        withNothingCreated(r.sentence),
        [&] {
          radiusStatement->setSql(sql);
          radiusStatement->setParams({a.username, QString::fromLatin1(r.attribute), QStringLiteral(":="), r.value});
          radiusStatement->execSql();
        },
        sql);
  }
}

void Terisimradiusayarlari::commitLocalRow(Transaction &localWrite, const AccountRows &a, const RadiusColumns &columns,
                                           const QString &sentence) {
  // The account is live on the server now; the local row follows. Should it not commit, the
  // server's rows go again, while the lock still keeps the name from any other creation.
  try {
    localWrite.commit();
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    try {
      Transaction undo(*radiusConnection);
      deleteExactRadiusRows(*radiusConnection, "radcheck", columns.checkName, a.username);
      deleteExactRadiusRows(*radiusConnection, "radreply", columns.replyName, a.username);
      undo.commit();
    } catch (...) {
      throw StepFailure{error,
                        QStringLiteral("Kullanıcı kaydı yazılamadı ve Radius sunucusuna yazılan satırlar geri "
                                       "alınamadı! Sunucudaki \"%1\" kullanıcısının satırlarını siliniz!!!")
                            .arg(a.username)};
    }
    throw StepFailure{error, sentence};
  }
}
