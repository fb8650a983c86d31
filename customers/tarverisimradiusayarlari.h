#pragma once
// "İnternet Erişim Radius Ayarları": creates a customer's Internet access account — once the
// picked RADIUS server is reached and holds no such name, the local row in tarvradiususers,
// then the account's rows in that server's database.
#include <QLineEdit>
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/memdataset.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/window.h"

class Terisimradiusayarlari : public frame::Window {
  Q_OBJECT
public:
  explicit Terisimradiusayarlari(QWidget *parent = nullptr);
  ~Terisimradiusayarlari() override;

  frame::Connection *ZConnection1;
  frame::Connection *ZConnection2;
  Cariarama *cariarama;
  QLineEdit *Edit1;                // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZReadOnlyQuery2;   // the customer list of the search panel
  frame::ReadOnlyQuery *ZReadOnlyQuery1;
  frame::Table *ZTable4;
  frame::MemDataSet *dummytable;
  frame::Query *ZQuery1;
  frame::DBGrid *DBGrid2;
  QLineEdit *Edit2;
  QLineEdit *Edit3;
  frame::DBLookupComboBox *DBLookupComboBox2;
  frame::SpinEdit *SpinEdit1;
  QPushButton *BitBtn5;
  QPushButton *BitBtn4;

  void DBGrid1CellClick();
  void BitBtn5Click();
  // Creates the account from what the window holds, step by step.
  void erisimolustur();

protected:
  void FormShow() override;
};

extern Terisimradiusayarlari *erisimradiusayarlari;
