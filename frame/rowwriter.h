#pragma once
// Statements that write one row of a named table for the datasets, naming the row by its key.
// Internal to the data layer.
#include <QSqlQuery>
#include <algorithm>
#include <functional>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/errors.h"
#include "frame/rowmatch.h"

namespace frame {

// Statements that write one row of a named table, naming the row by its key.
struct RowWriter {
  Connection *connection;
  const QVector<FieldDef> &fields;
  QString table;
  QString key;
  // Columns whose values as read an update names besides those it writes.
  QStringList identity = {};

  int keyIndex() const {
    for (int i = 0; i < fields.size(); ++i)
      if (fields[i].name.compare(key, Qt::CaseInsensitive) == 0)
        return i;
    return -1;
  }

  DataSet::Row readByKey(const QVariant &keyValue, const DataSet::Row &fallback,
                         const std::function<DataSet::Row(const QSqlQuery &)> &toRow) const {
    if (keyValue.isNull())
      return fallback;
    QSqlQuery q = connection->exec(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quotedIdentifier(table), quotedIdentifier(key)), {keyValue});
    if (q.next())
      return toRow(q);
    return fallback;
  }

  // Gives the key of the new row.
  QVariant insert(const DataSet::Row &buffer, const QSet<int> &modified) const {
    QStringList cols, marks;
    QVariantList binds;
    QList<int> order(modified.begin(), modified.end());
    std::sort(order.begin(), order.end());
    for (int i : order) {
      cols << quotedIdentifier(fields[i].name);
      marks << QStringLiteral("?");
      binds << toSqlValue(buffer[i]);
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quotedIdentifier(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery q = connection->exec(sql, binds);
    const QVariant generated = q.lastInsertId();
    const int k = keyIndex();
    if (k >= 0 && modified.contains(k) && !buffer[k].isNull()) {
      // A whole-number key typed as 0 is replaced by the next value of an auto-increment key.
      bool isNumber = false;
      const bool zero = fields[k].kind == FieldKind::Integer && buffer[k].toLongLong(&isNumber) == 0 && isNumber;
      if (!(zero && generated.isValid() && generated.toLongLong() != 0))
        return buffer[k];
    }
    return generated;
  }

  // Gives the key the row has afterwards. The row is named by its key and by the values it
  // had when it was read in each column this change writes and in each of `identity` (the
  // columns that tell the operator which row it is): a row another operator deleted, or changed
  // in one of those columns meanwhile, is not written, and the operator is told.
  QVariant update(const DataSet::Row &original, const DataSet::Row &buffer, const QSet<int> &modified) const {
    const int k = keyIndex();
    if (k < 0 || original.value(k).isNull())
      throw EDataSetError(QStringLiteral("Kayıt anahtarı olmadan güncellenemez: %1").arg(table));
    QStringList sets;
    QVariantList binds;
    QList<int> order(modified.begin(), modified.end());
    std::sort(order.begin(), order.end());
    for (int i : order) {
      sets << quotedIdentifier(fields[i].name) + QStringLiteral(" = ?");
      binds << toSqlValue(buffer[i]);
    }
    QList<int> named = order;
    for (int i = 0; i < fields.size(); ++i)
      if (!named.contains(i) && identity.contains(fields[i].name, Qt::CaseInsensitive) && comparableKind(fields[i].kind))
        named << i;
    const ReadRow row = readRow(original, named);
    binds << row.binds();
    // The session counts matched rows (CLIENT_FOUND_ROWS): a row written with the values it
    // already held still counts.
    const int matched = connection->execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                                .arg(quotedIdentifier(table), sets.join(QLatin1Char(',')), row.condition()),
                                            binds);
    if (matched == 0)
      throw EStaleRow(rowState(*connection, ReadRow{table, key, original[k], {}}) != RowState::Gone
                          ? changedWhileEditedMessage()
                          : deletedWhileEditedMessage());
    return modified.contains(k) ? buffer[k] : original[k];
  }

  // Deletes the row named by its key and by every value it had when it was read: a row another
  // operator deleted, or changed in any column, meanwhile (or deleted and wrote anew under the
  // same key) is not deleted, and the operator is told.
  void remove(const DataSet::Row &row) const {
    const int k = keyIndex();
    if (k < 0 || row.value(k).isNull())
      throw EDataSetError(QStringLiteral("Kayıt anahtarı olmadan silinemez: %1").arg(table));
    QList<int> all;
    for (int i = 0; i < fields.size(); ++i)
      if (i != k && comparableKind(fields[i].kind))
        all << i;
    RowState state;
    try {
      state = deleteRow(*connection, readRow(row, all));
    } catch (const EWriteConflict &) {
      // Another session wrote the row at the same moment; the server took back this delete.
      state = RowState::Changed;
    }
    switch (state) {
    case RowState::AsRead:
      return;
    case RowState::Gone:
      throw EStaleRow(QStringLiteral("Kayıt başka bir kullanıcı tarafından zaten silinmiş; kayıtlar yeniden okundu."));
    case RowState::Changed:
      throw EStaleRow(changedBeforeDeleteMessage());
    }
  }

private:
  // The row as read: its key and the values of `columns`.
  ReadRow readRow(const DataSet::Row &original, const QList<int> &columns) const {
    const int k = keyIndex();
    ReadRow r{table, key, original.value(k), {}};
    for (int i : columns)
      r.values.append({fields[i].name, fields[i].kind, original.value(i)});
    return r;
  }
};

} // namespace frame
