#include "customers/tarverisimsonladirma.h"

#include <exception>
#include <optional>

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "customers/radiusserverdb.h"
#include "frame/dialogs.h"
#include "frame/errors.h"

using namespace frame;

Terisimsonladirma::Terisimsonladirma(QWidget *parent) : CustomerWindow(parent) {
  setObjectName("erisimsonladirma");
  setWindowTitle("Erişim Sonlandırma");
  setDialogBorder(993, 555);

  connection = new Connection(this, "connection");
  radiusConnection = new Connection(this, "radiusConnection");
  createCustomerSearch(connection, Qt::Horizontal, Cariarama::ListKind::Query);
  accessAccounts = new Table(this, connection, "accessAccounts");
  accessAccounts->setTableName("tarvradiususers");
  accessAccounts->setMasterSource(customerSearch->list, "id", "musteriid");
  radiusStatement = new Query(this, connection, "radiusStatement");

  accessAccountGrid = new DBGrid(this, "accessAccountGrid");
  accessAccountGrid->setDataSet(accessAccounts);
  accessAccountGrid->setColumns({GridColumn{"tarih", "Açılış Tarihi", 200}, GridColumn{"username", "Kullanıcı Adı"},
                                 GridColumn{"islemkullaniciadi", "İşlemi Yapan "}});
  accessAccountGrid->setReadOnly(true);
  accessAccountGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  accessAccountGrid->setAlternateSilver(true);

  endButton = makeBitBtn(this, "endButton", BitBtnKind::Custom, "Erişimi Sonladır");
  endButton->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(endButton);
  buttons->addStretch();
  buttons->addWidget(closeButton);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(customerSearch, 1);
  lay->addWidget(accessAccountGrid, 1);
  lay->addLayout(buttons);

  connect(endButton, &QPushButton::clicked, this, [this] { endAccess(); });
  focusFirstSearchMode();
}

void Terisimsonladirma::FormShow() {
  ApplyConnectionSettings(*connection);
  customerSearch->open();
  accessAccounts->open();
}

namespace {

const char *const kConnectionSentence = "Radius sunucu MySQL bağlantısı sağlanamadı.";
// At most this many rows of one name in each RADIUS table are removed by one removal.
constexpr int kMostRowsOfAName = 1000;

} // namespace

void Terisimsonladirma::endAccess() {
  guarded([this] {
    if (!confirm("Kullanıcının erişimini silmek istediğinize emin misiniz?"))
      return;
    radiusStatement->setConnection(connection);
    if (!accessAccounts->active() || accessAccounts->isEmpty()) {
      showMessage("Sonlandırılacak erişim kaydı seçilmedi!");
      return;
    }
    const ShownAccount account{accessAccounts->fieldByName("id").asLargeInt(),
                               accessAccounts->fieldByName("musteriid").asLargeInt(),
                               accessAccounts->fieldByName("radiusserverid").asLargeInt(),
                               accessAccounts->fieldByName("username").asString()};

    runOperation([&] {
      const RadiusServerSettings server = runStep(
          "Radius sunucu bilgileri alınamadı.", [&] { return readRadiusServer(*radiusStatement, account.radiusserverid); });
      if (!server.found) {
        removeLocalRowAlone(account);
        return;
      }
      const RadiusColumns columns =
          runStep(StepFailure{.sentence = QString::fromUtf8(kConnectionSentence),
                              .middle = QStringLiteral(" Radius Sunucu error raised, with message : ")},
                  [&] { return connectRadiusServer(*radiusConnection, server); });
      removeAccount(account, columns);
    });
  });
}

void Terisimsonladirma::refuseRemoved() {
  accessAccounts->refresh();
  showMessage("Bu erişim kaydı zaten silinmiş: başka bir kullanıcı tarafından sonlandırılmış olabilir. Hiçbir kayıt "
              "silinmedi; liste yeniden okundu.");
}

void Terisimsonladirma::removeLocalRowAlone(const ShownAccount &account) {
  // An account whose server was never picked or has been deleted since: its RADIUS rows
  // cannot be reached, but the local row must not block the user name for good.
  if (!confirm("Bu erişimin Radius sunucusu tanımlı değil (hiç seçilmemiş ya da sonradan silinmiş); "
               "sunucudaki satırlara ulaşılamaz. Yalnızca bu programdaki erişim kaydı silinsin mi?"))
    return;
  // The row shown, and no other.
  if (connection->execute("delete from tarvradiususers where id = ? and username <=> (? collate utf8mb4_nopad_bin) "
                          "and musteriid <=> ?",
                          {account.id, account.username, account.musteriid}) == 0) {
    refuseRemoved();
    return;
  }
  accessAccounts->refresh();
  showMessage("Yalnızca bu programdaki erişim kaydı silinmiştir; Radius sunucusunda hiçbir satır silinmedi.");
}

