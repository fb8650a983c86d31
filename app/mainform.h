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

  // The menu bar: the menus of the window commands, then "Çıkış", a command on the bar itself.
  // Built from one table of commands (app/mainform.cpp), which also names the right of
  // tarvusers that hides each menu.
  QMenuBar *mainMenu;
  // A command of the menu by its object name ("customerAccountsCommand", "exitCommand"); null
  // where there is none.
  QAction *command(QStringView objectName) const;
  // A menu by its object name ("customersMenu", "aboutMenu"); null where there is none.
  QMenu *menu(QStringView objectName) const;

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
  // The menus the rights can hide, in the order of their rights: cari, erisim, fatura, kasa,
  // banka, stok, sorun, ayarlar.
  QList<QMenu *> rightsMenus() const;

protected:
  void showEvent(QShowEvent *e) override;
  void closeEvent(QCloseEvent *e) override;
  void resizeEvent(QResizeEvent *e) override;

private:
  // Builds the menus and their commands from the table of commands.
  void buildMenu();
  // Rights step: shows each menu whose right is not exactly "N".
  void applyRights();
  // Runs one count statement on readQuery and reads its "count(*)".
  qint64 countRecords(const QString &sql);
  void countCalls(qint64 &open, qint64 &resolved);

  bool shown_ = false;
  bool settingsGiven_ = false; // the connection has had the shared parameters
};
