#pragma once
// Writes rows of a dataset into a text file of delimited values: an optional header row with
// the field names, then one row per dataset row, each row ending with CR LF. Values are written
// as they stand, never quoted or escaped; a NULL gives an empty field. Texts are written in
// UTF-8 without a byte-order mark.
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include "frame/dataset.h"

namespace frame {

class CsvExporter : public QObject {
  Q_OBJECT
public:
  CsvExporter(QObject *parent, const QString &objectName = QStringLiteral("csvExporter"));
  ~CsvExporter() override;

  void setDataSet(DataSet *ds) { ds_ = ds; }
  DataSet *dataSet() const { return ds_; }
  // The fields written, in this order, each under its own name.
  void setExportFields(const QStringList &fields) { fields_ = fields; }
  QStringList exportFields() const { return fields_; }
  void setFieldDelimiter(const QString &d) { delimiter_ = d; }
  QString fieldDelimiter() const { return delimiter_; }
  void setHeaderRow(bool on) { header_ = on; }
  bool headerRow() const { return header_; }
  void setFileName(const QString &name) { fileName_ = name; }
  QString fileName() const { return fileName_; }

  // Writes the whole file: creates it (replacing a file of that name), writes the header row
  // and the dataset's rows from its current row to its last, and closes it. Throws Error when
  // the file cannot be created or written, or a field is missing; what was written stays.
  void execute();

  // The same in parts, for a dataset that is read again page by page: begin() creates the
  // file and writes the header row, writeRows() the dataset's rows from its current row to its
  // last (as often as needed), end() closes the file.
  void begin();
  void writeRows();
  void end();

  // The text a value of a field of this kind is written as: a text as it stands, a whole
  // number in decimal digits, a date as dd.MM.yyyy, an amount or other number in its shortest
  // form of at most 15 significant digits with "." before the decimals ("1234.5", "12", "0.0001").
  static QString valueText(const QVariant &v, FieldKind kind);
  // An amount in its shortest form of at most 15 significant digits.
  static QString numberText(const Amount &a);

private:
  void write(const QString &line);
  DataSet *ds_ = nullptr;
  QStringList fields_;
  QString delimiter_ = QStringLiteral(",");
  bool header_ = true;
  QString fileName_;
  QFile file_;
};

} // namespace frame
