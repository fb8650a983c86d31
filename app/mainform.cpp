#include "app/mainform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "accounts/tarvbankadanparacekme.h"
#include "accounts/tarvbankahesaphareketleri.h"
#include "accounts/tarvbankalarhesaplar.h"
#include "accounts/tarvbankatahsilattediye.h"
#include "accounts/tarvbankayatirmacekme.h"
#include "accounts/tarvcarihesaphareketleri.h"
#include "accounts/tarvcarilistesi.h"
#include "accounts/tarvdigertahsilattediye.h"
#include "accounts/tarvkasaunit.h"
#include "accounts/tarvtahsilattediye.h"
#include "app/aboutunit.h"
#include "core/configuration.h"
#include "app/passwordsorgulaunit.h"
#include "core/tarvglobals.h"
#include "customers/abonelikbaslatma.h"
#include "customers/aboneliksonlandirma.h"
#include "customers/musteriyetkilisitanimlama.h"
#include "customers/tarverisimradiusayarlari.h"
#include "customers/tarverisimsonladirma.h"
#include "customers/yenimusteri.h"
#include "frame/application.h"
#include "frame/window.h"
#include "invoicing/tarvfaturakesme.h"
#include "invoicing/tarvfaturakesmemal.h"
#include "invoicing/tarvfaturalistesi.h"
#include "invoicing/tarvfaturatocsv.h"
#include "refdata/tariflerunit.h"
#include "refdata/tarvhizmetturleri.h"
#include "refdata/tarvilaveturleri.h"
#include "refdata/tarvindirimturleri.h"
#include "refdata/tarvkullanicihaklari.h"
#include "refdata/tarvnewtarvolousers.h"
#include "refdata/tarvradiusserversunit.h"
#include "refdata/tarvusersunit.h"
#include "refdata/tarvvergioranlariunit.h"
#include "stock/tarvstokhareketunit.h"
#include "stock/tarvstokkartunit.h"
#include "stock/tarvyenistokhareketiunit.h"
#include "support/tarvaktifdesteklistesi.h"
#include "support/tarvdesteksonlandirma.h"
#include "support/tarvhataturleri.h"
#include "support/tarvyenihatakaydi.h"

using namespace frame;

namespace {

const QString kOpenCalls = QStringLiteral("select count(*) from tarvhatalistesi where durum=\"Aktif\";");
const QString kResolvedCalls = QStringLiteral("select count(*) from tarvhatalistesi where durum=\"Pasif\";");
const QString kOpenBar = QStringLiteral("Bekleyen Çağrılar");
const QString kResolvedBar = QStringLiteral("Çözülen Çağrılar");
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);

// The 16 x 16 menu icon of one menu group: a small rounded square of the group's colour.
QIcon groupIcon(const QColor &color) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(color.darker(150));
  p.setBrush(color);
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
  p.drawLine(QPointF(5, 8), QPointF(11, 8));
  return QIcon(pm);
}

} // namespace

