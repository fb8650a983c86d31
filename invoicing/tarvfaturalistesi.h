#pragma once
// "Kesilen Faturalar Listesi": the issued invoices with their customers (one row per invoice
// header), found by number or date; reprints or deletes the selected invoice. An invoice is
// known by its number alone: reprint and delete act on every row that carries it. The delete
// removes the postings, the rows and the number together or not at all.
#include <QLineEdit>
#include <QPushButton>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/memdataset.h"
#include "frame/dbgrid.h"
#include "frame/radiogroup.h"
#include "frame/report.h"
#include "frame/window.h"

class Tfaturalistesi : public frame::Window {
  Q_OBJECT
public:
  explicit Tfaturalistesi(QWidget *parent = nullptr);

  frame::Connection *connection;
  QLineEdit *searchBox;                   // the search text
  frame::RadioGroup *searchModes;         // "Arama türü": "Filtre yok", "Fatura no", "Tarih"
  frame::DBGrid *invoiceGrid;
  frame::Query *invoices;                 // the list
  frame::Query *deleteStatement;          // the delete's statements
  QPushButton *printButton;               // "Seçilen Faturayı Yazdır"
  QPushButton *deleteButton;              // "Seçili Faturayı Sil"
  QPushButton *closeButton;               // "&Close"
  // The reprint's statements, totals record and report.
  frame::ReadOnlyQuery *printStatement;
  frame::MemDataSet *printTotals;
  frame::Report *report;

  // The list's statement: the invoice headers with their customers, at most 100, with
  // `condition` (one further "?" at most) added. Takes the kind "fatura" as its first value.
  static QString baseStatement(const QString &condition = QString());

  // A click in the search box empties it.
  void clearSearchText();
  // Enter runs the search (errors go to the default error box); gives true when the key was
  // taken. Any other key is ordinary typing.
  bool searchOnEnter(int key);
  // "Seçilen Faturayı Yazdır" and "Seçili Faturayı Sil" for the invoice of the current row.
  void printInvoice();
  void deleteInvoice();

protected:
  void FormShow() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void search();
  void openBase();
  bool hasInvoice() const;
};
