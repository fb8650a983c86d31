/*
 * Writes rows of a DataSet as delimited UTF-8 text lines to a QFile that the exporter holds.
 * begin() truncates the file and writes the header. writeRows() resolves the export fields to
 * columns and writes one line per row, starting at the current row; each value goes through
 * valueText(). end() flushes the file, closes it and reports any error. execute() runs the three
 * in order and closes the file if writing a row throws. Every line goes through write(), which
 * adds CR LF and throws on a short write.
 */
#include "frame/csvexporter.h"

#include <QDate>
#include <QDateTime>

#include "frame/errors.h"

namespace frame {

namespace {

constexpr int kSignificantDigits = 15;

// Trailing zeros are removed only when the text has a point, so "100" keeps its zeros. "12.5000"
// becomes "12.5" and "3.000" becomes "3".
QString stripZeros(QString t) {
  if (t.indexOf(QLatin1Char('.')) < 0)
    return t;
  while (t.endsWith(QLatin1Char('0')))
    t.chop(1);
  if (t.endsWith(QLatin1Char('.')))
    t.chop(1);
  return t;
}

} // namespace

CsvExporter::CsvExporter(QObject *parent, const QString &objectName) : QObject(parent) { setObjectName(objectName); }

// Closes a file left open by a begin() that was never followed by end().
CsvExporter::~CsvExporter() {
  if (file_.isOpen())
    file_.close();
}

QString CsvExporter::numberText(const Amount &a) {
  // Digits before the point; an amount holds four after it, and at most 15 digits count.
  const qint64 units = a.units() < 0 ? -a.units() : a.units();
  // With four decimals, 1234.5 has 4 whole digits, so decimals = min(15 - 4, 4) = 4. The text
  // "1234.5000" is then stripped to "1234.5". An amount below 1 counts 0 whole digits, so 0.0001
  // keeps all four decimals.
  const int whole = units / Amount::Scale == 0 ? 0 : int(QString::number(units / Amount::Scale).size());
  const int decimals = qBound(0, kSignificantDigits - whole, int(Amount::Decimals));
  QString t = stripZeros(a.toString(decimals));
  // A negative value whose text strips down to "-0" is written as "0".
  if (t == QLatin1String("-0"))
    t = QStringLiteral("0");
  return t;
}

QString CsvExporter::valueText(const QVariant &v, FieldKind kind) {
  if (v.isNull())
    return {};
  switch (kind) {
  case FieldKind::Amount: {
    const auto a = Amount::parse(v.toString());
    // Text that does not parse as an amount is written as it stands.
    return a ? numberText(*a) : v.toString();
  }
  case FieldKind::Float:
    return QString::number(v.toDouble(), 'g', kSignificantDigits);
  case FieldKind::Date:
    return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
  case FieldKind::DateTime:
    return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  default:
    return v.toString();
  }
}

void CsvExporter::write(const QString &line) {
  const QByteArray bytes = line.toUtf8() + QByteArrayLiteral("\r\n");
  // A byte count that differs from the line's size covers both failed and partial writes.
  if (file_.write(bytes) != bytes.size())
    throw Error(QStringLiteral("Dosyaya yazılamadı: %1: %2").arg(fileName_, file_.errorString()));
}

void CsvExporter::begin() {
  if (file_.isOpen())
    file_.close();
  file_.setFileName(fileName_);
  // Truncate replaces any earlier content, so a second execute() does not append.
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Error(QStringLiteral("Dosya oluşturulamadı: %1: %2").arg(fileName_, file_.errorString()));
  if (header_)
    write(fields_.join(delimiter_));
}

void CsvExporter::writeRows() {
  if (!file_.isOpen())
    throw Error(QStringLiteral("%1: dosya açık değil").arg(objectName()));
  if (!ds_ || !ds_->active())
    throw EDataSetError(QStringLiteral("%1: veri kümesi kapalı").arg(objectName()));
  // Every field name is resolved before any row is written, so a missing field throws with only
  // the header in the file.
  QVector<int> columns;
  for (const QString &f : std::as_const(fields_)) {
    const int i = ds_->fieldIndex(f);
    if (i < 0)
      throw EConvertError(QStringLiteral("%1: alan bulunamadı: %2").arg(objectName(), f));
    columns << i;
  }
  // recNo() of -1 (no current row) starts at row 0. Row 3 of 10 writes rows 3 to 9.
  const int from = qMax(0, ds_->recNo());
  QStringList values;
  for (int row = from; row < ds_->rowCount(); ++row) {
    values.clear();
    for (int c : std::as_const(columns))
      values << valueText(ds_->rowValue(row, c), ds_->fields().at(c).kind);
    write(values.join(delimiter_));
  }
}

void CsvExporter::end() {
  if (!file_.isOpen())
    return;
  file_.flush();
  // The error state and its text are read before close(), so the message reported is the one the
  // flush left.
  const bool failed = file_.error() != QFileDevice::NoError;
  const QString why = file_.errorString();
  file_.close();
  if (failed)
    throw Error(QStringLiteral("Dosyaya yazılamadı: %1: %2").arg(fileName_, why));
}

void CsvExporter::execute() {
  begin();
  try {
    writeRows();
  } catch (...) {
    file_.close();
    throw;
  }
  end();
}

} // namespace frame
