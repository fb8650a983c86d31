#pragma once
// The invoice entry window: the operator picks a customer, types the date, the number, the
// description and the lines, and the window shows the VAT ("KDV") and ÖİV totals, the sum of
// the lines and the invoice total after every posted line. "Faturayı Kaydet" writes the invoice
// and its current-account posting; "Faturayı Yazdır" prints a saved invoice from the database.
//
// The service and the goods invoice are one design; everything that tells them apart is in
// FaturaTuru.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QStringList>

#include "customers/cariarama.h"
#include "frame/checkgroup.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/query.h"
#include "frame/memdataset.h"
#include "frame/dbcontrols.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/report.h"
#include "frame/window.h"

// What differs between the service and the goods invoice window.
struct FaturaTuru {
  QString objectName;        // the form's name
  QString caption;
  QSize size;
  QString referenceTable;    // the services or stock cards the lines name
  QString referenceName;     // its name column, offered in the name column's drop-down
  QString referenceNoun;     // what one of its rows is called in messages ("hizmet türü")
  QString lineIdField;       // the line's id field, also the id column of its saved row
  QString lineNameField;     // the line's name field
  QStringList fieldOrder;    // the order the line fields are declared in
  QStringList titles;        // the lines grid's column titles
  QString lineKind;          // turu of the saved line rows
  QString templateName;      // appended to ReportBaseDir()
};

class Tfaturakesmetemel : public frame::Window {
  Q_OBJECT
public:
  Tfaturakesmetemel(const FaturaTuru &tur, QWidget *parent);

  const FaturaTuru tur;

  frame::Connection *ZConnection1;
  Cariarama *cariarama;
  QLineEdit *Edit1;                 // the search panel's controls
  frame::RadioGroup *RadioGroup1;
  frame::DBGrid *DBGrid1;
  frame::Query *ZReadOnlyQuery2;    // the customer list; its current row is the customer
  frame::Table *ZTable1;            // the services or stock cards, read-only
  frame::Query *ZQuery1;            // the save's statements
  frame::MemDataSet *RxMemoryData1; // the invoice lines, in memory only
  QLabel *Label1;
  frame::DateEdit *DateEdit1;       // "Fatura Tarihi :"
  QLabel *Label2;
  QLineEdit *Edit2;                 // "Fatura No :"
  frame::CheckGroup *CheckGroup1;   // "Vergiler": "KDV", "ÖİV"
  frame::DBNavigator *DBNavigator1;
  frame::DBGrid *RxDBGrid1;         // the lines
  QLabel *Label3;
  QLineEdit *Edit3;                 // "Açıklama :"
  QLabel *Label4, *Label5, *Label6, *Label7;
  frame::CurrencyEdit *CurrencyEdit1; // "Ö.İ.V.  :"
  frame::CurrencyEdit *CurrencyEdit3; // "K.D.V.   :"
  frame::CurrencyEdit *CurrencyEdit2; // "Genel Toplam:"
  frame::CurrencyEdit *CurrencyEdit4; // "Fatura Tutarı :"
  QPushButton *BitBtn1;             // "Faturayı Yazdır"
  QPushButton *BitBtn3;             // "Faturayı Kaydet"
  QPushButton *BitBtn2;             // "&Close"
  // The print's datasets and report.
  frame::ReadOnlyQuery *ZReadOnlyQuery1;
  frame::MemDataSet *RxMemoryData2;
  frame::Report *frReport1;

  void RxMemoryData1BeforePost(frame::DataSet &ds);
  void RxMemoryData1AfterPost(frame::DataSet &ds);
  void BitBtn3Click();
  void BitBtn1Click();

protected:
  void FormShow() override;

private:
  void faturakaydet();
  void faturayazdir();
  qint64 referenceId() const;
  qint64 lineReferenceId(const QString &name);
  struct Totals {
    frame::Amount kdv, oiv, sum, invoice;
  };
  Totals totalsOf(const QVector<frame::Amount> &lineTotals) const;
  QVector<frame::Amount> lineTotals(int skipRow = -1);
  void showTotals(const Totals &t);
  QString lineName() const;
  void locateReference(const QString &name);
  void lineMoved();
  void lineChanged();
  QVector<frame::GridColumn> lineColumns(const QStringList &names) const;

  bool dropDownUsed_ = false;  // a name has been picked in the window
  QString shownName_;          // the name of the current line as last seen
};
