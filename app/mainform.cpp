/*
 * Builds the main window's menu bar from one table of commands, each opening its window modally,
 * and keeps a two-bar chart of waiting and resolved support records. The program constructs the
 * window, calls FormCreate to read the configuration and run the login, then shows it; the first
 * show runs FormShow, which gives the connection its settings, draws the chart, applies the user's
 * rights to the menus and reads the tax rates. A single ReadOnlyQuery serves every statement in
 * turn. A timer redraws the chart, but only once FormShow has set settingsGiven_.
 */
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

// Records with durum "Aktif" count as waiting and "Pasif" as resolved; a record with any other
// durum is in neither bar. Both select the bare count(*), which countRecords reads by that column
// name, so adding an alias would break the read.
const QString kOpenCalls = QStringLiteral("select count(*) from tarvhatalistesi where durum=\"Aktif\";");
const QString kResolvedCalls = QStringLiteral("select count(*) from tarvhatalistesi where durum=\"Pasif\";");
const QString kOpenBar = QStringLiteral("Bekleyen Çağrılar");
const QString kResolvedBar = QStringLiteral("Çözülen Çağrılar");
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);

// The 16 x 16 menu icon of one menu group: a small rounded square of the group's colour.
QIcon groupIcon(const QColor &color) {
  // A transparent background leaves only the rounded square; its outline is a darker shade of the
  // fill, and a translucent white bar crosses it at mid-height.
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

// A menu of the bar: its caption, its object name (its bar entry's is the same with "Action"
// appended), the column of tarvusers whose "N" hides it (none: always shown) and the colour
// of its commands' icon.
struct MenuGroup {
  const char *caption;
  const char *name;
  // A null right keeps the menu out of rightsGroups, so applyRights never reads or hides it.
  const char *right;
  QRgb iconColour;
};

// Each right is a column that applyRights selects from tarvusers, so every non-null right here
// must exist as a column there.
const MenuGroup kCustomers{"Cari İşlemler", "customersMenu", "cari", qRgb(60, 130, 200)};
const MenuGroup kServices{"Hizmetler", "servicesMenu", "erisim", qRgb(40, 160, 90)};
const MenuGroup kInvoices{"Faturalar", "invoicesMenu", "fatura", qRgb(200, 120, 30)};
const MenuGroup kCash{"Kasa", "cashMenu", "kasa", qRgb(150, 90, 40)};
const MenuGroup kBanks{"Bankalar", "banksMenu", "banka", qRgb(30, 90, 160)};
const MenuGroup kStock{"Stok", "stockMenu", "stok", qRgb(120, 120, 120)};
// In Qt the ampersand marks S as the menu's keyboard mnemonic; it is not shown in the caption.
const MenuGroup kSupport{"De&stek Takip", "supportMenu", "sorun", qRgb(190, 50, 50)};
const MenuGroup kSettings{"Ayarlar", "settingsMenu", "ayarlar", qRgb(110, 70, 170)};
const MenuGroup kAbout{"Hakkında", "aboutMenu", nullptr, qRgb(90, 160, 170)};

// One entry of the menu: its menu (none: a command on the bar itself, shown by its caption
// alone), its caption and object name (none: a separator), and what it runs (none: the
// command does nothing).
struct MenuCommand {
  // Null puts the entry on the bar itself, and buildMenu then gives it no icon.
  const MenuGroup *group;
  const char *caption;
  const char *name;
  // Called through guarded when the action is triggered; null leaves the action unconnected.
  void (*run)();
};

// Opens a window modally and releases it when it closes.
template <class W> void opens() { openModal<W>(); }

// buildMenu adds a separator whenever the caption is null, so the name and run of such an entry
// are never read.
constexpr MenuCommand separatorIn(const MenuGroup &group) { return {&group, nullptr, nullptr, nullptr}; }

// The menu, in the order it is shown.
const MenuCommand kMenuCommands[] = {
    {&kCustomers, "Cari Hesapları", "customerAccountsCommand", opens<Tyenimusteri>},
    {&kCustomers, "Cari Listesi", "customerListCommand", opens<Tcarilistesi>},
    {&kCustomers, "Cari Hesap Hareketleri", "customerMovementsCommand", opens<Tcarihesaphareketleri>},
    separatorIn(kCustomers),
    {&kCustomers, "Borç Alacak Raporu", "debitCreditReportCommand", nullptr},
    {&kCustomers, "Detaylı Müşteri Hareketleri", "detailedCustomerMovementsCommand", nullptr},

    {&kServices, "Abonelik Başlat", "startSubscriptionCommand", opens<Tabonelikbaslatmaform>},
    {&kServices, "Abonelik Sonlandır", "endSubscriptionCommand", opens<Taboneliksonlandirmaform>},
    {&kServices, "İnternete Erişim Başlat", "startAccessCommand", opens<Terisimradiusayarlari>},
    {&kServices, "İnternete Erişim Sonlandır", "endAccessCommand", opens<Terisimsonladirma>},
    separatorIn(kServices),
    {&kServices, "Hizmet Hareketleri Raporu", "serviceMovementsReportCommand", nullptr},

    {&kInvoices, "Abonelik Hesaplamaları", "subscriptionCalculationsCommand", nullptr},
    {&kInvoices, "Bekleyen Faturalar", "pendingInvoicesCommand", nullptr},
    {&kInvoices, "Hizmet Faturası Kesme", "serviceInvoiceCommand", opens<Tfaturakesmehizmet>},
    {&kInvoices, "Emtia Faturası Kesme", "goodsInvoiceCommand", opens<Tfaturakesmemal>},
    {&kInvoices, "Kesilmiş Faturalar", "issuedInvoicesCommand", opens<Tfaturalistesi>},
    separatorIn(kInvoices),
    {&kInvoices, "Kesilen Faturalar Raporu", "issuedInvoicesReportCommand", nullptr},

    {&kCash, "Cari Tahsilat/Tediye ", "customerCashCommand", opens<Tcaritahsilattediye>},
    {&kCash, "Diğer Tahsilat/Tediye", "otherCashCommand", opens<Tdigertahsilattediye>},
    {&kCash, "Kasa Hareketleri", "cashMovementsCommand", opens<Ttarvkasa>},
    separatorIn(kCash),
    {&kCash, "Günlük Kasa Raporu", "dailyCashReportCommand", nullptr},
    {&kCash, "İki Tarih Arası Kasa Hareketleri", "cashMovementsBetweenDatesCommand", nullptr},

    {&kBanks, "Cari Gelen/Giden Havale", "customerTransferCommand", opens<Tbankatahsilattediye>},
    {&kBanks, "Bankaya Para Yatırma", "bankDepositCommand", opens<Tbankayaparayatirma>},
    {&kBanks, "Bankadan Para Çekme", "bankWithdrawalCommand", opens<Tbankadanparacekme>},
    {&kBanks, "Banka Hesapları", "bankAccountsCommand", opens<Tbankalarhesaplar>},
    {&kBanks, "Banka Hesap Hareketleri", "bankMovementsCommand", opens<Tbankahesaphareketleri>},
    separatorIn(kBanks),
    {&kBanks, "Banka Hesap Hareketleri Raporu", "bankMovementsReportCommand", nullptr},

    {&kStock, "Yeni Stok Hareketi", "newStockMovementCommand", opens<Tyenistokhareketi>},
    {&kStock, "Stok Hareketleri", "stockMovementsCommand", opens<Tstokhareketleri>},
    {&kStock, "Stok Kartı", "stockCardCommand", opens<Tstokkart>},
    separatorIn(kStock),
    {&kStock, "Envanter Listesi", "inventoryListCommand", nullptr},
    {&kStock, "Stok Hareketleri", "stockMovementsReportCommand", nullptr},
    {&kStock, "Stok Kartı Ekstresi", "stockCardStatementCommand", nullptr},

    {&kSupport, "Yeni Destek Kaydı", "newSupportRecordCommand", opens<Tyenihatakaydi>},
    {&kSupport, "Aktif D&estek Listesi", "activeSupportListCommand", opens<Taktifdesteklistesi>},
    {&kSupport, "Destek Kayıtları", "supportRecordsCommand", opens<Tdesteksonlandirma>},
    {&kSupport, "Destek Türleri", "supportTypesCommand", opens<Thataturleri>},
    separatorIn(kSupport),
    {&kSupport, "Müşteri Yetkilisi Tanımla", "customerContactCommand", opens<Tmusteriyetkilisitanimlama>},
    separatorIn(kSupport),
    {&kSupport, "Müşteri Çağrı Hareketleri Raporu", "customerCallsReportCommand", nullptr},
    {&kSupport, "Kullanıcı Çağrı Hareketleri", "userCallsCommand", nullptr},

    {&kSettings, "Tarifeler", "tariffsCommand", opens<Ttarifeler>},
    {&kSettings, "İndirim Türleri", "discountTypesCommand", opens<Tindirimturleri>},
    {&kSettings, "İlave Türleri", "additionTypesCommand", opens<Tilaveturleri>},
    separatorIn(kSettings),
    {&kSettings, "Radius Sunucuları", "radiusServersCommand", opens<Tradiuservers>},
    {&kSettings, "Vergi Oranları", "taxRatesCommand", opens<Tvergioranlari>},
    {&kSettings, "Hizmet Türleri", "serviceTypesCommand", opens<Thizmetturleri>},
    separatorIn(kSettings),
    {&kSettings, "Yeni Kullanıcı", "newUserCommand", opens<Tyenitarvolouser>},
    {&kSettings, "Kullanıcılar", "usersCommand", opens<Ttarvusers>},
    {&kSettings, "Kullanıcı Hakları", "userRightsCommand", opens<Tuserrights>},
    separatorIn(kSettings),
    {&kSettings, "Fatura Hareketlerini CSV Transfer", "invoiceCsvCommand", opens<Tfaturahareketlericsvaktar>},
    {&kSettings, "Cari Hareketlerini CSV Transfer", "customerCsvCommand", nullptr},
    {&kSettings, "Bankadan Cari Hareket Girişi", "bankCustomerMovementCommand", nullptr},

    {&kAbout, "Yazılım Hakkında", "aboutCommand", opens<Tabout>},

    {nullptr, "Çıkış", "exitCommand", terminateApplication},
};

// The menus the rights can hide, in the order of the table.
QList<const MenuGroup *> rightsGroups() {
  // Walks the table and keeps each group that has a right, at its first appearance; kAbout has no
  // right and the exit command has no group, so eight groups result. applyRights pairs this list
  // index by index with rightsMenus, which is built from it, so both lists share this order.
  QList<const MenuGroup *> groups;
  for (const MenuCommand &c : kMenuCommands)
    if (c.group && c.group->right && !groups.contains(c.group))
      groups << c.group;
  return groups;
}

} // namespace

