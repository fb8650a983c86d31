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

Tmainscreen *mainscreen = nullptr;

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
  mainscreen = this;
  setObjectName("mainscreen");
  setWindowTitle("mainscreen");
  resize(1238, 431);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZReadOnlyQuery1 = new ReadOnlyQuery(this, ZConnection1, "ZReadOnlyQuery1");

  // The menu.
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  setMenuBar(MainMenu1);

  QIcon icon;
  auto menu = [this](const char *name, const QString &caption) {
    QMenu *m = MainMenu1->addMenu(caption);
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
  MenuItem2 = menu("MenuItem2", "Cari İşlemler");
  CariHesaplari = command(MenuItem2, "CariHesaplari", "Cari Hesapları", &Tmainscreen::CariHesaplariClick);
  CariListesi = command(MenuItem2, "CariListesi", "Cari Listesi", &Tmainscreen::CariListesiClick);
  CariHesapHareketleri = command(MenuItem2, "CariHesapHareketleri", "Cari Hesap Hareketleri",
                                 &Tmainscreen::CariHesapHareketleriClick);
  MenuItem2->addSeparator();
  BorcAlacakRaporu = command(MenuItem2, "BorcAlacakRaporu", "Borç Alacak Raporu");
  DetayliMusteriHareketleri = command(MenuItem2, "DetayliMusteriHareketleri", "Detaylı Müşteri Hareketleri");

  icon = groupIcon(QColor(40, 160, 90));
  MenuItem45 = menu("MenuItem45", "Hizmetler");
  AbonelikBaslat = command(MenuItem45, "AbonelikBaslat", "Abonelik Başlat", &Tmainscreen::AbonelikBaslatClick);
  AbonelikSonlandir =
      command(MenuItem45, "AbonelikSonlandir", "Abonelik Sonlandır", &Tmainscreen::AbonelikSonlandirClick);
  ErisimBaslat = command(MenuItem45, "ErisimBaslat", "İnternete Erişim Başlat", &Tmainscreen::ErisimBaslatClick);
  ErisimSonlandir =
      command(MenuItem45, "ErisimSonlandir", "İnternete Erişim Sonlandır", &Tmainscreen::ErisimSonlandirClick);
  MenuItem45->addSeparator();
  HizmetHareketleriRaporu = command(MenuItem45, "HizmetHareketleriRaporu", "Hizmet Hareketleri Raporu");

  icon = groupIcon(QColor(200, 120, 30));
  MenuItem3 = menu("MenuItem3", "Faturalar");
  AbonelikHesaplamalari = command(MenuItem3, "AbonelikHesaplamalari", "Abonelik Hesaplamaları");
  BekleyenFaturalar = command(MenuItem3, "BekleyenFaturalar", "Bekleyen Faturalar");
  HizmetFaturasi = command(MenuItem3, "HizmetFaturasi", "Hizmet Faturası Kesme", &Tmainscreen::HizmetFaturasiClick);
  EmtiaFaturasi = command(MenuItem3, "EmtiaFaturasi", "Emtia Faturası Kesme", &Tmainscreen::EmtiaFaturasiClick);
  KesilmisFaturalar =
      command(MenuItem3, "KesilmisFaturalar", "Kesilmiş Faturalar", &Tmainscreen::KesilmisFaturalarClick);
  MenuItem3->addSeparator();
  KesilenFaturalarRaporu = command(MenuItem3, "KesilenFaturalarRaporu", "Kesilen Faturalar Raporu");

  icon = groupIcon(QColor(150, 90, 40));
  MenuItem26 = menu("MenuItem26", "Kasa");
  CariTahsilatTediye =
      command(MenuItem26, "CariTahsilatTediye", "Cari Tahsilat/Tediye ", &Tmainscreen::CariTahsilatTediyeClick);
  DigerTahsilatTediye =
      command(MenuItem26, "DigerTahsilatTediye", "Diğer Tahsilat/Tediye", &Tmainscreen::DigerTahsilatTediyeClick);
  KasaHareketleri = command(MenuItem26, "KasaHareketleri", "Kasa Hareketleri", &Tmainscreen::KasaHareketleriClick);
  MenuItem26->addSeparator();
  GunlukKasaRaporu = command(MenuItem26, "GunlukKasaRaporu", "Günlük Kasa Raporu");
  IkiTarihKasaHareketleri = command(MenuItem26, "IkiTarihKasaHareketleri", "İki Tarih Arası Kasa Hareketleri");

  icon = groupIcon(QColor(30, 90, 160));
  MenuItem23 = menu("MenuItem23", "Bankalar");
  CariHavale = command(MenuItem23, "CariHavale", "Cari Gelen/Giden Havale", &Tmainscreen::CariHavaleClick);
  BankayaParaYatirma =
      command(MenuItem23, "BankayaParaYatirma", "Bankaya Para Yatırma", &Tmainscreen::BankayaParaYatirmaClick);
  BankadanParaCekme =
      command(MenuItem23, "BankadanParaCekme", "Bankadan Para Çekme", &Tmainscreen::BankadanParaCekmeClick);
  BankaHesaplari = command(MenuItem23, "BankaHesaplari", "Banka Hesapları", &Tmainscreen::BankaHesaplariClick);
  BankaHesapHareketleri = command(MenuItem23, "BankaHesapHareketleri", "Banka Hesap Hareketleri",
                                  &Tmainscreen::BankaHesapHareketleriClick);
  MenuItem23->addSeparator();
  BankaHesapHareketleriRaporu = command(MenuItem23, "BankaHesapHareketleriRaporu", "Banka Hesap Hareketleri Raporu");

  icon = groupIcon(QColor(120, 120, 120));
  MenuItem1 = menu("MenuItem1", "Stok");
  YeniStokHareketi = command(MenuItem1, "YeniStokHareketi", "Yeni Stok Hareketi", &Tmainscreen::YeniStokHareketiClick);
  StokHareketleri = command(MenuItem1, "StokHareketleri", "Stok Hareketleri", &Tmainscreen::StokHareketleriClick);
  StokKarti = command(MenuItem1, "StokKarti", "Stok Kartı", &Tmainscreen::StokKartiClick);
  MenuItem1->addSeparator();
  EnvanterListesi = command(MenuItem1, "EnvanterListesi", "Envanter Listesi");
  StokHareketleri2 = command(MenuItem1, "StokHareketleri2", "Stok Hareketleri");
  StokKartiEkstresi = command(MenuItem1, "StokKartiEkstresi", "Stok Kartı Ekstresi");

  icon = groupIcon(QColor(190, 50, 50));
  MenuItem20 = menu("MenuItem20", "De&stek Takip");
  YeniDestekKaydi = command(MenuItem20, "YeniDestekKaydi", "Yeni Destek Kaydı", &Tmainscreen::YeniDestekKaydiClick);
  AktifDestekListesi =
      command(MenuItem20, "AktifDestekListesi", "Aktif D&estek Listesi", &Tmainscreen::AktifDestekListesiClick);
  DestekKayitlari = command(MenuItem20, "DestekKayitlari", "Destek Kayıtları", &Tmainscreen::DestekKayitlariClick);
  DestekTurleri = command(MenuItem20, "DestekTurleri", "Destek Türleri", &Tmainscreen::DestekTurleriClick);
  MenuItem20->addSeparator();
  MusteriYetkilisi =
      command(MenuItem20, "MusteriYetkilisi", "Müşteri Yetkilisi Tanımla", &Tmainscreen::MusteriYetkilisiClick);
  MenuItem20->addSeparator();
  MusteriCagriRaporu = command(MenuItem20, "MusteriCagriRaporu", "Müşteri Çağrı Hareketleri Raporu");
  KullaniciCagriHareketleri = command(MenuItem20, "KullaniciCagriHareketleri", "Kullanıcı Çağrı Hareketleri");

  icon = groupIcon(QColor(110, 70, 170));
  MenuItem4 = menu("MenuItem4", "Ayarlar");
  Tarifeler = command(MenuItem4, "Tarifeler", "Tarifeler", &Tmainscreen::TarifelerClick);
  IndirimTurleri = command(MenuItem4, "IndirimTurleri", "İndirim Türleri", &Tmainscreen::IndirimTurleriClick);
  IlaveTurleri = command(MenuItem4, "IlaveTurleri", "İlave Türleri", &Tmainscreen::IlaveTurleriClick);
  MenuItem4->addSeparator();
  RadiusSunuculari =
      command(MenuItem4, "RadiusSunuculari", "Radius Sunucuları", &Tmainscreen::RadiusSunuculariClick);
  Vergi = command(MenuItem4, "Vergi", "Vergi Oranları", &Tmainscreen::VergiClick);
  HizmetTurleri = command(MenuItem4, "HizmetTurleri", "Hizmet Türleri", &Tmainscreen::HizmetTurleriClick);
  MenuItem4->addSeparator();
  YeniKullanici = command(MenuItem4, "YeniKullanici", "Yeni Kullanıcı", &Tmainscreen::YeniKullaniciClick);
  Kullanicilar = command(MenuItem4, "Kullanicilar", "Kullanıcılar", &Tmainscreen::KullanicilarClick);
  KullaniciHaklari = command(MenuItem4, "KullaniciHaklari", "Kullanıcı Hakları", &Tmainscreen::KullaniciHaklariClick);
  MenuItem4->addSeparator();
  FaturaCsvTransfer = command(MenuItem4, "FaturaCsvTransfer", "Fatura Hareketlerini CSV Transfer",
                              &Tmainscreen::FaturaCsvTransferClick);
  CariCsvTransfer = command(MenuItem4, "CariCsvTransfer", "Cari Hareketlerini CSV Transfer");
  BankadanCariHareket = command(MenuItem4, "BankadanCariHareket", "Bankadan Cari Hareket Girişi");

  icon = groupIcon(QColor(90, 160, 170));
  Hakkinda = menu("Hakkinda", "Hakkında");
  YazilimHakkinda = command(Hakkinda, "YazilimHakkinda", "Yazılım Hakkında", &Tmainscreen::YazilimHakkindaClick);

  // A command on the bar itself: shown by its caption (the bar would show an icon alone).
  MenuItem43 = MainMenu1->addAction("Çıkış");
  MenuItem43->setObjectName("MenuItem43");
  connect(MenuItem43, &QAction::triggered, this, [this] { guarded([this] { MenuItem43Click(); }); });

  // Until the rights have been applied the eight menus count as denied.
  for (QMenu *m : rightsMenus())
    m->menuAction()->setVisible(false);

  // The client area: the splitter at the left edge and the chart.
  auto *client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);
  Splitter1 = new QSplitter(client);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setGeometry(0, 0, 7, client->height());
  BarChart1 = new BarChart(client, "BarChart1");
  BarChart1->setGeometry(50, 44, 800, 220);
  BarChart1->setCaption("Call Center Status");
  BarChart1->setDepth(5);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setFixedHeight(23);
  StatusBar1->setSizeGripEnabled(false);
  setStatusBar(StatusBar1);

  // The chart timer counts from the window's creation.
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(100000);
  connect(Timer1, &QTimer::timeout, this, &Tmainscreen::Timer1Timer);
  Timer1->start();

  // Centred on the desktop.
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    QRect g = geometry();
    g.moveCenter(screen->availableGeometry().center());
    move(g.topLeft());
  }
}

