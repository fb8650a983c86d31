#include "customers/tarverisimsonladirma.h"

#include <exception>

#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "customers/radiusserverdb.h"
#include "frame/dialogs.h"
#include "frame/errors.h"

using namespace frame;

Terisimsonladirma *erisimsonladirma = nullptr;

Terisimsonladirma::Terisimsonladirma(QWidget *parent) : Window(parent) {
  erisimsonladirma = this;
  setObjectName("erisimsonladirma");
  setWindowTitle("Erişim Sonlandırma");
  setDialogBorder(993, 555);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZConnection2 = new Connection(this, "ZConnection2");
  cariarama = new Cariarama(this, ZConnection1, Qt::Horizontal, "ZQuery1", Cariarama::ListKind::Query);
  ZQuery1 = cariarama->dataSet();
  Edit1 = cariarama->Edit1;
  RadioGroup1 = cariarama->RadioGroup1;
  DBGrid1 = cariarama->DBGrid1;
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName("tarvradiususers");
  ZTable1->setMasterSource(ZQuery1, "id", "musteriid");
  ZQuery2 = new Query(this, ZConnection1, "ZQuery2");

  DBGrid2 = new DBGrid(this, "DBGrid2");
  DBGrid2->setDataSet(ZTable1);
  DBGrid2->setColumns({GridColumn{"tarih", "Açılış Tarihi", 200}, GridColumn{"username", "Kullanıcı Adı"},
                       GridColumn{"islemkullaniciadi", "İşlemi Yapan "}});
  DBGrid2->setReadOnly(true);
  DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  DBGrid2->setAlternateSilver(true);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Custom, "Erişimi Sonladır");
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  BitBtn4 = makeBitBtn(this, "BitBtn4", BitBtnKind::Close);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn1);
  buttons->addStretch();
  buttons->addWidget(BitBtn4);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(cariarama, 1);
  lay->addWidget(DBGrid2, 1);
  lay->addLayout(buttons);

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  if (QRadioButton *first = cariarama->RadioGroup1->button(0))
    first->setFocus();
}

Terisimsonladirma::~Terisimsonladirma() { erisimsonladirma = nullptr; }

void Terisimsonladirma::FormShow() {
  ApplyConnectionSettings(*ZConnection1);
  cariarama->open();
  ZTable1->open();
}

void Terisimsonladirma::BitBtn1Click() {
  guarded([this] { erisimsil(); });
}

void Terisimsonladirma::erisimsil() {
  // 1. Confirmation.
  if (!confirm("Kullanıcının erişimini silmek istediğinize emin misiniz?"))
    return;
  // 2.
  ZQuery2->setConnection(ZConnection1);
  const bool hasAccount = ZTable1->active() && !ZTable1->isEmpty();
  const qint64 radiusserverid = hasAccount ? ZTable1->fieldByName("radiusserverid").asLargeInt() : 0;
  const QString username = hasAccount ? ZTable1->fieldByName("username").asString() : QString();

  if (!hasAccount) {
    showMessage("Sonlandırılacak erişim kaydı seçilmedi!");
    return;
  }

  // 3. The server's row.
  RadiusServerSettings server;
  try {
    server = readRadiusServer(*ZQuery2, radiusserverid);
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
    ZTable1->remove();
    showMessage("Yalnızca bu programdaki erişim kaydı silinmiştir; Radius sunucusunda hiçbir satır silinmedi.");
    return;
  }

  // 4. The server's database.
  try {
    connectRadiusServer(*ZConnection2, server);
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius sunucu MySQL bağlantısı sağlanamadı.", " Radius Sunucu error raised, with message : ");
    return;
  }

  // 5. Every check row of exactly this user name, whatever its attribute: the RADIUS
  // database's own comparison would also take "ALI" for "ali".
  ZQuery2->setConnection(ZConnection2);
  const QString exact = QString::fromLatin1(kExactRadiusUser);
  try {
    ZQuery2->setSql("delete from radcheck where " + exact);
    ZQuery2->setParams({username, username});
    ZQuery2->execSql();
  } catch (...) {
    ReportOperationError(std::current_exception(), "Radius sunucu MySQL bağlantısı sağlanamadı.");
    return;
  }

  // 6. Every reply row of exactly this user name.
  try {
    ZQuery2->setSql("delete from radreply where " + exact);
    ZQuery2->setParams({username, username});
    ZQuery2->execSql();
  } catch (...) {
    ReportOperationError(std::current_exception(), QString());
    return;
  }

  // 7. The local row; a failure here goes to the default error box.
  ZTable1->remove();

  // 8.
  showMessage("Kullanıcı bilgileri silinmiştir!");
}