Tmainscreen::Tmainscreen(QWidget *parent) : QMainWindow(parent) {
  setObjectName("mainscreen");
  setWindowTitle("mainscreen");
  resize(1238, 431);

  connection = new Connection(this, "connection");
  readQuery = new ReadOnlyQuery(this, connection, "readQuery");

  mainMenu = new QMenuBar(this);
  mainMenu->setObjectName("mainMenu");
  setMenuBar(mainMenu);
  buildMenu();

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
  // 100000 ms: the chart is redrawn every 100 seconds.
  chartTimer->setInterval(100000);
  connect(chartTimer, &QTimer::timeout, this, &Tmainscreen::refreshChart);
  // The timer runs from construction, through the login too; refreshChart returns at once until
  // FormShow has set settingsGiven_.
  chartTimer->start();

  // Centred on the desktop.
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    // Moves the 1238 x 431 frame set by resize so that its centre meets the centre of the screen's
    // available area; without a primary screen the window stays where it is.
    QRect g = geometry();
    g.moveCenter(screen->availableGeometry().center());
    move(g.topLeft());
  }
}

// The timer is stopped first, so no refresh can fire while the query and the connection are being
// closed.
Tmainscreen::~Tmainscreen() {
  // The destroy step.
  chartTimer->stop();
  readQuery->close();
  connection->disconnect();
  terminateApplication();
}

