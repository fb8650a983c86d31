#pragma once
// The design the bank deposit and bank withdrawal windows share: a navigator, the account, a
// date bound to nothing, the document number, the amount and the description of one row of
// tarvbankahareket. Every post stamps the date, the side and the kind of the window's
// movement, also on a stored row opened with Edit, whatever it was before.
#include <QPushButton>
#include <QSet>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

struct BankaParaHareketiDesign {
  const char *objectName;
  const char *caption;
  int width, height;
  QSet<frame::NavButton> buttons;
  const char *hareketturu;   // "BTahsilat" or "BTediye"
  QString borcalacak;        // "borc" or "alacak"
  bool startsOnNewRow;       // the window opens on a new row, or on the first stored one
};

class BankaParaHareketiForm : public frame::Window {
  Q_OBJECT
public:
  BankaParaHareketiForm(QWidget *parent, const BankaParaHareketiDesign &design);

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;                      // tarvbankahareket: deposits and withdrawals alike
  frame::Table *ZTable2;                      // tarvbankalar, the list of the account lookup
  frame::DBNavigator *DBNavigator1;
  frame::DBLookupComboBox *DBLookupComboBox1; // bankaid, showing hesapno
  frame::DateEdit *DateEdit1;                 // the movement's date, bound to nothing
  frame::DBEdit *DBEdit2;                     // evrakno
  frame::DBEdit *DBEdit3;                     // tutar
  frame::DBMemo *DBMemo1;                     // aciklama
  QPushButton *BitBtn1;                       // "&Close"

  // Fills the columns nobody types: the date, the side and the kind.
  void ZTable1BeforePost(frame::DataSet &ds);

protected:
  void FormShow() override;

private:
  BankaParaHareketiDesign design_;
};