void Terisimsonladirma::removeAccount(const ShownAccount &account, const RadiusColumns &columns) {
  const QString connectionSentence = QString::fromUtf8(kConnectionSentence);
  // The server's name lock: a creation or removal of a name the server holds as the same one
  // waits until this removal is done, and this one until it is.
  RadiusNameLock lock(*radiusConnection);
  const QString folded =
      runStep(connectionSentence, [&] { return lockName(lock, *radiusConnection, columns, account.username); });
  if (folded.isEmpty()) {
    showMessage(QStringLiteral("Bu Radius sunucusunda şu anda başka bir kullanıcı işlemi yapılıyor; %1 saniye içinde "
                               "sıra gelmedi. Erişim sonlandırılmadı, hiçbir kayıt silinmedi. Biraz sonra yeniden "
                               "deneyiniz.")
                    .arg(RadiusNameLock::waitSeconds()));
    return;
  }
  const std::optional<SettledClaim> settled = runStep(connectionSentence, [&] {
    return settleClaimOfName(*connection, *radiusConnection, lock, columns, account.radiusserverid, folded);
  });
  // A claim its operation still writes: another creation or removal of the name is running.
  const QString claimSentence = QStringLiteral("Erişim sonlandırılmadı: programın veritabanına yazılamadı ya da bu "
                                               "kullanıcı adı için şu anda başka bir işlem sürüyor. Hiçbir kayıt "
                                               "silinmedi.");
  if (settled && settled->settled == ClaimSettled::UnderWay)
    throw sentenceAlone(claimSentence);
  if (settled) {
    showMessage(settledClaimMessage(settled->claim, settled->settled));
    if (!localAccountStands(*connection, account.id, account.username)) {
      // The earlier operation was this account's own, and it is gone with it.
      accessAccounts->refresh();
      return;
    }
  }

  // Every check and reply row of exactly this user name, whatever its attribute (the RADIUS
  // database's own comparison would also take "ALI" or "ali " for "ali"). A table whose
  // username column cannot hold every character of the name holds no row of it (converted,
  // the name would be another one: "ay?e" for "ayşe" in latin1).
  const RadiusRowIds rows = runStep(connectionSentence, [&] {
    const QList<QStringList> lost = charactersNotHeld(
        *radiusConnection, {{account.username, &columns.checkName}, {account.username, &columns.replyName}});
    lock.verify();
    RadiusRowIds ids = radiusRowIdsOf(*radiusConnection, columns, account.username, kMostRowsOfAName + 1);
    if (!lost[0].isEmpty())
      ids.check.clear();
    if (!lost[1].isEmpty())
      ids.reply.clear();
    return ids;
  });
  if (rows.check.size() > kMostRowsOfAName || rows.reply.size() > kMostRowsOfAName) {
    showMessage(QStringLiteral("Radius sunucusunda \"%1\" kullanıcısının %2 satırdan fazlası var; erişim bu pencereden "
                               "sonlandırılamaz. Hiçbir kayıt silinmedi.")
                    .arg(account.username)
                    .arg(kMostRowsOfAName));
    return;
  }

  // The row shown must still stand, and the name is claimed for this removal, in one
  // transaction: another operator's removal (and creation of the name again) is refused here,
  // by the claim's unique key or, on a replicated database, by the write conflict on it.
  enum class Claimed { Gone, Refused, Taken };
  qint64 claimId = 0;
  const Claimed claimed = runStep(claimSentence, [&] {
    try {
      Transaction t(*connection);
      if (connection
              ->scalar("select 1 from tarvradiususers where id = ? and username <=> (? collate utf8mb4_nopad_bin) and "
                       "musteriid <=> ? and radiusserverid <=> ? for update",
                       {account.id, account.username, account.musteriid, account.radiusserverid})
              .isNull())
        return Claimed::Gone;
      const std::optional<qint64> id = insertRadiusClaim(*connection, RadiusClaim::Kind::Removal,
                                                         account.radiusserverid, folded, account.username, account.id,
                                                         &rows);
      if (!id)
        return Claimed::Refused;
      claimId = *id;
      try {
        t.commit();
      } catch (const ECommitUncertain &) {
        // Read back on a new session: where the claim is not there, nothing was written.
        if (!radiusClaimStands(*connection, claimId))
          throw ESqlError(QStringLiteral("Veritabanı sunucusuyla bağlantı işlem onaylanırken kesildi; yeniden "
                                         "bağlanınca işlemin yazılmadığı görüldü."));
      }
      return Claimed::Taken;
    } catch (const ESqlError &e) {
      if (isRadiusClaimRefusal(e))
        return Claimed::Refused;
      throw;
    }
  });
  if (claimed == Claimed::Gone) {
    refuseRemoved();
    return;
  }
  if (claimed == Claimed::Refused)
    throw sentenceAlone(claimSentence);
  HeldRadiusClaim claim(*connection, claimId);
  if (!deleteRadiusRows(account, columns, lock, rows, claim))
    return;
  deleteLocalRow(account, claim);
  accessAccounts->refresh();
  showMessage("Kullanıcı bilgileri silinmiştir!");
}

