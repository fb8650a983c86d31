#pragma once
// Writes that act on the row a window read and on no other. A row is named by its key and by
// the values it held when it was read, so that a write meets no row where another operator
// deleted it, changed it, or deleted it and wrote a new row under the same key meanwhile; such a
// write is refused (EStaleRow, frame/stalerow.h), never done on another row nor reported as done.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>

#include "frame/dataset.h"
#include "frame/stalerow.h"

namespace frame {

class Connection;

// "`column` holds the value it had", NULL-safe and exact: texts byte for byte, trailing blanks
// included (the Turkish collation takes "ali" and "ALI" for one, and it and utf8mb4_bin pad
// with blanks, so that "Ali" and "Ali " are one too), numbers as decimals rather than doubles.
// One "?" stands for the value, bound as comparableValue gives it.
QString sameValueCondition(const QString &column, FieldKind kind);
// A value read from a row, as it is bound for that comparison (a date and time as text: the
// driver's time-zone handling of bound date-times is not to be relied on).
QVariant comparableValue(FieldKind kind, const QVariant &v);
// Whether a column of this kind can be compared exactly (a floating-point number cannot).
bool comparableKind(FieldKind kind);

// One column of a row as it was read.
struct ReadValue {
  QString column;
  FieldKind kind = FieldKind::Other;
  QVariant value;
};

// A row of `table` as it was read: its key and the values of the columns that must still hold
// what was read.
struct ReadRow {
  QString table;
  QString key = QStringLiteral("id");
  QVariant keyValue;
  QVector<ReadValue> values;

  // The condition "key = ? AND each column holds its value", and its binds in that order.
  QString condition() const;
  QVariantList binds() const;
  // The row `ds`'s current row shows, its key from `key` and the values of `columns` (their
  // kinds from the dataset's fields; a column the dataset lacks is left out).
  static ReadRow ofCurrentRow(DataSet &ds, const QString &table, const QStringList &columns,
                              const QString &key = QStringLiteral("id"));
};

// Where a row read earlier stands now.
enum class RowState { AsRead, Gone, Changed };

// Reads where `row` stands. Inside a transaction the row is read with a shared lock, which keeps
// it from being changed or deleted until the transaction ends.
RowState rowState(Connection &c, const ReadRow &row);
// Deletes `row` where it still holds what was read; gives AsRead when it was deleted, else
// whether it is gone or was changed (then nothing was deleted).
RowState deleteRow(Connection &c, const ReadRow &row);
// Throws EStaleRow with `goneMessage` or `changedMessage` unless `row` still stands as read (see
// rowState): what a write that refers to a row read earlier checks first, in its transaction.
void requireRow(Connection &c, const ReadRow &row, const QString &goneMessage, const QString &changedMessage);

} // namespace frame
