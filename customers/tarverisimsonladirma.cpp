#include "customers/tarverisimsonladirma.h"

#include <exception>
#include <optional>

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "core/tarvglobals.h"
#include "customers/radiusserverdb.h"
#include "frame/dialogs.h"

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
  guarded([this] {
    if (!confirm("Kullanıcının erişimini silmek istediğinize emin misiniz?"))
      return;
    radiusStatement->setConnection(connection);
    if (!accessAccounts->active() || accessAccounts->isEmpty()) {
      showMessage("Sonlandırılacak erişim kaydı seçilmedi!");
      return;
    }
    const qint64 radiusserverid = accessAccounts->fieldByName("radiusserverid").asLargeInt();
    const QString username = accessAccounts->fieldByName("username").asString();

    runOperation([&] {
      const RadiusServerSettings server = runStep("Radius sunucu bilgileri alınamadı.",
                                                  [&] { return readRadiusServer(*radiusStatement, radiusserverid); });
      if (!server.found) {
        removeLocalRowAlone();
        return;
      }
      const RadiusColumns columns =
          runStep(StepFailure{.sentence = QStringLiteral("Radius sunucu MySQL bağlantısı sağlanamadı."),
                              .middle = QStringLiteral(" Radius Sunucu error raised, with message : ")},
                  [&] { return connectRadiusServer(*radiusConnection, server); });
      deleteRadiusRows(username, columns);
      // The local row; a failure here goes to the default error box.
      accessAccounts->remove();
      showMessage("Kullanıcı bilgileri silinmiştir!");
    });
  });
}

void Terisimsonladirma::removeLocalRowAlone() {
  // An account whose server was never picked or has been deleted since: its RADIUS rows
  // cannot be reached, but the local row must not block the user name for good.
  if (!confirm("Bu erişimin Radius sunucusu tanımlı değil (hiç seçilmemiş ya da sonradan silinmiş); "
               "sunucudaki satırlara ulaşılamaz. Yalnızca bu programdaki erişim kaydı silinsin mi?"))
    return;
  accessAccounts->remove();
  showMessage("Yalnızca bu programdaki erişim kaydı silinmiştir; Radius sunucusunda hiçbir satır silinmedi.");
}

void Terisimsonladirma::deleteRadiusRows(const QString &username, const RadiusColumns &columns) {
  // Every check and reply row of exactly this user name, whatever its attribute (the RADIUS
  // database's own comparison would also take "ALI" or "ali " for "ali"), in one transaction:
  // a failure leaves every row of the account in place.
  // A table whose username column cannot hold every character of the name holds no row of it
  // (converted, the name would be another one: "ay?e" for "ayşe" in latin1).
  const QString connectionSentence = QStringLiteral("Radius sunucu MySQL bağlantısı sağlanamadı.");
  std::optional<Transaction> radiusDeletes;
  const QList<QStringList> notHeld = runStep(connectionSentence, [&] {
    const QList<QStringList> lost =
        charactersNotHeld(*radiusConnection, {{username, &columns.checkName}, {username, &columns.replyName}});
    radiusDeletes.emplace(*radiusConnection);
    if (lost[0].isEmpty())
      deleteExactRadiusRows(*radiusConnection, "radcheck", columns.checkName, username);
    return lost;
  });
  runStep(QString(), [&] {
    if (notHeld[1].isEmpty())
      deleteExactRadiusRows(*radiusConnection, "radreply", columns.replyName, username);
  });
  runStep(connectionSentence, [&] { radiusDeletes->commit(); });
}
