/*
 * Builds SQL that matches a row only by its key and every value it held when read, with values
 * bound in the same order as the placeholders. rowState and deleteRow run that match on a
 * Connection. When it fails, a second query on the key alone tells a changed row from a gone one.
 */
#include "frame/rowmatch.h"

#include <QDateTime>

#include "frame/connection.h"

namespace frame {

// <=> is MySQL's NULL-safe equality. The text collation is applied to the bound value. Integers
// and amounts are cast to DECIMAL(65,30), so the comparison is decimal.
QString sameValueCondition(const QString &column, FieldKind kind) {
  const QString c = quotedIdentifier(column);
  switch (kind) {
  case FieldKind::Text:
    return c + QStringLiteral(" <=> (? COLLATE utf8mb4_nopad_bin)");
  case FieldKind::Integer:
  case FieldKind::Amount:
    return c + QStringLiteral(" <=> CAST(? AS DECIMAL(65,30))");
  default:
    return c + QStringLiteral(" <=> ?");
  }
}

// A null passes through unchanged so that <=> matches a NULL column. Booleans are bound as 0 or 1,
// and a date and time as text with milliseconds.
QVariant comparableValue(FieldKind kind, const QVariant &v) {
  if (v.isNull())
    return v;
  if (kind == FieldKind::DateTime && v.metaType().id() == QMetaType::QDateTime)
    return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
  if (v.metaType().id() == QMetaType::Bool)
    return int(v.toBool());
  return toSqlValue(v);
}

bool comparableKind(FieldKind kind) { return kind != FieldKind::Float && kind != FieldKind::Other; }

QString ReadRow::condition() const {
  // The key uses plain "=", so a NULL key would match nothing; rowState and deleteRow return Gone
  // for it before querying.
  QStringList parts{quotedIdentifier(key) + QStringLiteral(" = ?")};
  for (const ReadValue &v : values)
    parts << sameValueCondition(v.column, v.kind);
  return parts.join(QStringLiteral(" AND "));
}

QVariantList ReadRow::binds() const {
  QVariantList b{keyValue};
  for (const ReadValue &v : values)
    b << comparableValue(v.kind, v.value);
  return b;
}

// A listed column the dataset lacks is skipped. The column's name is taken as the dataset's field
// spells it.
ReadRow ReadRow::ofCurrentRow(DataSet &ds, const QString &table, const QStringList &columns, const QString &key) {
  ReadRow r;
  r.table = table;
  r.key = key;
  r.keyValue = ds.fieldByName(key).value();
  for (const QString &column : columns) {
    const int i = ds.fieldIndex(column);
    if (i < 0)
      continue;
    r.values.append({ds.fields().at(i).name, ds.fields().at(i).kind, ds.field(i).value()});
  }
  return r;
}

namespace {

bool keyExists(Connection &c, const ReadRow &row) {
  return !c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(quotedIdentifier(row.table), quotedIdentifier(row.key)),
                   {row.keyValue})
              .isNull();
}

} // namespace

RowState rowState(Connection &c, const ReadRow &row) {
  if (row.keyValue.isNull())
    return RowState::Gone;
  // The shared lock is taken only inside a transaction.
  const QString lock = c.inTransaction() ? QStringLiteral(" LOCK IN SHARE MODE") : QString();
  const QVariant asRead =
      c.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2%3").arg(quotedIdentifier(row.table), row.condition(), lock), row.binds());
  if (!asRead.isNull())
    return RowState::AsRead;
  // The full match failed, so the key alone tells whether another row holds it now (Changed) or
  // none does (Gone).
  return keyExists(c, row) ? RowState::Changed : RowState::Gone;
}

RowState deleteRow(Connection &c, const ReadRow &row) {
  if (row.keyValue.isNull())
    return RowState::Gone;
  const int deleted =
      c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quotedIdentifier(row.table), row.condition()), row.binds());
  if (deleted > 0)
    return RowState::AsRead;
  return keyExists(c, row) ? RowState::Changed : RowState::Gone;
}

void requireRow(Connection &c, const ReadRow &row, const QString &goneMessage, const QString &changedMessage) {
  switch (rowState(c, row)) {
  case RowState::AsRead:
    return;
  case RowState::Gone:
    throw EStaleRow(goneMessage);
  case RowState::Changed:
    throw EStaleRow(changedMessage);
  }
}

} // namespace frame