Tmainscreen::Tmainscreen(QWidget *parent) : QMainWindow(parent) {
  setObjectName("mainscreen");
  setWindowTitle("mainscreen");
  resize(1238, 431);

  connection = new Connection(this, "connection");
  readQuery = new ReadOnlyQuery(this, connection, "readQuery");

  // The menu.
  mainMenu = new QMenuBar(this);
  mainMenu->setObjectName("mainMenu");
  setMenuBar(mainMenu);

  QIcon icon;
  auto menu = [this](const char *name, const QString &caption) {
    QMenu *m = mainMenu->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString::fromLatin1(name) + "Action");
    return m;
  };
  auto command = [this, &icon](QMenu *m, const char *name, const QString &caption,
                               void (Tmainscreen::*handler)() = nullptr) {
    QAction *a = m->addAction(icon, caption);
    a->setObjectName(name);
    if (handler)
      connect(a, &QAction::triggered, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    return a;
  };

  icon = groupIcon(QColor(60, 130, 200));
  customersMenu = menu("customersMenu", "Cari İşlemler");
  customerAccountsCommand =
      command(customersMenu, "customerAccountsCommand", "Cari Hesapları", &Tmainscreen::openCustomerAccounts);
  customerListCommand = command(customersMenu, "customerListCommand", "Cari Listesi", &Tmainscreen::openCustomerList);
  customerMovementsCommand =
      command(customersMenu, "customerMovementsCommand", "Cari Hesap Hareketleri", &Tmainscreen::openCustomerMovements);
  customersMenu->addSeparator();
  debitCreditReportCommand = command(customersMenu, "debitCreditReportCommand", "Borç Alacak Raporu");
  detailedCustomerMovementsCommand =
      command(customersMenu, "detailedCustomerMovementsCommand", "Detaylı Müşteri Hareketleri");

  icon = groupIcon(QColor(40, 160, 90));
  servicesMenu = menu("servicesMenu", "Hizmetler");
  startSubscriptionCommand =
      command(servicesMenu, "startSubscriptionCommand", "Abonelik Başlat", &Tmainscreen::openSubscriptionStart);
  endSubscriptionCommand =
      command(servicesMenu, "endSubscriptionCommand", "Abonelik Sonlandır", &Tmainscreen::openSubscriptionEnd);
  startAccessCommand =
      command(servicesMenu, "startAccessCommand", "İnternete Erişim Başlat", &Tmainscreen::openAccessStart);
  endAccessCommand =
      command(servicesMenu, "endAccessCommand", "İnternete Erişim Sonlandır", &Tmainscreen::openAccessEnd);
  servicesMenu->addSeparator();
  serviceMovementsReportCommand = command(servicesMenu, "serviceMovementsReportCommand", "Hizmet Hareketleri Raporu");

  icon = groupIcon(QColor(200, 120, 30));
  invoicesMenu = menu("invoicesMenu", "Faturalar");
  subscriptionCalculationsCommand = command(invoicesMenu, "subscriptionCalculationsCommand", "Abonelik Hesaplamaları");
  pendingInvoicesCommand = command(invoicesMenu, "pendingInvoicesCommand", "Bekleyen Faturalar");
  serviceInvoiceCommand =
      command(invoicesMenu, "serviceInvoiceCommand", "Hizmet Faturası Kesme", &Tmainscreen::openServiceInvoice);
  goodsInvoiceCommand =
      command(invoicesMenu, "goodsInvoiceCommand", "Emtia Faturası Kesme", &Tmainscreen::openGoodsInvoice);
  issuedInvoicesCommand =
      command(invoicesMenu, "issuedInvoicesCommand", "Kesilmiş Faturalar", &Tmainscreen::openIssuedInvoices);
  invoicesMenu->addSeparator();
  issuedInvoicesReportCommand = command(invoicesMenu, "issuedInvoicesReportCommand", "Kesilen Faturalar Raporu");

  icon = groupIcon(QColor(150, 90, 40));
  cashMenu = menu("cashMenu", "Kasa");
  customerCashCommand =
      command(cashMenu, "customerCashCommand", "Cari Tahsilat/Tediye ", &Tmainscreen::openCustomerCashEntry);
  otherCashCommand = command(cashMenu, "otherCashCommand", "Diğer Tahsilat/Tediye", &Tmainscreen::openOtherCashEntry);
  cashMovementsCommand = command(cashMenu, "cashMovementsCommand", "Kasa Hareketleri", &Tmainscreen::openCashMovements);
  cashMenu->addSeparator();
  dailyCashReportCommand = command(cashMenu, "dailyCashReportCommand", "Günlük Kasa Raporu");
  cashMovementsBetweenDatesCommand =
      command(cashMenu, "cashMovementsBetweenDatesCommand", "İki Tarih Arası Kasa Hareketleri");

  icon = groupIcon(QColor(30, 90, 160));
  banksMenu = menu("banksMenu", "Bankalar");
  customerTransferCommand =
      command(banksMenu, "customerTransferCommand", "Cari Gelen/Giden Havale", &Tmainscreen::openCustomerTransfer);
  bankDepositCommand = command(banksMenu, "bankDepositCommand", "Bankaya Para Yatırma", &Tmainscreen::openBankDeposit);
  bankWithdrawalCommand =
      command(banksMenu, "bankWithdrawalCommand", "Bankadan Para Çekme", &Tmainscreen::openBankWithdrawal);
  bankAccountsCommand = command(banksMenu, "bankAccountsCommand", "Banka Hesapları", &Tmainscreen::openBankAccounts);
  bankMovementsCommand =
      command(banksMenu, "bankMovementsCommand", "Banka Hesap Hareketleri", &Tmainscreen::openBankMovements);
  banksMenu->addSeparator();
  bankMovementsReportCommand = command(banksMenu, "bankMovementsReportCommand", "Banka Hesap Hareketleri Raporu");

  icon = groupIcon(QColor(120, 120, 120));
  stockMenu = menu("stockMenu", "Stok");
  newStockMovementCommand =
      command(stockMenu, "newStockMovementCommand", "Yeni Stok Hareketi", &Tmainscreen::openNewStockMovement);
  stockMovementsCommand =
      command(stockMenu, "stockMovementsCommand", "Stok Hareketleri", &Tmainscreen::openStockMovements);
  stockCardCommand = command(stockMenu, "stockCardCommand", "Stok Kartı", &Tmainscreen::openStockCards);
  stockMenu->addSeparator();
  inventoryListCommand = command(stockMenu, "inventoryListCommand", "Envanter Listesi");
  stockMovementsReportCommand = command(stockMenu, "stockMovementsReportCommand", "Stok Hareketleri");
  stockCardStatementCommand = command(stockMenu, "stockCardStatementCommand", "Stok Kartı Ekstresi");

  icon = groupIcon(QColor(190, 50, 50));
  supportMenu = menu("supportMenu", "De&stek Takip");
  newSupportRecordCommand =
      command(supportMenu, "newSupportRecordCommand", "Yeni Destek Kaydı", &Tmainscreen::openNewSupportRecord);
  activeSupportListCommand =
      command(supportMenu, "activeSupportListCommand", "Aktif D&estek Listesi", &Tmainscreen::openActiveSupportList);
  supportRecordsCommand =
      command(supportMenu, "supportRecordsCommand", "Destek Kayıtları", &Tmainscreen::openSupportRecords);
  supportTypesCommand = command(supportMenu, "supportTypesCommand", "Destek Türleri", &Tmainscreen::openSupportTypes);
  supportMenu->addSeparator();
  customerContactCommand =
      command(supportMenu, "customerContactCommand", "Müşteri Yetkilisi Tanımla", &Tmainscreen::openCustomerContacts);
  supportMenu->addSeparator();
  customerCallsReportCommand = command(supportMenu, "customerCallsReportCommand", "Müşteri Çağrı Hareketleri Raporu");
  userCallsCommand = command(supportMenu, "userCallsCommand", "Kullanıcı Çağrı Hareketleri");

  icon = groupIcon(QColor(110, 70, 170));
  settingsMenu = menu("settingsMenu", "Ayarlar");
  tariffsCommand = command(settingsMenu, "tariffsCommand", "Tarifeler", &Tmainscreen::openTariffs);
  discountTypesCommand =
      command(settingsMenu, "discountTypesCommand", "İndirim Türleri", &Tmainscreen::openDiscountTypes);
  additionTypesCommand =
      command(settingsMenu, "additionTypesCommand", "İlave Türleri", &Tmainscreen::openAdditionTypes);
  settingsMenu->addSeparator();
  radiusServersCommand =
      command(settingsMenu, "radiusServersCommand", "Radius Sunucuları", &Tmainscreen::openRadiusServers);
  taxRatesCommand = command(settingsMenu, "taxRatesCommand", "Vergi Oranları", &Tmainscreen::openTaxRates);
  serviceTypesCommand = command(settingsMenu, "serviceTypesCommand", "Hizmet Türleri", &Tmainscreen::openServiceTypes);
  settingsMenu->addSeparator();
  newUserCommand = command(settingsMenu, "newUserCommand", "Yeni Kullanıcı", &Tmainscreen::openNewUser);
  usersCommand = command(settingsMenu, "usersCommand", "Kullanıcılar", &Tmainscreen::openUsers);
  userRightsCommand = command(settingsMenu, "userRightsCommand", "Kullanıcı Hakları", &Tmainscreen::openUserRights);
  settingsMenu->addSeparator();
  invoiceCsvCommand = command(settingsMenu, "invoiceCsvCommand", "Fatura Hareketlerini CSV Transfer",
                              &Tmainscreen::openInvoiceCsvExport);
  customerCsvCommand = command(settingsMenu, "customerCsvCommand", "Cari Hareketlerini CSV Transfer");
  bankCustomerMovementCommand = command(settingsMenu, "bankCustomerMovementCommand", "Bankadan Cari Hareket Girişi");

  icon = groupIcon(QColor(90, 160, 170));
  aboutMenu = menu("aboutMenu", "Hakkında");
  aboutCommand = command(aboutMenu, "aboutCommand", "Yazılım Hakkında", &Tmainscreen::openAbout);

  // A command on the bar itself: shown by its caption (the bar would show an icon alone).
  exitCommand = mainMenu->addAction("Çıkış");
  exitCommand->setObjectName("exitCommand");
  connect(exitCommand, &QAction::triggered, this, [this] { guarded([this] { exitProgram(); }); });

  // Until the rights have been applied the eight menus count as denied.
  for (QMenu *m : rightsMenus())
    m->menuAction()->setVisible(false);

  // The client area: the splitter at the left edge and the chart.
  auto *client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);
  edgeSplitter = new QSplitter(client);
  edgeSplitter->setObjectName("edgeSplitter");
  edgeSplitter->setGeometry(0, 0, 7, client->height());
  callChart = new BarChart(client, "callChart");
  callChart->setGeometry(50, 44, 800, 220);
  callChart->setCaption("Call Center Status");
  callChart->setDepth(5);

  statusLine = new QStatusBar(this);
  statusLine->setObjectName("statusLine");
  statusLine->setFixedHeight(23);
  statusLine->setSizeGripEnabled(false);
  setStatusBar(statusLine);

  // The chart timer counts from the window's creation.
  chartTimer = new QTimer(this);
  chartTimer->setObjectName("chartTimer");
  chartTimer->setInterval(100000);
  connect(chartTimer, &QTimer::timeout, this, &Tmainscreen::refreshChart);
  chartTimer->start();

  // Centred on the desktop.
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    QRect g = geometry();
    g.moveCenter(screen->availableGeometry().center());
    move(g.topLeft());
  }
}

