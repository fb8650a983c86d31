#pragma once
// The invoice entry window: the operator picks a customer, types the date, the number, the
// description and the lines, and the window shows the VAT ("KDV") and ÖİV totals, the sum of
// the lines and the invoice total after every posted line. "Faturayı Kaydet" writes the invoice
// and its current-account posting in one transaction, under a number that no other invoice
// holds; "Faturayı Yazdır" prints a saved invoice from the database.
//
// The service and the goods invoice are one design; everything that tells them apart is in
// InvoiceKind.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <optional>

#include "customers/customerwindow.h"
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

// What differs between the service and the goods invoice window.
struct InvoiceKind {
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

class InvoiceEntryForm : public CustomerWindow {
  Q_OBJECT
public:
  InvoiceEntryForm(const InvoiceKind &kind, QWidget *parent);

  const InvoiceKind kind;

  frame::Connection *connection;
  frame::Table *references;                 // the services or stock cards, read-only
  frame::Query *saveStatement;              // the save's statements
  frame::MemDataSet *invoiceLines;          // the invoice lines, in memory only
  QLabel *dateLabel;
  frame::DateEdit *dateBox;                 // "Fatura Tarihi :"
  QLabel *numberLabel;
  QLineEdit *numberBox;                     // "Fatura No :"
  frame::CheckGroup *taxes;                 // "Vergiler": "KDV", "ÖİV"
  frame::DBNavigator *lineNavigator;
  QGroupBox *invoiceDetail;                 // "Fatura Detayı": the lines, the description, the totals
  frame::DBGrid *lineGrid;                  // the lines
  QLabel *descriptionLabel;
  QLineEdit *descriptionBox;                // "Açıklama :"
  QLabel *oivLabel, *kdvLabel, *linesTotalLabel, *invoiceTotalLabel;
  frame::CurrencyEdit *oivBox;              // "Ö.İ.V.  :"
  frame::CurrencyEdit *kdvBox;              // "K.D.V.   :"
  frame::CurrencyEdit *linesTotalBox;       // "Genel Toplam:", the sum of the lines
  frame::CurrencyEdit *invoiceTotalBox;     // "Fatura Tutarı :"
  QPushButton *printButton;                 // "Faturayı Yazdır"
  QPushButton *saveButton;                  // "Faturayı Kaydet"
  QPushButton *closeButton;                 // "&Close"
  // The print's statements, totals record and report.
  frame::ReadOnlyQuery *printStatement;
  frame::MemDataSet *printTotals;
  frame::Report *report;

  // The lines' before-post step: fills in the line's reference id and total, and refuses a
  // line that names nothing real or whose totals cannot be computed.
  void completeLine(frame::DataSet &ds);
  // The lines' after-post step: shows the totals of the lines held and goes to the last line.
  void linePosted(frame::DataSet &ds);
  // "Faturayı Kaydet": writes the invoice step by step, all of its rows or none; a step that
  // fails is reported and ends the save. "Faturayı Yazdır". Other errors go to the default
  // error box.
  void saveInvoice();
  void printInvoice();

protected:
  void FormShow() override;

private:
  // The save's steps. Gives false, after saying why, where the invoice cannot be saved as it
  // stands.
  bool readyToSave();
  // The save's one transaction, from its start to its commit (the rows are committed, or none
  // is). Sets `numberHeld` where another invoice holds the number, `committed` where the rows
  // stand.
  void writeInvoice(const QString &tarih, std::optional<qint64> &numberHeld, bool &committed);
  // Runs one of the save's statements; gives the number of rows it wrote.
  int runSaveStatement(const QString &sql, const QVariantList &params);
  // Runs one of the save's inserts; gives the id of the row it wrote (0: none was written).
  qint64 runSaveInsert(const QString &sql, const QVariantList &params);
  // The rows of the lines, and of the ticked taxes; each row a step of its own.
  void writeLineRows(const QString &tarih);
  void writeTaxRows(const QString &tarih);
  // The rows that tell whether a save stands: the header row and the number's row it wrote,
  // by their ids.
  struct SavedRows {
    qint64 number = 0;
    qint64 header = 0;
    qint64 numberRow = 0;
  };
  // The invoice number's row and the header row; gives the rows written, or nothing where
  // another invoice already holds the number (and nothing is written).
  std::optional<SavedRows> writeHeaderRow(const QString &tarih);
  // The debit posting in the customer's current account.
  void writeDebitPosting(const QString &tarih);
  // Whether both stand, read so that a commit still under way on a lost session is waited for.
  bool savedRowsStand(const SavedRows &rows);
  // The save whose commit lost its answer while the server could not be reached to read
  // back: the next save of its number, refused, says whether it stands.
  std::optional<SavedRows> uncertainSave_;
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

  // The steps that build the window, in the order Tab walks what they create.
  void createDataSets();       // the connection, the customer search, the references, the
                               // save's and the print's statements
  void createInvoiceLines();   // the lines in memory, with their before- and after-post steps
  void createInvoiceHeader();  // the date, the number, the taxes and the lines' navigator
  void createInvoiceDetail();  // the lines grid, the description and the total boxes
  void createButtons();        // "Faturayı Yazdır", "Faturayı Kaydet" and Close
  void layOut();
};