bool Terisimsonladirma::deleteRadiusRows(const ShownAccount &account, const RadiusColumns &columns,
                                         RadiusNameLock &lock, const RadiusRowIds &rows, HeldRadiusClaim &claim) {
  // The check and reply rows in one transaction: a failure leaves every row of the account in
  // place.
  const QString connectionSentence = QString::fromUtf8(kConnectionSentence);
  std::optional<Transaction> radiusDeletes;
  runStep(connectionSentence, [&] {
    radiusDeletes.emplace(*radiusConnection);
    lock.verify();
    deleteRadiusRowsById(*radiusConnection, columns, account.username, RadiusRowIds{rows.check, {}});
  });
  runStep(QString(), [&] { deleteRadiusRowsById(*radiusConnection, columns, account.username, RadiusRowIds{{}, rows.reply}); });
  try {
    radiusDeletes->commit();
  } catch (const ECommitUncertain &) {
    const std::exception_ptr lost = std::current_exception();
    RadiusRowIds standing;
    try {
      // A new session, under the lock taken again (the one that held it is gone).
      lock.holdAgain();
      standing = standingRadiusRows(*radiusConnection, columns, account.username, rows);
    } catch (...) {
      claim.keep();
      throw StepFailure{lost, QStringLiteral("%1\n\"%2\" kullanıcısının Radius sunucusundaki satırlarının silinip "
                                             "silinmediği bilinmiyor: silme onaylanırken bağlantı kesildi ve sunucuya "
                                             "yeniden ulaşılamadı. Kullanıcının bu programdaki kaydı silinmedi. %3")
                                  .arg(connectionSentence, account.username, settledNextTime(account.username))};
    }
    if (!standing.isEmpty()) {
      showMessage(QStringLiteral("Erişim sonlandırılmadı: silme onaylanırken Radius sunucusuyla bağlantı kesildi; "
                                 "yeniden bağlanınca satırların silinmediği görüldü. \"%1\" kullanıcısı Radius "
                                 "sunucusunda ve bu programda yerinde duruyor; yeniden deneyebilirsiniz.")
                      .arg(account.username));
      return false;
    }
  } catch (...) {
    throw StepFailure{std::current_exception(), connectionSentence};
  }
  return true;
}

void Terisimsonladirma::deleteLocalRow(const ShownAccount &account, HeldRadiusClaim &claim) {
  // The RADIUS rows are gone: from here on the claim stays until the local row goes with it,
  // so that the next operation on the name finishes this removal.
  claim.keep();
  const auto deleteRowAndClaim = [&] {
    Transaction t(*connection);
    connection->execute("delete from tarvradiususers where id = ? and username <=> (? collate utf8mb4_nopad_bin)",
                        {account.id, account.username});
    dropRadiusClaim(*connection, claim.id());
    t.commit();
  };
  // A failure goes to the default error box.
  try {
    deleteRowAndClaim();
  } catch (const ECommitUncertain &) {
    const std::exception_ptr lost = std::current_exception();
    try {
      // Read back on a new session; where the row still stands, the delete is made once more.
      if (localAccountStands(*connection, account.id, account.username))
        deleteRowAndClaim();
    } catch (...) {
      throw StepFailure{lost, QStringLiteral("\"%1\" kullanıcısının Radius sunucusundaki satırları silindi; bu "
                                             "programdaki kaydının silinip silinmediği bilinmiyor: kayıt silinirken "
                                             "bağlantı kesildi ve programın veritabanına yeniden ulaşılamadı. %2")
                                  .arg(account.username, settledNextTime(account.username))};
    }
  }
}