Tmainscreen::~Tmainscreen() {
  // The destroy step.
  chartTimer->stop();
  readQuery->close();
  connection->disconnect();
  terminateApplication();
}

QList<QMenu *> Tmainscreen::rightsMenus() const {
  return {customersMenu, servicesMenu, invoicesMenu, cashMenu, banksMenu, stockMenu, supportMenu, settingsMenu};
}

void Tmainscreen::FormCreate(const QString &configurationPath) {
  const QString path = configurationPath.isEmpty() ? core::configurationFilePath() : configurationPath;
  if (!guarded([&] { core::readConfiguration(path); })) {
    // A configuration file that exists but cannot be read: no login and no main window.
    terminateApplication();
    return;
  }
  // Success is what the dialog leaves in the shared state; without it the dialog has
  // already requested the end of the program.
  openModal<Tpasswordsorgula>();
}

void Tmainscreen::showEvent(QShowEvent *e) {
  QMainWindow::showEvent(e);
  if (shown_)
    return;
  shown_ = true;
  FormShow();
}

void Tmainscreen::closeEvent(QCloseEvent *e) {
  // The close step: no confirmation.
  readQuery->close();
  connection->disconnect();
  terminateApplication();
  e->accept();
}

void Tmainscreen::resizeEvent(QResizeEvent *e) {
  QMainWindow::resizeEvent(e);
  if (centralWidget())
    edgeSplitter->setGeometry(0, 0, 7, centralWidget()->height());
}

