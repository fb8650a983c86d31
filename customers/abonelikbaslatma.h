#pragma once
// "Abonelik Başlatma İşlemleri": starts a subscription (a row of tarvaboneler) of the customer
// chosen with the customer search to the chosen tariff, from the picked date.
#include <QLabel>
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/window.h"

class Tabonelikbaslatmaform : public frame::Window {
  Q_OBJECT
public:
  explicit Tabonelikbaslatmaform(QWidget *parent = nullptr);
  ~Tabonelikbaslatmaform() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;            // tarvaboneler, for the new row only
  Cariarama *cariarama;
  QLineEdit *Edit1;                 // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZReadOnlyQuery2;    // the customer list
  frame::Table *ZTable2;            // the tariffs, read-only
  frame::DBGrid *DBGrid2;
  QLabel *Label1;                   // "Abonelik Başlangıç Tarihi :"
  frame::DateEdit *DateEdit1;
  QPushButton *BitBtn2;             // "Abonelik Başlat"
  QPushButton *BitBtn1;             // "&Close"

  void BitBtn2Click();
  void ZTable1BeforePost(frame::DataSet &ds);
  void FormClose();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent *e) override;

private:
  qint64 currentTariffId() const;
};

// The instance while it exists.
extern Tabonelikbaslatmaform *abonelikbaslatmaform;
