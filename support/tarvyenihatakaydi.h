#pragma once
// "Yeni Destek Kaydı": records support calls (rows of tarvhatalistesi) of the customer chosen
// with the customer search. The window opens on a new, empty record; before every post the
// record gets the picked date, the chosen customer and the state "Aktif".
#include <QLabel>
#include <QPushButton>

#include "customers/cariarama.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

class Tyenihatakaydi : public frame::Window {
  Q_OBJECT
public:
  explicit Tyenihatakaydi(QWidget *parent = nullptr);
  ~Tyenihatakaydi() override;

  frame::Connection *ZConnection1;
  frame::Table *ZTable1;            // tarvhatalistesi: the record being entered
  Cariarama *cariarama;
  QLineEdit *Edit1;                 // the panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZQuery2;            // the customer list
  frame::Table *ZTable2;            // tarvhataturleri, list of the type lookup
  frame::Table *ZTable3;            // tarvusers, list of the responsible-person lookup
  QLabel *Label1;                   // "Tarih :"
  frame::DateEdit *DateEdit1;
  QLabel *Label2;                   // "Hata Türü :"
  frame::DBLookupComboBox *RxDBLookupCombo1;
  QLabel *Label3;                   // "Sorumlu :"
  frame::DBLookupComboBox *RxDBLookupCombo2;
  QLabel *Label4;                   // "Müşteri Notu :"
  frame::DBMemo *DBMemo2;
  QLabel *Label5;                   // "Açıklama :"
  frame::DBMemo *DBMemo1;
  frame::DBNavigator *DBNavigator1;
  QPushButton *BitBtn1;             // "&Close"

  void ZTable1BeforePost(frame::DataSet &ds);
  // Disconnects; a record not yet posted is dropped.
  void FormClose();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent *e) override;
};

// The instance while it exists.
extern Tyenihatakaydi *yenihatakaydi;