Tmainscreen::~Tmainscreen() {
  // The destroy step.
  Timer1->stop();
  ZReadOnlyQuery1->close();
  ZConnection1->disconnect();
  terminateApplication();
  mainscreen = nullptr;
}

QList<QMenu *> Tmainscreen::rightsMenus() const {
  return {MenuItem2, MenuItem45, MenuItem3, MenuItem26, MenuItem23, MenuItem1, MenuItem20, MenuItem4};
}

void Tmainscreen::FormCreate(const QString &configurationPath) {
  const QString path = configurationPath.isEmpty() ? app::configurationFilePath() : configurationPath;
  if (!guarded([&] { app::readConfiguration(path); })) {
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
  ZReadOnlyQuery1->close();
  ZConnection1->disconnect();
  terminateApplication();
  e->accept();
}

void Tmainscreen::resizeEvent(QResizeEvent *e) {
  QMainWindow::resizeEvent(e);
  if (centralWidget())
    Splitter1->setGeometry(0, 0, 7, centralWidget()->height());
}

qint64 Tmainscreen::countRecords(const QString &sql) {
  ZReadOnlyQuery1->close();
  ZReadOnlyQuery1->setSql(sql);
  ZReadOnlyQuery1->open();
  return ZReadOnlyQuery1->fieldByName("count(*)").asLargeInt();
}

void Tmainscreen::countCalls(qint64 &open, qint64 &resolved) {
  open = countRecords(kOpenCalls);
  resolved = countRecords(kResolvedCalls);
}

void Tmainscreen::applyRights() {
  ZReadOnlyQuery1->close();
  // Only the first row counts where several rows carry the name.
  ZReadOnlyQuery1->setSql("select cari, fatura, kasa, banka, stok, sorun, ayarlar, erisim from tarvusers "
                          "where username=? LIMIT 1");
  ZReadOnlyQuery1->setParams({tarvglobals::currentuser});
  ZReadOnlyQuery1->open();
  const QStringList columns = {"cari", "erisim", "fatura", "kasa", "banka", "stok", "sorun", "ayarlar"};
  QList<bool> allowed;
  for (const QString &c : columns) {
    // No row, or NULL, reads as the empty text, which allows.
    const QString right = ZReadOnlyQuery1->isEmpty() ? QString() : ZReadOnlyQuery1->fieldByName(c).asString();
    allowed << (right != QLatin1String("N"));
  }
  const QList<QMenu *> menus = rightsMenus();
  for (int i = 0; i < menus.size(); ++i)
    menus[i]->menuAction()->setVisible(allowed[i]);
}

void Tmainscreen::FormShow() {
  guarded([this] {
    settingsGiven_ = true;
    ApplyConnectionSettings(*ZConnection1);
    setWindowTitle("Tarvolo ISP Automatization Software  1.2beta");

    qint64 open = 0, resolved = 0;
    countCalls(open, resolved);
    BarChart1->clear();
    BarChart1->addBar(kResolvedBar, resolved, kSilver);
    BarChart1->addBar(kOpenBar, open, kRed);

    applyRights();

    readTaxRates(*ZReadOnlyQuery1);
    // The connection stays connected.
  });
}

void Tmainscreen::Timer1Timer() {
  // While the login dialog is still open the connection has no settings yet.
  if (!settingsGiven_)
    return;
  guarded([this] {
    ZConnection1->connect();
    qint64 open = 0, resolved = 0;
    countCalls(open, resolved);
    BarChart1->clear();
    BarChart1->addBar(kOpenBar, open, kRed);
    BarChart1->addBar(kResolvedBar, resolved, kSilver);
    ZReadOnlyQuery1->close();
    ZConnection1->disconnect();
  });
}

void Tmainscreen::MenuItem43Click() { terminateApplication(); }

// Window commands. Each opens its window modally and releases it when it closes; the
// handlers whose window is not part of the program yet are left empty and say which
// window they open.

void Tmainscreen::CariHesaplariClick() { openModal<Tyenimusteri>(); }
void Tmainscreen::CariListesiClick() { openModal<Tcarilistesi>(); }
void Tmainscreen::CariHesapHareketleriClick() { openModal<Tcarihesaphareketleri>(); }
void Tmainscreen::AbonelikBaslatClick() { openModal<Tabonelikbaslatmaform>(); }
void Tmainscreen::AbonelikSonlandirClick() { openModal<Taboneliksonlandirmaform>(); }
void Tmainscreen::ErisimBaslatClick() { openModal<Terisimradiusayarlari>(); }
void Tmainscreen::ErisimSonlandirClick() { openModal<Terisimsonladirma>(); }
void Tmainscreen::HizmetFaturasiClick() { openModal<Tfaturakesmehizmet>(); }
void Tmainscreen::EmtiaFaturasiClick() { openModal<Tfaturakesmemal>(); }
void Tmainscreen::KesilmisFaturalarClick() { openModal<Tfaturalistesi>(); }
void Tmainscreen::CariTahsilatTediyeClick() { openModal<Tcaritahsilattediye>(); }
void Tmainscreen::DigerTahsilatTediyeClick() { openModal<Tdigertahsilattediye>(); }
void Tmainscreen::KasaHareketleriClick() { openModal<Ttarvkasa>(); }
void Tmainscreen::CariHavaleClick() { openModal<Tbankatahsilattediye>(); }
void Tmainscreen::BankayaParaYatirmaClick() { openModal<Tbankayaparayatirma>(); }
void Tmainscreen::BankadanParaCekmeClick() { openModal<Tbankadanparacekme>(); }
void Tmainscreen::BankaHesaplariClick() { openModal<Tbankalarhesaplar>(); }
void Tmainscreen::BankaHesapHareketleriClick() { openModal<Tbankahesaphareketleri>(); }
void Tmainscreen::YeniStokHareketiClick() { openModal<Tyenistokhareketi>(); }
void Tmainscreen::StokHareketleriClick() { openModal<Tstokhareketleri>(); }
void Tmainscreen::StokKartiClick() { openModal<Tstokkart>(); }
void Tmainscreen::YeniDestekKaydiClick() { openModal<Tyenihatakaydi>(); }
void Tmainscreen::AktifDestekListesiClick() { openModal<Taktifdesteklistesi>(); }
void Tmainscreen::DestekKayitlariClick() { openModal<Tdesteksonlandirma>(); }
void Tmainscreen::DestekTurleriClick() { openModal<Thataturleri>(); }
void Tmainscreen::MusteriYetkilisiClick() { openModal<Tmusteriyetkilisitanimlama>(); }
void Tmainscreen::TarifelerClick() { openModal<Ttarifeler>(); }
void Tmainscreen::IndirimTurleriClick() { openModal<Tindirimturleri>(); }
void Tmainscreen::IlaveTurleriClick() { openModal<Tilaveturleri>(); }
void Tmainscreen::RadiusSunuculariClick() { openModal<Tradiuservers>(); }
void Tmainscreen::VergiClick() { openModal<Tvergioranlari>(); }
void Tmainscreen::HizmetTurleriClick() { openModal<Thizmetturleri>(); }
void Tmainscreen::YeniKullaniciClick() { openModal<Tyenitarvolouser>(); }
void Tmainscreen::KullanicilarClick() { openModal<Ttarvusers>(); }
void Tmainscreen::KullaniciHaklariClick() { openModal<Tuserrights>(); }
void Tmainscreen::FaturaCsvTransferClick() { openModal<Tfaturahareketlericsvaktar>(); }
void Tmainscreen::YazilimHakkindaClick() { openModal<Tabout>(); }
