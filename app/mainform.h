#pragma once
// The main window: the menu that opens every other window, the call-centre chart of open and
// resolved support records, the signed-in user's menu rights and the tax rates.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>

#include "frame/barchart.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"

class Tmainscreen : public QMainWindow {
  Q_OBJECT
public:
  // Builds the controls and starts the chart timer. The program calls FormCreate right after.
  explicit Tmainscreen(QWidget *parent = nullptr);
  // Disconnects and requests the end of the program.
  ~Tmainscreen() override;

  QMenuBar *MainMenu1;
  // The top-level menus; the first eight are the ones the user's rights can hide.
  QMenu *MenuItem2;  // "Cari İşlemler"   (right cari)
  QMenu *MenuItem45; // "Hizmetler"       (right erisim)
  QMenu *MenuItem3;  // "Faturalar"       (right fatura)
  QMenu *MenuItem26; // "Kasa"            (right kasa)
  QMenu *MenuItem23; // "Bankalar"        (right banka)
  QMenu *MenuItem1;  // "Stok"            (right stok)
  QMenu *MenuItem20; // "Destek Takip"    (right sorun)
  QMenu *MenuItem4;  // "Ayarlar"         (right ayarlar)
  QMenu *Hakkinda;   // "Hakkında", always shown
  QAction *MenuItem43; // "Çıkış", a top-level command, always shown

  // Commands, in menu order ("does nothing" commands included).
  QAction *CariHesaplari, *CariListesi, *CariHesapHareketleri, *BorcAlacakRaporu, *DetayliMusteriHareketleri;
  QAction *AbonelikBaslat, *AbonelikSonlandir, *ErisimBaslat, *ErisimSonlandir, *HizmetHareketleriRaporu;
  QAction *AbonelikHesaplamalari, *BekleyenFaturalar, *HizmetFaturasi, *EmtiaFaturasi, *KesilmisFaturalar,
      *KesilenFaturalarRaporu;
  QAction *CariTahsilatTediye, *DigerTahsilatTediye, *KasaHareketleri, *GunlukKasaRaporu, *IkiTarihKasaHareketleri;
  QAction *CariHavale, *BankayaParaYatirma, *BankadanParaCekme, *BankaHesaplari, *BankaHesapHareketleri,
      *BankaHesapHareketleriRaporu;
  QAction *YeniStokHareketi, *StokHareketleri, *StokKarti, *EnvanterListesi, *StokHareketleri2, *StokKartiEkstresi;
  QAction *YeniDestekKaydi, *AktifDestekListesi, *DestekKayitlari, *DestekTurleri, *MusteriYetkilisi,
      *MusteriCagriRaporu, *KullaniciCagriHareketleri;
  QAction *Tarifeler, *IndirimTurleri, *IlaveTurleri, *RadiusSunuculari, *Vergi, *HizmetTurleri, *YeniKullanici,
      *Kullanicilar, *KullaniciHaklari, *FaturaCsvTransfer, *CariCsvTransfer, *BankadanCariHareket;
  QAction *YazilimHakkinda;

  frame::BarChart *BarChart1;
  frame::Connection *ZConnection1;
  frame::ReadOnlyQuery *ZReadOnlyQuery1;
  QTimer *Timer1;
  QStatusBar *StatusBar1;
  QSplitter *Splitter1;

  // The creation step: reads the configuration file (the one beside the executable unless a
  // path is given) and runs the login dialog. A configuration file that cannot be read shows
  // the error and ends the program without the login.
  void FormCreate(const QString &configurationPath = QString());
  // The show steps; run once, when the window is first shown. An error stops them.
  void FormShow();
  // Redraws the chart from fresh counts; does nothing before the show steps.
  void Timer1Timer();
  // "Çıkış": requests the end of the program.
  void MenuItem43Click();

  // The eight menus the rights can hide, in the order cari, erisim, fatura, kasa, banka, stok,
  // sorun, ayarlar.
  QList<QMenu *> rightsMenus() const;

  // Window commands, one handler each.
  void CariHesaplariClick();
  void CariListesiClick();
  void CariHesapHareketleriClick();
  void AbonelikBaslatClick();
  void AbonelikSonlandirClick();
  void ErisimBaslatClick();
  void ErisimSonlandirClick();
  void HizmetFaturasiClick();
  void EmtiaFaturasiClick();
  void KesilmisFaturalarClick();
  void CariTahsilatTediyeClick();
  void DigerTahsilatTediyeClick();
  void KasaHareketleriClick();
  void CariHavaleClick();
  void BankayaParaYatirmaClick();
  void BankadanParaCekmeClick();
  void BankaHesaplariClick();
  void BankaHesapHareketleriClick();
  void YeniStokHareketiClick();
  void StokHareketleriClick();
  void StokKartiClick();
  void YeniDestekKaydiClick();
  void AktifDestekListesiClick();
  void DestekKayitlariClick();
  void DestekTurleriClick();
  void MusteriYetkilisiClick();
  void TarifelerClick();
  void IndirimTurleriClick();
  void IlaveTurleriClick();
  void RadiusSunuculariClick();
  void VergiClick();
  void HizmetTurleriClick();
  void YeniKullaniciClick();
  void KullanicilarClick();
  void KullaniciHaklariClick();
  void FaturaCsvTransferClick();
  void YazilimHakkindaClick();

protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  // Rights step: shows each of the eight menus whose right is not exactly "N".
  void applyRights();
  // Runs one count statement on ZReadOnlyQuery1 and reads its "count(*)".
  qint64 countRecords(const QString &sql);
  void countCalls(qint64 &open, qint64 &resolved);

  bool shown_ = false;
  bool settingsGiven_ = false; // ZConnection1 has had the shared parameters
};

// The instance while it exists.
extern Tmainscreen *mainscreen;