// Walks kMenuCommands once and opens a new menu whenever an entry's group differs from the
// previous entry's, so each group's entries must stay together: a group that appeared again later
// would get a second menu with the same object name.
void Tmainscreen::buildMenu() {
  QMenu *groupMenu = nullptr;
  const MenuGroup *group = nullptr;
  QIcon icon;
  for (const MenuCommand &c : kMenuCommands) {
    if (c.group && c.group != group) {
      group = c.group;
      groupMenu = mainMenu->addMenu(QString::fromUtf8(group->caption));
      groupMenu->setObjectName(QString::fromLatin1(group->name));
      groupMenu->menuAction()->setObjectName(QString::fromLatin1(group->name) + "Action");
      // One icon per group, shared by all of its commands.
      icon = groupIcon(QColor(group->iconColour));
      // Until the rights have been applied a menu that a right can hide counts as denied.
      if (group->right)
        groupMenu->menuAction()->setVisible(false);
    }
    if (!c.caption) {
      groupMenu->addSeparator();
      continue;
    }
    // A command on the bar itself is shown by its caption (the bar would show an icon alone).
    QAction *a = c.group ? groupMenu->addAction(icon, QString::fromUtf8(c.caption))
                         : mainMenu->addAction(QString::fromUtf8(c.caption));
    a->setObjectName(QString::fromLatin1(c.name));
    // A null run leaves the action in the menu, connected to nothing, so choosing it does nothing.
    if (void (*run)() = c.run)
      connect(a, &QAction::triggered, this, [run] { guarded(run); });
  }
}

