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

  QMenuBar *mainMenu;
  // The top-level menus; the first eight are the ones the user's rights can hide.
  QMenu *customersMenu;  // "Cari İşlemler"   (right cari)
  QMenu *servicesMenu;   // "Hizmetler"       (right erisim)
  QMenu *invoicesMenu;   // "Faturalar"       (right fatura)
  QMenu *cashMenu;       // "Kasa"            (right kasa)
  QMenu *banksMenu;      // "Bankalar"        (right banka)
  QMenu *stockMenu;      // "Stok"            (right stok)
  QMenu *supportMenu;    // "Destek Takip"    (right sorun)
  QMenu *settingsMenu;   // "Ayarlar"         (right ayarlar)
  QMenu *aboutMenu;      // "Hakkında", always shown
  QAction *exitCommand;  // "Çıkış", a top-level command, always shown

  // Commands, in menu order ("does nothing" commands included).
  QAction *customerAccountsCommand, *customerListCommand, *customerMovementsCommand, *debitCreditReportCommand,
      *detailedCustomerMovementsCommand;
  QAction *startSubscriptionCommand, *endSubscriptionCommand, *startAccessCommand, *endAccessCommand,
      *serviceMovementsReportCommand;
  QAction *subscriptionCalculationsCommand, *pendingInvoicesCommand, *serviceInvoiceCommand, *goodsInvoiceCommand,
      *issuedInvoicesCommand, *issuedInvoicesReportCommand;
  QAction *customerCashCommand, *otherCashCommand, *cashMovementsCommand, *dailyCashReportCommand,
      *cashMovementsBetweenDatesCommand;
  QAction *customerTransferCommand, *bankDepositCommand, *bankWithdrawalCommand, *bankAccountsCommand,
      *bankMovementsCommand, *bankMovementsReportCommand;
  QAction *newStockMovementCommand, *stockMovementsCommand, *stockCardCommand, *inventoryListCommand,
      *stockMovementsReportCommand, *stockCardStatementCommand;
  QAction *newSupportRecordCommand, *activeSupportListCommand, *supportRecordsCommand, *supportTypesCommand,
      *customerContactCommand, *customerCallsReportCommand, *userCallsCommand;
  QAction *tariffsCommand, *discountTypesCommand, *additionTypesCommand, *radiusServersCommand, *taxRatesCommand,
      *serviceTypesCommand, *newUserCommand, *usersCommand, *userRightsCommand, *invoiceCsvCommand, *customerCsvCommand,
      *bankCustomerMovementCommand;
  QAction *aboutCommand;

  frame::BarChart *callChart;          // open and resolved support records
  frame::Connection *connection;
  frame::ReadOnlyQuery *readQuery;     // the counts, the rights and the tax rates
  QTimer *chartTimer;
  QStatusBar *statusLine;
  QSplitter *edgeSplitter;             // at the left edge of the client area

  // The creation step: reads the configuration file (the one beside the executable unless a
  // path is given) and runs the login dialog. A configuration file that cannot be read shows
  // the error and ends the program without the login.
  void FormCreate(const QString &configurationPath = QString());
  // The show steps; run once, when the window is first shown. An error stops them.
  void FormShow();
  // Redraws the chart from fresh counts; does nothing before the show steps.
  void refreshChart();
  // "Çıkış": requests the end of the program.
  void exitProgram();

  // The eight menus the rights can hide, in the order cari, erisim, fatura, kasa, banka, stok,
  // sorun, ayarlar.
  QList<QMenu *> rightsMenus() const;

  // Window commands, one handler each.
  void openCustomerAccounts();
  void openCustomerList();
  void openCustomerMovements();
  void openSubscriptionStart();
  void openSubscriptionEnd();
  void openAccessStart();
  void openAccessEnd();
  void openServiceInvoice();
  void openGoodsInvoice();
  void openIssuedInvoices();
  void openCustomerCashEntry();
  void openOtherCashEntry();
  void openCashMovements();
  void openCustomerTransfer();
  void openBankDeposit();
  void openBankWithdrawal();
  void openBankAccounts();
  void openBankMovements();
  void openNewStockMovement();
  void openStockMovements();
  void openStockCards();
  void openNewSupportRecord();
  void openActiveSupportList();
  void openSupportRecords();
  void openSupportTypes();
  void openCustomerContacts();
  void openTariffs();
  void openDiscountTypes();
  void openAdditionTypes();
  void openRadiusServers();
  void openTaxRates();
  void openServiceTypes();
  void openNewUser();
  void openUsers();
  void openUserRights();
  void openInvoiceCsvExport();
  void openAbout();

protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  // Rights step: shows each of the eight menus whose right is not exactly "N".
  void applyRights();
  // Runs one count statement on readQuery and reads its "count(*)".
  qint64 countRecords(const QString &sql);
  void countCalls(qint64 &open, qint64 &resolved);

  bool shown_ = false;
  bool settingsGiven_ = false; // the connection has had the shared parameters
};
