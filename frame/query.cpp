/*
 * Runs a window's statement on its connection, reads all its rows when opened, and writes edits
 * back to one table through RowWriter, which names rows by a key field. Parameter values are
 * converted by toSqlValue each time they are sent; a detail query puts the master's value in the
 * first parameter.
 */
#include "frame/query.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "frame/connection.h"
#include "frame/rowwriter.h"

namespace frame {

Query::Query(QObject *parent, Connection *connection, const QString &objectName)
    : DataSet(parent, objectName), connection_(connection) {}

void Query::setSql(const QString &sql) {
  sql_ = sql;
  // The old values belong to the old placeholders, so they are dropped.
  params_.clear();
}

void Query::setUpdateTable(const QString &table, const QString &keyField) {
  updateTable_ = table;
  updateKey_ = keyField;
}

void Query::doOpen() {
  QSqlQuery q = connection_->exec(sql_, boundValues());
  setFieldsFromRecord(q.record());
  // Text limits are taken only when an update table is named.
  if (!updateTable_.isEmpty())
    takeTextLimits(*connection_, updateTable_);
  while (q.next())
    rows_.append(rowFromQuery(q));
}

void Query::masterChanged() {
  // A detail statement takes the master's value for its first placeholder.
  if (params_.isEmpty())
    params_.append(QVariant());
  // Only the first parameter is replaced; any further ones stay as set.
  params_[0] = masterValue();
  DataSet::masterChanged();
}

QVariantList Query::boundValues() const {
  QVariantList binds;
  for (const QVariant &v : std::as_const(params_))
    binds << toSqlValue(v);
  return binds;
}

int Query::execSql() { return connection_->execute(sql_, boundValues()); }

qint64 Query::execInsert() { return connection_->exec(sql_, boundValues()).lastInsertId().toLongLong(); }

// The new row goes at the end: with 10 rows, position is 10. The server's key is stored into the
// key field when the writer finds that field.
DataSet::Row Query::doInsert(const Row &buffer, const QSet<int> &modified, int &position) {
  RowWriter w{connection_, fields_, updateTable_, updateKey_};
  const QVariant key = w.insert(buffer, modified);
  position = int(rows_.size());
  Row stored = buffer;
  const int k = w.keyIndex();
  if (k >= 0)
    stored[k] = key;
  return stored;
}

DataSet::Row Query::doUpdate(const Row &original, const Row &buffer, const QSet<int> &modified) {
  // With no field changed, no statement runs and the row stays as read.
  if (modified.isEmpty())
    return original;
  RowWriter w{connection_, fields_, updateTable_, updateKey_, identityFields()};
  w.update(original, buffer, modified);
  return buffer;
}

void Query::doDelete(const Row &row) {
  RowWriter w{connection_, fields_, updateTable_, updateKey_};
  w.remove(row);
}

ReadOnlyQuery::ReadOnlyQuery(QObject *parent, Connection *connection, const QString &objectName)
    : Query(parent, connection, objectName) {
  // A set update table does not make this query editable, because editable() checks readOnly_
  // first.
  readOnly_ = true;
}

} // namespace frame
