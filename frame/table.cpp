#include "frame/table.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "frame/connection.h"
#include "frame/errors.h"
#include "frame/rowwriter.h"

namespace frame {

namespace {

constexpr int kPageSize = 100;

bool isLoaded(const DataSet::Row &r) { return !r.isEmpty(); }

} // namespace

Table::Table(QObject *parent, Connection *connection, const QString &objectName)
    : DataSet(parent, objectName), connection_(connection) {}

int Table::pageSize() { return kPageSize; }

int Table::loadedRowCount() const {
  int n = 0;
  for (const Row &r : rows_)
    if (isLoaded(r))
      ++n;
  return n;
}

QString Table::whereClause(QVariantList &binds) const {
  QStringList conditions;
  if (master()) {
    binds << masterValue();
    conditions << QStringLiteral("%1 = ?").arg(quotedIdentifier(detailFieldName()));
  }
  if (!filter_.isEmpty()) {
    for (const QVariant &v : filterBinds_)
      binds << toSqlValue(v);
    conditions << QLatin1Char('(') + filter_ + QLatin1Char(')');
  }
  if (conditions.isEmpty())
    return {};
  return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

void Table::doOpen() {
  if (tableName_.isEmpty())
    throw EDataSetError(QStringLiteral("%1: tablo adı verilmemiş").arg(objectName()));
  QVariantList binds;
  const QString where = whereClause(binds);
  const qint64 total =
      connection_->scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(quotedIdentifier(tableName_), where), binds)
          .toLongLong();
  QSqlQuery q = connection_->exec(QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 LIMIT %4")
                                      .arg(quotedIdentifier(tableName_), where, quotedIdentifier(keyField_))
                                      .arg(kPageSize),
                                  binds);
  setFieldsFromRecord(q.record());
  rows_.resize(int(total));
  int i = 0;
  while (q.next()) {
    if (i >= rows_.size())
      rows_.append(Row());
    rows_[i++] = rowFromQuery(q);
  }
  if (i < kPageSize && i < rows_.size())
    rows_.resize(i); // fewer rows than counted: rows deleted meanwhile
}

void Table::fetchRow(int row) {
  if (row < 0 || row >= rows_.size())
    return;
  const int start = (row / kPageSize) * kPageSize;
  const int k = fieldIndex(keyField_);
  QVariantList binds;
  QString where = whereClause(binds);
  QString sql;
  if (start > 0 && k >= 0 && isLoaded(rows_[start - 1]) && !rows_[start - 1].value(k).isNull()) {
    // Scrolling on from the page before: continue after its last key.
    binds << rows_[start - 1].value(k);
    where += where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    where += QStringLiteral("%1 > ?").arg(quotedIdentifier(keyField_));
    sql = QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 LIMIT %4")
              .arg(quotedIdentifier(tableName_), where, quotedIdentifier(keyField_))
              .arg(kPageSize);
  } else if (start > rows_.size() / 2) {
    // In the second half a page is found faster from the end, in reverse key order.
    const int count = qMin(kPageSize, int(rows_.size()) - start);
    sql = QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 DESC LIMIT %4 OFFSET %5")
              .arg(quotedIdentifier(tableName_), where, quotedIdentifier(keyField_))
              .arg(count)
              .arg(int(rows_.size()) - start - count);
    QSqlQuery q = connection_->exec(sql, binds);
    QVector<Row> page;
    while (q.next())
      page.prepend(rowFromQuery(q));
    int i = start + count - int(page.size());
    for (const Row &r : std::as_const(page))
      rows_[i++] = r;
    for (i = start; i < start + count; ++i)
      if (!isLoaded(rows_[i]))
        rows_[i] = Row(fields_.size());
    return;
  } else {
    sql = QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 LIMIT %4 OFFSET %5")
              .arg(quotedIdentifier(tableName_), where, quotedIdentifier(keyField_))
              .arg(kPageSize)
              .arg(start);
  }
  QSqlQuery q = connection_->exec(sql, binds);
  int i = start;
  while (q.next() && i < rows_.size())
    rows_[i++] = rowFromQuery(q);
  // Rows deleted by someone else meanwhile leave empty rows rather than being asked for again.
  for (; i < qMin(start + kPageSize, int(rows_.size())); ++i)
    if (!isLoaded(rows_[i]))
      rows_[i] = Row(fields_.size());
}

DataSet::Row Table::readByKey(const QVariant &key) {
  RowWriter w{connection_, fields_, tableName_, keyField_};
  return w.readByKey(key, Row(), [this](const QSqlQuery &q) { return rowFromQuery(q); });
}

DataSet::Row Table::doInsert(const Row &buffer, const QSet<int> &modified, int &position) {
  RowWriter w{connection_, fields_, tableName_, keyField_};
  const QVariant key = w.insert(buffer, modified);
  Row stored = readByKey(key);
  if (stored.isEmpty())
    stored = buffer;
  position = int(rows_.size());
  const int k = fieldIndex(keyField_);
  if (k >= 0 && !rows_.isEmpty() && !key.isNull()) {
    const Row &lastRow = rows_.last();
    const bool afterLast = isLoaded(lastRow) && !lastRow.value(k).isNull() &&
                           lastRow.value(k).toLongLong() < key.toLongLong();
    if (!afterLast) {
      // A key typed below the others: the row goes where the key order puts it.
      QVariantList binds;
      QString where = whereClause(binds);
      where += where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
      where += QStringLiteral("%1 < ?").arg(quotedIdentifier(keyField_));
      binds << key;
      position = int(connection_->scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(quotedIdentifier(tableName_), where),
                                         binds)
                         .toLongLong());
    }
  }
  return stored;
}

DataSet::Row Table::doUpdate(const Row &original, const Row &buffer, const QSet<int> &modified) {
  if (modified.isEmpty())
    return original;
  RowWriter w{connection_, fields_, tableName_, keyField_};
  const QVariant key = w.update(original, buffer, modified);
  Row stored = readByKey(key);
  return stored.isEmpty() ? buffer : stored;
}

void Table::doDelete(const Row &row) {
  RowWriter w{connection_, fields_, tableName_, keyField_};
  w.remove(row);
}

} // namespace frame