qint64 Tmainscreen::countRecords(const QString &sql) {
  readQuery->close();
  readQuery->setSql(sql);
  readQuery->open();
  return readQuery->fieldByName("count(*)").asLargeInt();
}

void Tmainscreen::countCalls(qint64 &open, qint64 &resolved) {
  open = countRecords(kOpenCalls);
  resolved = countRecords(kResolvedCalls);
}

void Tmainscreen::applyRights() {
  readQuery->close();
  // Only the first row counts where several rows carry the name.
  readQuery->setSql("select cari, fatura, kasa, banka, stok, sorun, ayarlar, erisim from tarvusers "
                          "where username=? LIMIT 1");
  readQuery->setParams({tarvglobals::currentuser});
  readQuery->open();
  const QStringList columns = {"cari", "erisim", "fatura", "kasa", "banka", "stok", "sorun", "ayarlar"};
  QList<bool> allowed;
  for (const QString &c : columns) {
    // No row, or NULL, reads as the empty text, which allows.
    const QString right = readQuery->isEmpty() ? QString() : readQuery->fieldByName(c).asString();
    allowed << (right != QLatin1String("N"));
  }
  const QList<QMenu *> menus = rightsMenus();
  for (int i = 0; i < menus.size(); ++i)
    menus[i]->menuAction()->setVisible(allowed[i]);
}

