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

void Terisimsonladirma::endAccess() {
  guarded([this] { erisimsil(); });
}

void Terisimsonladirma::erisimsil() {
  // 1. Confirmation.
  if (!confirm("Kullanıcının erişimini silmek istediğinize emin misiniz?"))
    return;
  // 2.
  radiusStatement->setConnection(connection);
  const bool hasAccount = accessAccounts->active() && !accessAccounts->isEmpty();
  const qint64 radiusserverid = hasAccount ? accessAccounts->fieldByName("radiusserverid").asLargeInt() : 0;
  const QString username = hasAccount ? accessAccounts->fieldByName("username").asString() : QString();

  if (!hasAccount) {
    showMessage("Sonlandırılacak erişim kaydı seçilmedi!");
    return;
  }

  // 3. The server's row.
  RadiusServerSettings server;
  try {
    server = readRadiusServer(*radiusStatement, radiusserverid);
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius sunucu bilgileri alınamadı.");
    return;
  }
  // An account whose server was never picked or has been deleted since: its RADIUS rows
  // cannot be reached, but the local row must not block the user name for good.
  if (!server.found) {
    if (!confirm("Bu erişimin Radius sunucusu tanımlı değil (hiç seçilmemiş ya da sonradan silinmiş); "
                 "sunucudaki satırlara ulaşılamaz. Yalnızca bu programdaki erişim kaydı silinsin mi?"))
      return;
    accessAccounts->remove();
    showMessage("Yalnızca bu programdaki erişim kaydı silinmiştir; Radius sunucusunda hiçbir satır silinmedi.");
    return;
  }

  // 4. The server's database.
  RadiusColumns columns;
  try {
    columns = connectRadiusServer(*radiusConnection, server);
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius sunucu MySQL bağlantısı sağlanamadı.", " Radius Sunucu error raised, with message : ");
    return;
  }

  // 5.-6. Every check and reply row of exactly this user name, whatever its attribute (the
  // RADIUS database's own comparison would also take "ALI" or "ali " for "ali"), in one
  // transaction: a failure leaves every row of the account in place.
  // A table whose username column cannot hold every character of the name holds no row of it
  // (converted, the name would be another one: "ay?e" for "ayşe" in latin1).
  const QString connectionSentence = QStringLiteral("Radius sunucu MySQL bağlantısı sağlanamadı.");
  try {
    std::optional<Transaction> radiusDeletes;
    QList<QStringList> notHeld;
    runStep(connectionSentence, [&] {
      notHeld = charactersNotHeld(*radiusConnection, {{username, &columns.checkName}, {username, &columns.replyName}});
      radiusDeletes.emplace(*radiusConnection);
      if (notHeld[0].isEmpty())
        deleteExactRadiusRows(*radiusConnection, "radcheck", columns.checkName, username);
    });
    runStep(QString(), [&] {
      if (notHeld[1].isEmpty())
        deleteExactRadiusRows(*radiusConnection, "radreply", columns.replyName, username);
    });
    runStep(connectionSentence, [&] { radiusDeletes->commit(); });
  } catch (const StepFailure &f) {
    ReportOperationError(f.error, f.sentence);
    return;
  }

  // 7. The local row; a failure here goes to the default error box.
  accessAccounts->remove();

  // 8.
  showMessage("Kullanıcı bilgileri silinmiştir!");
}
