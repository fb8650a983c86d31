/*
 * Holds what the invoice windows share: parsing the typed invoice number, rounding totals the way
 * the entry boxes do, cutting text to a byte budget, and printing a saved invoice. printInvoice
 * reuses one query, reopening it for each statement, to read the tax rows, the line sum and the
 * description. It posts one rounded record into a dataset built by createTotalsDataSet, then
 * leaves the query open on the detail statement for the report. The totals dataset needs its
 * aciklama field whenever the print asks for the description.
 */
#include "invoicing/invoicecommon.h"

#include <QRegularExpression>

#include "core/tarvglobals.h"
#include "frame/characters.h"
#include "frame/errors.h"

using namespace frame;

namespace invoicecommon {

qint64 invoiceNumber(const QString &text) {
  // Anchored at both ends, so "+5" and " -12 " pass, while "1e3", "" and "12a" never reach
  // toLongLong and throw; digits beyond qint64's range leave ok false and throw too.
  static const QRegularExpression wholeNumber(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
  bool ok = false;
  qint64 n = 0;
  if (wholeNumber.match(text).hasMatch())
    n = text.trimmed().toLongLong(&ok);
  if (!ok)
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return n;
}

// For example, 2.345 becomes 2.35 and -2.345 becomes -2.35.
Amount boxedAmount(const Amount &a) { return a.rounded(2, Amount::Rounding::HalfAwayFromZero); }

QString cutToBytes(const QString &text, int bytes) {
  // Text that already fits is returned unchanged, without the character walk.
  if (text.toUtf8().size() <= bytes)
    return text;
  QString out;
  int used = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character outside the basic plane is a surrogate pair and four bytes long.
    const bool pair = frame::pairAt(text, i);
    const QString ch = text.mid(i, pair ? 2 : 1);
    const int n = int(ch.toUtf8().size());
    // The walk stops at the first character that does not fit, so the result is always a prefix.
    // With bytes 3, "açı" gives "aç": 'a' takes 1 byte and 'ç' takes 2, making 3, then 'ı' would
    // make 5.
    if (used + n > bytes)
      break;
    out += ch;
    used += n;
    // Skips the low surrogate that was already copied with its pair.
    if (pair)
      ++i;
  }
  return out;
}

MemDataSet *createTotalsDataSet(QObject *parent, bool withDescription, const QString &objectName) {
  auto *m = new MemDataSet(parent, objectName);
  m->addField(QStringLiteral("kdvtoplam"), FieldKind::Amount);
  m->addField(QStringLiteral("oivtoplam"), FieldKind::Amount);
  m->addField(QStringLiteral("toplam"), FieldKind::Amount);
  m->addField(QStringLiteral("geneltoplam"), FieldKind::Amount);
  // The widths 250 and 100 are the limits that printInvoice cuts the words and the description to.
  m->addField(QStringLiteral("yaziyla"), FieldKind::Text, 250);
  if (withDescription)
    m->addField(QStringLiteral("aciklama"), FieldKind::Text, 100);
  // Opened here so the first print can insert at once.
  m->open();
  return m;
}

namespace {

// Runs `sql` in `q` afresh (close, new statement, open).
void reopen(Query *q, const QString &sql, const QVariantList &params) {
  q->close();
  q->setSql(sql);
  q->setParams(params);
  q->open();
}

Amount firstAmount(Query *q, const QString &column) {
  return q->isEmpty() ? Amount() : q->fieldByName(column).asAmount();
}

} // namespace

void printInvoice(const InvoicePrint &how, qint64 number, Query *query, MemDataSet *totals, Report *report) {
  const QString taxSql =
      QStringLiteral("select tutar from tarvfaturalar where turu = ? and faturano = ? limit 1");
  // An invoice saved without a tax has no row of that kind, and firstAmount then yields a zero
  // amount.
  reopen(query, taxSql, {QStringLiteral("kdv"), number});
  const Amount kdvRow = firstAmount(query, QStringLiteral("tutar"));
  reopen(query, taxSql, {QStringLiteral("oiv"), number});
  const Amount oivRow = firstAmount(query, QStringLiteral("tutar"));

  QStringList marks;
  QVariantList params;
  for (const QString &k : how.lineKinds) {
    marks << QStringLiteral("?");
    params << k;
  }
  // The number is appended after the kinds to match the placeholder order: kinds in "in (...)"
  // first, then faturano.
  params << number;
  reopen(query,
         QStringLiteral("select sum(tutar * adet) as toplam from tarvfaturalar where turu in (%1) and faturano = ?")
             .arg(marks.join(QLatin1String(", "))),
         params);
  const Amount lineSum = firstAmount(query, QStringLiteral("toplam"));

  QString description;
  if (how.withDescription) {
    reopen(query, QStringLiteral("select aciklama from tarvfaturalar where turu = ? and faturano = ? limit 1"),
           {QStringLiteral("fatura"), number});
    if (!query->isEmpty())
      description = query->fieldByName(QStringLiteral("aciklama")).asString();
  }

  // The totals are printed as the entry window's boxes held them when the invoice was saved:
  // each at two decimals, a half going away from zero, and the grand total their sum, so that
  // the printed total, its words and the customer's debit agree.
  const Amount kdv = boxedAmount(kdvRow), oiv = boxedAmount(oivRow), lines = boxedAmount(lineSum);
  // Rounding each part before adding keeps the sum equal to what the boxes showed. For example,
  // 1.004 + 10.004 + 0.004 gives 0.00 + 1.00 + 10.00 = 11.00, whereas rounding the raw sum 11.012
  // would not.
  const Amount grand = kdv + lines + oiv;
  const QString words = tarvglobals::AmountInWords(grand);
  if (!totals->active())
    totals->open();
  totals->insert();
  totals->fieldByName(QStringLiteral("kdvtoplam")).setAmount(kdv);
  totals->fieldByName(QStringLiteral("oivtoplam")).setAmount(oiv);
  totals->fieldByName(QStringLiteral("toplam")).setAmount(lines);
  totals->fieldByName(QStringLiteral("geneltoplam")).setAmount(grand);
  totals->fieldByName(QStringLiteral("yaziyla")).setString(cutToBytes(words, 250));
  if (how.withDescription)
    totals->fieldByName(QStringLiteral("aciklama")).setString(cutToBytes(description, 100));
  totals->post();

  QVariantList detailParams;
  for (const QString &k : how.detailKinds)
    detailParams << k << number;
  reopen(query, how.detailSql, detailParams);

  report->loadFromFile(tarvglobals::ReportBaseDir() + how.templateName);
  // The totals record must be posted and the query reopened before this call, since the template
  // reads both datasets as they stand now.
  report->prepareReport({QStringLiteral("RxMemoryData2"), totals}, {QStringLiteral("frDBDataSet1"), query});
  report->showPreparedReport();
}


QString detailStatement(const QString &idColumn, const QString &referenceTable, const QString &referenceName,
                        const QString &idAs, const QString &nameAs, bool withKind) {
  // The id column is qualified by tarvfaturalar and also serves as the join column (%5) against
  // the reference table's id.
  const QString id = QStringLiteral("tarvfaturalar.") + idColumn + (idAs.isEmpty() ? QString() : QStringLiteral(" as ") + idAs);
  const QString name =
      referenceTable + QLatin1Char('.') + referenceName + (nameAs.isEmpty() ? QString() : QStringLiteral(" as ") + nameAs);
  return QStringLiteral(
             "select tarvcustomers.adi, tarvcustomers.soyadi, tarvcustomers.unvani, tarvcustomers.adres, "
             "tarvcustomers.vergidairesi, tarvcustomers.verginumarasi, tarvfaturalar.tarih, %1, tarvfaturalar.adet, "
             "tarvfaturalar.tutar, tarvfaturalar.aciklama, tarvfaturalar.faturano, %2%3 "
             "from tarvfaturalar, tarvcustomers, %4 "
             "where tarvcustomers.id = tarvfaturalar.carihesapid and tarvfaturalar.turu = ? "
             "and %4.id = tarvfaturalar.%5 and tarvfaturalar.faturano = ?")
      .arg(id, name, withKind ? QStringLiteral(", tarvfaturalar.turu") : QString(), referenceTable, idColumn);
}

} // namespace invoicecommon