// findChild searches recursively, so it finds the commands inside the menus, and also each menu's
// bar entry under its "…Action" name.
QAction *Tmainscreen::command(QStringView objectName) const {
  return mainMenu->findChild<QAction *>(objectName.toString());
}

QMenu *Tmainscreen::menu(QStringView objectName) const {
  return mainMenu->findChild<QMenu *>(objectName.toString());
}

// Looks up each menu by its object name from the table, so the list has the same length and order
// as rightsGroups.
QList<QMenu *> Tmainscreen::rightsMenus() const {
  QList<QMenu *> menus;
  for (const MenuGroup *g : rightsGroups())
    menus << menu(QString::fromLatin1(g->name));
  return menus;
}

// guarded reports false when reading the configuration fails; the login is then skipped, and main
// sees terminated() and never shows the window.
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

// shown_ lets FormShow run on the first show only, so re-showing or restoring the window neither
// redraws the chart nor re-reads the rights.
void Tmainscreen::showEvent(QShowEvent *e) {
  QMainWindow::showEvent(e);
  if (shown_)
    return;
  shown_ = true;
  FormShow();
}

// The same release as the destructor, without stopping the timer; accepting lets the window close
// at once.
void Tmainscreen::closeEvent(QCloseEvent *e) {
  // The close step: no confirmation.
  readQuery->close();
  connection->disconnect();
  terminateApplication();
  e->accept();
}

// Keeps the splitter a 7-pixel strip that spans the client area's full height at every size.
void Tmainscreen::resizeEvent(QResizeEvent *e) {
  QMainWindow::resizeEvent(e);
  if (centralWidget())
    edgeSplitter->setGeometry(0, 0, 7, centralWidget()->height());
}

// Closes first because readQuery is shared with the other steps and may still hold their result;
// the count comes from the current row's "count(*)" column.
qint64 Tmainscreen::countRecords(const QString &sql) {
  readQuery->close();
  readQuery->setSql(sql);
  readQuery->open();
  return readQuery->fieldByName("count(*)").asLargeInt();
}

// Two statements run one after the other on the same query: waiting first, then resolved.
void Tmainscreen::countCalls(qint64 &open, qint64 &resolved) {
  open = countRecords(kOpenCalls);
  resolved = countRecords(kResolvedCalls);
}

// For the eight groups this selects cari, erisim, fatura, kasa, banka, stok, sorun and ayarlar
// from the signed-in user's row. Example: cari "N" and any other text in the rest hides
// customersMenu alone.
void Tmainscreen::applyRights() {
  const QList<const MenuGroup *> groups = rightsGroups();
  QStringList columns;
  for (const MenuGroup *g : groups)
    columns << QString::fromLatin1(g->right);
  readQuery->close();
  // Only the first row counts where several rows carry the name.
  readQuery->setSql("select " + columns.join(", ") + " from tarvusers where username=? LIMIT 1");
  readQuery->setParams({tarvglobals::currentuser});
  readQuery->open();
  // menus[i] belongs to columns[i] because both lists come from rightsGroups in the same order.
  const QList<QMenu *> menus = rightsMenus();
  for (qsizetype i = 0; i < groups.size(); ++i) {
    // No row, or NULL, reads as the empty text, which allows.
    const QString right = readQuery->isEmpty() ? QString() : readQuery->fieldByName(columns[i]).asString();
    // Any value but exactly "N", including "n", shows the menu.
    menus[i]->menuAction()->setVisible(right != QLatin1String("N"));
  }
}

void Tmainscreen::FormShow() {
  guarded([this] {
    // The flag is set before the connection settings, so timer refreshes are allowed even when a
    // later step here fails.
    settingsGiven_ = true;
    ApplyConnectionSettings(*connection);
    setWindowTitle("Tarvolo ISP Automatization Software  1.2beta");

    qint64 open = 0, resolved = 0;
    countCalls(open, resolved);
    // Clearing first keeps the chart at exactly two bars.
    callChart->clear();
    callChart->addBar(kResolvedBar, resolved, kSilver);
    callChart->addBar(kOpenBar, open, kRed);

    // buildMenu hid the menus that have rights, so an error in the counts above skips this step
    // and leaves those menus hidden.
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
    // Each refresh connects for its counts and disconnects afterwards, so after the first refresh
    // the connection no longer stays open the way FormShow left it.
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
