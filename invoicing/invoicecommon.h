#pragma once
// What the invoice windows share: the invoice number as a whole number, and the print of a
// saved invoice from the database through a report template.
#include <QString>
#include <QStringList>

#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/memdataset.h"
#include "frame/report.h"

namespace invoicecommon {

// The invoice number typed by the operator as a whole number: an optional sign and decimal
// digits, blanks around them allowed ("007" is 7). Throws frame::EConvertError otherwise.
qint64 invoiceNumber(const QString &text);

// An invoice total as its box holds it and the print shows it: two decimals, a half going away
// from zero.
frame::Amount boxedAmount(const frame::Amount &a);

// The longest beginning of `text` whose UTF-8 form has at most `bytes` bytes (a character is
// never split).
QString cutToBytes(const QString &text, int bytes);

// The totals record a print hands to the template: kdvtoplam, oivtoplam, toplam, geneltoplam,
// yaziyla and, where `withDescription`, aciklama. Open from its creation.
frame::MemDataSet *createTotalsDataSet(QObject *parent, bool withDescription,
                                       const QString &objectName = QStringLiteral("printTotals"));

// How a window prints an invoice.
struct InvoicePrint {
  QStringList lineKinds;    // turu of the line rows whose unit price × quantity make toplam
  bool withDescription;     // the header row's aciklama goes into the totals record
  QString detailSql;        // the lines with the customer's data; takes, for each of
  QStringList detailKinds;  // these kinds in turn, the kind and the invoice number
  QString templateName;     // appended to ReportBaseDir(), e.g. "/reports/faturahizmet.lrf"
};

// Prints invoice `number` from the rows saved under it: reads its VAT, ÖİV, lines total and
// (where asked) description with `query`, adds a record to `totals`, opens the detail
// statement in `query`, loads the template and shows the prepared report. The template sees
// the totals as "RxMemoryData2" and the lines as "frDBDataSet1". Throws on any failure.
void printInvoice(const InvoicePrint &how, qint64 number, frame::Query *query, frame::MemDataSet *totals,
                  frame::Report *report);

// The detail statement of a print: the customer's name, surname, title, address, tax office
// and tax number, then tarih, the line's id column, adet, tutar, aciklama, faturano and the
// name of the service or product, for the line rows of one kind and number (two "?": the kind
// and the number). `idAs` and `nameAs` rename the id and name columns; `withKind` adds turu.
QString detailStatement(const QString &idColumn, const QString &referenceTable, const QString &referenceName,
                        const QString &idAs = QString(), const QString &nameAs = QString(), bool withKind = false);

} // namespace invoicecommon
