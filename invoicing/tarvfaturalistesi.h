#pragma once
// "Kesilen Faturalar Listesi": the issued invoices with their customers (one row per invoice
// header), found by number or date; reprints or deletes the selected invoice. The reprint
// takes every row that carries the invoice's number. The delete acts on the invoice the grid
// shows, named by its header row, its customer and its number: its rows, its posting and its
// number go together or not at all, and an invoice deleted or replaced since the list was read
// is refused.
#include <QLineEdit>
#include <QPushButton>

#include <optional>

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

  // The invoice a row of the grid shows.
  struct ShownInvoice {
    qint64 header = 0;   // its header row's id
    qint64 customer = 0; // carihesapid
    qint64 number = 0;   // faturano
  };
  ShownInvoice shownInvoice() const;
  // Deletes the invoice in one transaction; gives the sentence that says why nothing was
  // deleted, or nothing where it was deleted. A failed step leaves as its StepFailure.
  std::optional<QString> removeInvoice(const ShownInvoice &invoice);
  // Locks the invoice's header row as the grid shows it, inside the delete's transaction;
  // gives the refusal where that row is gone or holds another invoice.
  std::optional<QString> lockShownInvoice(const ShownInvoice &invoice);
  // Whether a header row stands, read so that a commit still under way on a lost session is
  // waited for.
  bool headerStands(qint64 header);
};