void Tmainscreen::FormShow() {
  guarded([this] {
    settingsGiven_ = true;
    ApplyConnectionSettings(*connection);
    setWindowTitle("Tarvolo ISP Automatization Software  1.2beta");

    qint64 open = 0, resolved = 0;
    countCalls(open, resolved);
    callChart->clear();
    callChart->addBar(kResolvedBar, resolved, kSilver);
    callChart->addBar(kOpenBar, open, kRed);

    applyRights();

    readTaxRates(*readQuery);
    // The connection stays connected.
  });
}

void Tmainscreen::refreshChart() {
  // While the login dialog is still open the connection has no settings yet.
  if (!settingsGiven_)
    return;
  guarded([this] {
    connection->connect();
    qint64 open = 0, resolved = 0;
    countCalls(open, resolved);
    callChart->clear();
    callChart->addBar(kOpenBar, open, kRed);
    callChart->addBar(kResolvedBar, resolved, kSilver);
    readQuery->close();
    connection->disconnect();
  });
}

void Tmainscreen::exitProgram() { terminateApplication(); }

// Window commands. Each opens its window modally and releases it when it closes; the
// handlers whose window is not part of the program yet are left empty and say which
// window they open.

void Tmainscreen::openCustomerAccounts() { openModal<Tyenimusteri>(); }
void Tmainscreen::openCustomerList() { openModal<Tcarilistesi>(); }
void Tmainscreen::openCustomerMovements() { openModal<Tcarihesaphareketleri>(); }
void Tmainscreen::openSubscriptionStart() { openModal<Tabonelikbaslatmaform>(); }
void Tmainscreen::openSubscriptionEnd() { openModal<Taboneliksonlandirmaform>(); }
void Tmainscreen::openAccessStart() { openModal<Terisimradiusayarlari>(); }
void Tmainscreen::openAccessEnd() { openModal<Terisimsonladirma>(); }
void Tmainscreen::openServiceInvoice() { openModal<Tfaturakesmehizmet>(); }
void Tmainscreen::openGoodsInvoice() { openModal<Tfaturakesmemal>(); }
void Tmainscreen::openIssuedInvoices() { openModal<Tfaturalistesi>(); }
void Tmainscreen::openCustomerCashEntry() { openModal<Tcaritahsilattediye>(); }
void Tmainscreen::openOtherCashEntry() { openModal<Tdigertahsilattediye>(); }
void Tmainscreen::openCashMovements() { openModal<Ttarvkasa>(); }
void Tmainscreen::openCustomerTransfer() { openModal<Tbankatahsilattediye>(); }
void Tmainscreen::openBankDeposit() { openModal<Tbankayaparayatirma>(); }
void Tmainscreen::openBankWithdrawal() { openModal<Tbankadanparacekme>(); }
void Tmainscreen::openBankAccounts() { openModal<Tbankalarhesaplar>(); }
void Tmainscreen::openBankMovements() { openModal<Tbankahesaphareketleri>(); }
void Tmainscreen::openNewStockMovement() { openModal<Tyenistokhareketi>(); }
void Tmainscreen::openStockMovements() { openModal<Tstokhareketleri>(); }
void Tmainscreen::openStockCards() { openModal<Tstokkart>(); }
void Tmainscreen::openNewSupportRecord() { openModal<Tyenihatakaydi>(); }
void Tmainscreen::openActiveSupportList() { openModal<Taktifdesteklistesi>(); }
void Tmainscreen::openSupportRecords() { openModal<Tdesteksonlandirma>(); }
void Tmainscreen::openSupportTypes() { openModal<Thataturleri>(); }
void Tmainscreen::openCustomerContacts() { openModal<Tmusteriyetkilisitanimlama>(); }
void Tmainscreen::openTariffs() { openModal<Ttarifeler>(); }
void Tmainscreen::openDiscountTypes() { openModal<Tindirimturleri>(); }
void Tmainscreen::openAdditionTypes() { openModal<Tilaveturleri>(); }
void Tmainscreen::openRadiusServers() { openModal<Tradiuservers>(); }
void Tmainscreen::openTaxRates() { openModal<Tvergioranlari>(); }
void Tmainscreen::openServiceTypes() { openModal<Thizmetturleri>(); }
void Tmainscreen::openNewUser() { openModal<Tyenitarvolouser>(); }
void Tmainscreen::openUsers() { openModal<Ttarvusers>(); }
void Tmainscreen::openUserRights() { openModal<Tuserrights>(); }
void Tmainscreen::openInvoiceCsvExport() { openModal<Tfaturahareketlericsvaktar>(); }
void Tmainscreen::openAbout() { openModal<Tabout>(); }
