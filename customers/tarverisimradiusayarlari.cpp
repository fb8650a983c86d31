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
#include "frame/errors.h"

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
  claimConnection = new Connection(this, "claimConnection");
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
  ApplyConnectionSettings(*claimConnection);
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
    // A name the RADIUS server refuses at every login is no account.
    const QString nameRefused = radiusNameRefusal(userNameBox->text());
    if (!nameRefused.isEmpty()) {
      showMessage(nameRefused);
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

namespace {

const char *const kRadiusSentence = "Radius MySQL hatası oluştu.";
const char *const kLocalRowSentence = "Aynı kullanıcı adı mevcut veya yazma hatası oluştu!!!";
const char *const kClaimSentence = "Bu kullanıcı adı ya da Radius sunucusunun aynı saydığı bir ad için şu anda başka "
                                   "bir işlem sürüyor ya da yazma hatası oluştu!!!";

} // namespace

Terisimradiusayarlari::Outcome Terisimradiusayarlari::writeAccount(const AccountRows &a, const RadiusColumns &columns) {
  // The RADIUS database compares names its own way (by default without regard to case,
  // accents or trailing blanks): a name it already holds would share that account's rows. The
  // writes hold the server's name lock, so that a creation or removal of such a name elsewhere
  // waits and then sees this one's rows.
  RadiusNameLock nameLock(*radiusConnection);
  const QString folded =
      runStep(kRadiusSentence, [&] { return lockName(nameLock, *radiusConnection, columns, a.username); });
  if (folded.isEmpty())
    return Outcome::Busy;
  settleLeftOver(a, folded, nameLock, columns);

  // The claim of the name, committed before anything else is written: the record of this
  // creation should its outcome not be learnt, and a refusal of any other operation on a name
  // the server holds as the same one while it stands.
  // A claim refused is another operation's on the name: the sentence alone, the server's text
  // naming nothing but the key.
  const std::optional<qint64> claimId = runStep(withNothingCreated(kClaimSentence), [&] {
    return insertRadiusClaim(*claimConnection, RadiusClaim::Kind::Creation, a.radiusserverid, folded, a.username);
  });
  if (!claimId)
    throw sentenceAlone(withNothingCreated(kClaimSentence));
  HeldRadiusClaim claim(*claimConnection, *claimId);
  std::optional<Transaction> radiusWrites;
  const bool held = runStep(kRadiusSentence, [&] {
    // The transaction reads its snapshot at its first read, the check, which comes after the
    // lock is granted and the name claimed.
    radiusWrites.emplace(*radiusConnection);
    nameLock.verify();
    return radiusHoldsName(*radiusConnection, columns, a.username);
  });
  if (held)
    return Outcome::NameHeld;

  // The local account row, committed only once the RADIUS rows are.
  const QString localRowSentence = withNothingCreated(kLocalRowSentence);
  std::optional<Transaction> localWrite;
  const qint64 localid = runStep(localRowSentence, [&] {
    localWrite.emplace(*connection);
    return insertLocalRow(a);
  });
  const RadiusRowIds rows = insertRadiusRows(a, columns);
  // Recorded before the RADIUS rows are committed: whatever happens next, the claim names
  // every row this creation may have left.
  runStep(localRowSentence, [&] { recordRadiusClaimRows(*claimConnection, claim.id(), localid, rows); });

  try {
    radiusWrites->commit();
  } catch (const ECommitUncertain &) {
    const std::exception_ptr lost = std::current_exception();
    bool stand = false;
    try {
      stand = radiusRowsStandAfterLostAnswer(nameLock, columns, a, rows);
    } catch (...) {
      // The local row is committed all the same, so that the account is seen (and can be
      // ended) in the removal window; the claim tells the next operation what to read.
      claim.keep();
      try {
        localWrite->commit();
      } catch (...) {
      }
      throw StepFailure{lost, QStringLiteral("Radius MySQL hatası oluştu.\n\"%1\" kullanıcısının satırlarının Radius "
                                             "sunucusuna kaydedilip kaydedilmediği bilinmiyor: satırlar onaylanırken "
                                             "bağlantı kesildi ve sunucuya yeniden ulaşılamadı. Kullanıcı bu programa "
                                             "kaydedildi. %2")
                                  .arg(a.username, settledNextTime(a.username))};
    }
    if (!stand)
      throw sentenceAlone(withNothingCreated("Radius MySQL hatası oluştu: satırlar onaylanırken bağlantı kesildi; "
                                             "yeniden bağlanınca sunucunun satırları kaydetmediği görüldü."));
  } catch (...) {
    throw StepFailure{std::current_exception(), withNothingCreated(kRadiusSentence)};
  }

  // The account is live on the server now; the local row follows. Should it not commit, the
  // server's rows go again, by their ids, while the lock still keeps the name from any other
  // creation.
  // Where they cannot go, the claim stays and the next operation on the name takes them back.
  const auto takeBackOrKeep = [&](std::exception_ptr error) {
    try {
      takeBackRadiusRows(nameLock, columns, a, rows);
    } catch (...) {
      claim.keep();
      throw StepFailure{error, QStringLiteral("Kullanıcı kaydı yazılamadı ve Radius sunucusuna yazılan satırlar geri "
                                              "alınamadı! %1")
                                   .arg(settledNextTime(a.username))};
    }
  };
  try {
    localWrite->commit();
  } catch (const ECommitUncertain &) {
    const std::exception_ptr lost = std::current_exception();
    bool stands = false;
    try {
      // A new session, within the connection's time limits.
      stands = localAccountStands(*connection, localid, a.username);
    } catch (...) {
      claim.keep();
      throw StepFailure{lost, QStringLiteral("\"%1\" kullanıcısının satırları Radius sunucusuna kaydedildi; bu "
                                             "programdaki kaydının yazılıp yazılmadığı bilinmiyor: kayıt onaylanırken "
                                             "bağlantı kesildi ve programın veritabanına yeniden ulaşılamadı. %2")
                                  .arg(a.username, settledNextTime(a.username))};
    }
    if (!stands) {
      takeBackOrKeep(lost);
      throw sentenceAlone(withNothingCreated("Kullanıcı kaydı onaylanırken bağlantı kesildi; yeniden bağlanınca "
                                             "kaydın yazılmadığı görüldü ve Radius sunucusuna yazılan satırlar geri "
                                             "alındı."));
    }
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    takeBackOrKeep(error);
    throw StepFailure{error, localRowSentence};
  }
  return Outcome::Created;
}

void Terisimradiusayarlari::settleLeftOver(const AccountRows &a, const QString &folded, RadiusNameLock &lock,
                                           const RadiusColumns &columns) {
  const std::optional<SettledClaim> settled = runStep(withNothingCreated(kRadiusSentence), [&] {
    return settleClaimOfName(*connection, *radiusConnection, lock, columns, a.radiusserverid, folded);
  });
  if (!settled)
    return;
  // A claim its operation still writes: another creation or removal of the name is running
  // (on a replicated database, possibly through another server, which the name lock does not
  // reach). Nothing is written.
  if (settled->settled == ClaimSettled::UnderWay)
    throw sentenceAlone(withNothingCreated(kClaimSentence));
  showMessage(settledClaimMessage(settled->claim, settled->settled));
}

bool Terisimradiusayarlari::radiusRowsStandAfterLostAnswer(RadiusNameLock &lock, const RadiusColumns &columns,
                                                           const AccountRows &a, const RadiusRowIds &rows) {
  // The session that held the lock is gone, and the lock with it: it is taken again on a new
  // one before the rows are read.
  lock.holdAgain();
  const RadiusRowIds standing = standingRadiusRows(*radiusConnection, columns, a.username, rows);
  if (standing.size() == rows.size())
    return true;
  if (!standing.isEmpty())
    takeBackRadiusRows(lock, columns, a, standing);
  return false;
}

void Terisimradiusayarlari::takeBackRadiusRows(RadiusNameLock &lock, const RadiusColumns &columns,
                                               const AccountRows &a, const RadiusRowIds &rows) {
  lock.holdAgain();
  Transaction undo(*radiusConnection);
  lock.verify();
  deleteRadiusRowsById(*radiusConnection, columns, a.username, rows);
  undo.commit();
}

qint64 Terisimradiusayarlari::insertLocalRow(const AccountRows &a) {
  radiusStatement->setConnection(connection);
  radiusStatement->setSql("insert into tarvradiususers (musteriid, username, password, tarifeid, radiusserverid, "
                          "tarih, islemkullaniciadi, islemkullaniciid) values (?, ?, ?, ?, ?, now(), ?, 1)");
  radiusStatement->setParams(
      {a.musteriid, a.username, QString(""), a.tarifeid, a.radiusserverid, tarvglobals::currentuser});
  return radiusStatement->execInsert();
}

RadiusRowIds Terisimradiusayarlari::insertRadiusRows(const AccountRows &a, const RadiusColumns &columns) {
  // The password row is the one the RADIUS server checks a login against.
  struct RadiusRow {
    const char *table;
    const RadiusColumn &name;
    const char *attribute;
    const RadiusColumn &column;
    QString value;
    const char *sentence;
    QList<qint64> &ids;
  };
  RadiusRowIds written;
  const RadiusRow rows[] = {
      {"radcheck", columns.checkName, "Cleartext-Password", columns.checkValue, a.password, kRadiusSentence,
       written.check},
      {"radcheck", columns.checkName, "Simultaneous-Use", columns.checkValue, QString::number(a.simultaneousUse),
       "Simultane miktarı girilemedi!!!", written.check},
      {"radreply", columns.replyName, "Mikrotik-Rate-Limit", columns.replyValue, a.rateLimit,
       "Upload limit miktarı girilemedi!!!", written.reply},
  };
  radiusStatement->setConnection(radiusConnection);
  for (const RadiusRow &r : rows) {
    const QString sql = QStringLiteral("insert into %1 (username, attribute, op, value) values (%2, ?, ?, %3)")
                            .arg(QLatin1String(r.table), r.name.value(), r.column.value());
    r.ids << runStep(
        withNothingCreated(r.sentence),
        [&] {
          radiusStatement->setSql(sql);
          radiusStatement->setParams({a.username, QString::fromLatin1(r.attribute), QStringLiteral(":="), r.value});
          return radiusStatement->execInsert();
        },
        sql);
  }
  return written;
}
