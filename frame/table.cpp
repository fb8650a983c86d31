#include "frame/table.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <climits>

#include "frame/connection.h"
#include "frame/errors.h"
#include "frame/rowwriter.h"

namespace frame {

namespace {

constexpr int kPageSize = 100;
constexpr int kCacheRows = 20 * kPageSize;
// Positions stay well inside int, whatever a key range suggests.
constexpr qint64 kMaxRows = INT_MAX / 2;

} // namespace

Table::Table(QObject *parent, Connection *connection, const QString &objectName)
    : DataSet(parent, objectName), connection_(connection) {}

int Table::pageSize() { return kPageSize; }
int Table::cacheRows() { return kCacheRows; }

int Table::loadedRowCount() const { return int(run_.rows.size()); }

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

qint64 Table::keyOf(const Row &r) const { return r.value(keyColumn_).toLongLong(); }

bool Table::readsBackwards(From from) { return from == From::End || from == From::Before; }

QString Table::rangeStatement(const QString &columns, From from, qint64 key, int limit, QVariantList &binds) const {
  QString where = whereClause(binds);
  const QString key_ = quotedIdentifier(keyField_);
  if (from == From::After || from == From::Before || from == From::AtLeast) {
    const char *op = from == From::After ? ">" : from == From::Before ? "<" : ">=";
    where += where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    where += QStringLiteral("%1 %2 ?").arg(key_, QLatin1String(op));
    binds << key;
  }
  return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4%5 LIMIT %6")
      .arg(columns, quotedIdentifier(tableName_), where, key_, readsBackwards(from) ? QStringLiteral(" DESC") : QString())
      .arg(qMax(1, limit));
}

QVector<qint64> Table::readKeys(From from, qint64 key, int limit) {
  QVariantList binds;
  const QString statement = rangeStatement(quotedIdentifier(keyField_), from, key, limit, binds);
  ++readStatements_;
  QSqlQuery q = connection_->exec(statement, binds);
  QVector<qint64> keys;
  while (q.next())
    keys.append(q.value(0).toLongLong());
  if (readsBackwards(from))
    std::reverse(keys.begin(), keys.end());
  return keys;
}

QVector<Table::Row> Table::readRows(From from, qint64 key, int limit) {
  QVariantList binds;
  const QString statement = rangeStatement(QStringLiteral("*"), from, key, limit, binds);
  ++readStatements_;
  QSqlQuery q = connection_->exec(statement, binds);
  if (fields_.isEmpty()) {
    setFieldsFromRecord(q.record());
    takeTextLimits(*connection_, tableName_);
    keyColumn_ = fieldIndex(keyField_);
    if (keyColumn_ < 0)
      throw EDataSetError(QStringLiteral("%1: anahtar alanı bulunamadı: %2").arg(objectName(), keyField_));
  }
  QVector<Row> rows;
  while (q.next())
    rows.append(rowFromQuery(q));
  if (readsBackwards(from))
    std::reverse(rows.begin(), rows.end());
  return rows;
}

void Table::doOpen() {
  if (tableName_.isEmpty())
    throw EDataSetError(QStringLiteral("%1: tablo adı verilmemiş").arg(objectName()));
  fields_.clear();
  const QVector<Row> rows = readRows(From::Start, 0, kPageSize);
  startRun(0, rows, true, rows.size() < kPageSize);
  count_ = int(rows.size());
  if (!rows.isEmpty())
    minKey_ = keyOf(rows.first());
  if (!run_.atEnd)
    estimateCount();
}

void Table::estimateCount() {
  // The keys of the last page, read backwards along the key's index (or the index of a master
  // link or filter), give the largest key; the rows between the two pages lie as densely as
  // those on the first page.
  const QVector<qint64> tail = readKeys(From::End, 0, kPageSize);
  const qint64 n = run_.rows.size();
  const qint64 first = keyOf(run_.rows.first()), last = keyOf(run_.rows.last());
  if (tail.isEmpty()) {
    count_ = int(n);
    return;
  }
  maxKey_ = qMax(last, tail.last());
  const qint64 tailFirst = tail.first();
  qint64 between = 0;
  if (tailFirst <= last) {
    // The pages meet: every row has been seen.
    between = -std::count_if(tail.begin(), tail.end(), [&](qint64 k) { return k <= last; });
  } else if (last > first) {
    // The rows between the pages, at the first page's spacing of keys (which steps by more
    // than one on a cluster node, or where rows were deleted or filtered out).
    between = qMax<qint64>(0, (tailFirst - last) * (n - 1) / (last - first) - 1);
  }
  count_ = int(qBound(n, n + between + qint64(tail.size()), kMaxRows));
}

qint64 Table::estimatedKey(int row) const {
  if (count_ <= 1)
    return minKey_;
  return minKey_ + qint64(double(maxKey_ - minKey_) * row / (count_ - 1));
}

int Table::estimatedRow(qint64 key) const {
  if (maxKey_ <= minKey_)
    return 0;
  const qint64 row = qint64(double(key - minKey_) * (count_ - 1) / (maxKey_ - minKey_));
  return int(qBound(qint64(0), row, qint64(qMax(0, count_ - 1))));
}

int Table::positionInRun(qint64 key) const {
  const auto it = std::lower_bound(run_.rows.begin(), run_.rows.end(), key,
                                   [this](const Row &r, qint64 k) { return keyOf(r) < k; });
  return run_.start + int(it - run_.rows.begin());
}

void Table::startRun(int start, const QVector<Row> &rows, bool atStart, bool atEnd) {
  run_.start = start;
  run_.rows = rows;
  run_.atStart = atStart;
  run_.atEnd = atEnd;
  if (atEnd && !rows.isEmpty())
    maxKey_ = qMax(maxKey_, keyOf(rows.last()));
}

void Table::shiftRun(int delta) {
  if (delta == 0)
    return;
  if (run_.holds(current_) || (state() == DataSetState::Insert && current_ == count_))
    current_ += delta;
  if (run_.holds(pinnedRow_))
    pinnedRow_ += delta;
  run_.start += delta;
  count_ = qMax(0, count_ + delta);
}

void Table::anchorAtStart() {
  run_.atStart = true;
  const int oldStart = run_.start;
  // Rows past the run move with it; the estimate of them changes by as much.
  if (run_.atEnd) {
    if (run_.holds(current_) || (state() == DataSetState::Insert && current_ == count_))
      current_ -= oldStart;
    if (run_.holds(pinnedRow_))
      pinnedRow_ -= oldStart;
    run_.start = 0;
    count_ = run_.end();
  } else {
    shiftRun(-oldStart);
  }
  if (!run_.rows.isEmpty())
    minKey_ = keyOf(run_.rows.first());
}

void Table::trimRun(int towards) {
  const int excess = int(run_.rows.size()) - kCacheRows;
  if (excess <= 0)
    return;
  if (towards >= run_.start + run_.rows.size() / 2) {
    run_.rows.remove(0, excess);
    run_.start += excess;
    run_.atStart = false;
  } else {
    run_.rows.remove(run_.rows.size() - excess, excess);
    run_.atEnd = false;
  }
}

const DataSet::Row *Table::storedRow(int row) {
  if (row < 0 || row >= count_)
    return nullptr;
  if (!run_.holds(row)) {
    if (row == pinnedRow_ && row == current_)
      return &pinned_;
    const int oldCount = count_, oldCurrent = current_;
    readNear(row);
    if (count_ != oldCount)
      Q_EMIT rowCountChanged();
    if (current_ != oldCurrent)
      Q_EMIT currentChanged(current_);
    if (!run_.holds(row))
      return nullptr;
  }
  const Row *r = &run_.rows[row - run_.start];
  if (row == current_) {
    pinned_ = *r;
    pinnedRow_ = row;
  }
  return r;
}

void Table::readNear(int row) {
  if (!run_.rows.isEmpty() && row >= run_.end() && row - run_.end() < kPageSize && !run_.atEnd) {
    // Scrolling on: the rows after the last key read.
    const int limit = row - run_.end() + kPageSize;
    const QVector<Row> rows = readRows(From::After, keyOf(run_.rows.last()), limit);
    run_.rows += rows;
    if (rows.size() < limit) {
      run_.atEnd = true;
      count_ = run_.end();
      if (!run_.rows.isEmpty())
        maxKey_ = keyOf(run_.rows.last());
    } else if (run_.end() >= count_) {
      count_ = run_.end() + 1; // more rows than estimated
    }
    trimRun(row);
    return;
  }
  if (!run_.rows.isEmpty() && row < run_.start && run_.start - row <= kPageSize && !run_.atStart) {
    // Scrolling back: the rows before the first key read.
    const int limit = run_.start - row + kPageSize;
    const QVector<Row> rows = readRows(From::Before, keyOf(run_.rows.first()), limit);
    run_.rows = rows + run_.rows;
    run_.start -= int(rows.size());
    if (rows.size() < limit)
      anchorAtStart();
    else if (run_.start < 1)
      shiftRun(kPageSize - run_.start); // more rows than estimated before the run
    trimRun(row);
    return;
  }
  jumpTo(row);
}

void Table::jumpTo(int row) {
  // The current row stays known while the run is replaced.
  if (run_.holds(current_) && state() != DataSetState::Insert) {
    pinned_ = run_.rows[current_ - run_.start];
    pinnedRow_ = current_;
  }
  readAround(row);
  keepCurrentRow();
}

void Table::keepCurrentRow() {
  if (state() == DataSetState::Insert || pinnedRow_ != current_ || pinned_.isEmpty() || run_.rows.isEmpty())
    return;
  // Read again among the rows read: the current row is shown where it now stands.
  const qint64 k = keyOf(pinned_);
  if (k >= keyOf(run_.rows.first()) && k <= keyOf(run_.rows.last())) {
    const int at = positionInRun(k);
    if (keyOf(run_.rows[at - run_.start]) == k) {
      current_ = pinnedRow_ = at;
      return;
    }
  }
  // Fewer rows than estimated: the current row stands before the rows read.
  if (current_ >= count_)
    current_ = pinnedRow_ = qMax(0, qMin(run_.start, count_) - 1);
}

void Table::readAround(int row) {
  if (row < kPageSize) {
    const int limit = row + kPageSize;
    const QVector<Row> rows = readRows(From::Start, 0, limit);
    startRun(0, rows, true, rows.size() < limit);
    if (run_.atEnd)
      count_ = run_.end();
    else if (run_.end() >= count_)
      count_ = run_.end() + 1;
    if (!rows.isEmpty())
      minKey_ = keyOf(rows.first());
    return;
  }
  if (row >= count_ - kPageSize) {
    // The last rows, read backwards from the largest key.
    const int limit = count_ - row + kPageSize;
    const QVector<Row> rows = readRows(From::End, 0, limit);
    startRun(count_ - int(rows.size()), rows, false, true);
    if (rows.size() < limit)
      anchorAtStart();
    else if (run_.start < 1)
      shiftRun(kPageSize - run_.start);
    return;
  }
  // Anywhere else: the rows from the key estimated for the position.
  const QVector<Row> rows = readRows(From::AtLeast, estimatedKey(row), kPageSize);
  startRun(row, rows, false, rows.size() < kPageSize);
  if (run_.atEnd)
    count_ = run_.end();
}

int Table::locateKey(int, const QVariant &key, int oldRow) {
  if (key.isNull() || run_.rows.isEmpty())
    return oldRow;
  const qint64 k = key.toLongLong();
  if (!run_.atStart && k < keyOf(run_.rows.first()))
    jumpTo(0); // a key before the rows held: from the first page on
  const int inRun = positionInRun(k);
  if (inRun < run_.end() || run_.atEnd)
    return inRun < run_.end() && keyOf(run_.rows[inRun - run_.start]) == k ? inRun : oldRow;
  // Beyond the first page: a run from the key, where the key's position is estimated.
  const int row = qBound(run_.end(), estimatedRow(k), qMax(run_.end(), count_ - 1));
  const QVector<Row> rows = readRows(From::AtLeast, k, kPageSize);
  startRun(row, rows, false, rows.size() < kPageSize);
  if (run_.atEnd)
    count_ = run_.end();
  return row;
}

void Table::replaceStoredRow(int row, const Row &r) {
  if (run_.holds(row))
    run_.rows[row - run_.start] = r;
  if (row == pinnedRow_)
    pinned_ = r;
}

void Table::insertStoredRow(int row, const Row &r) {
  const bool aloneAtEnd = placeAtEnd_;
  if (placeAlone_) {
    // The run holds no neighbour of the new row: the row starts a run of its own.
    count_ += 1;
    startRun(qBound(0, row, count_ - 1), {r}, count_ == 1, aloneAtEnd);
  } else {
    run_.rows.insert(qBound(0, row - run_.start, int(run_.rows.size())), r);
    count_ += 1;
    if (run_.atEnd)
      maxKey_ = qMax(maxKey_, keyOf(r));
    trimRun(row);
  }
  if (count_ == 1 || keyOf(r) < minKey_)
    minKey_ = run_.atStart && !run_.rows.isEmpty() ? keyOf(run_.rows.first()) : minKey_;
  placeAlone_ = placeAtEnd_ = false;
  pinnedRow_ = -1;
}

void Table::removeStoredRow(int row) {
  if (run_.holds(row))
    run_.rows.removeAt(row - run_.start);
  else if (row < run_.start)
    run_.start -= 1;
  count_ = qMax(0, count_ - 1);
  pinnedRow_ = -1;
}

void Table::clearStoredRows() {
  run_ = Run();
  count_ = 0;
  pinned_.clear();
  pinnedRow_ = -1;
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
  // The new row goes where the key order puts it, found among the rows read; no statement
  // counts the rows before it.
  placeAlone_ = placeAtEnd_ = false;
  const qint64 k = keyOf(stored);
  const bool wholeTable = run_.atStart && run_.atEnd;
  if (wholeTable || key.isNull()) {
    position = key.isNull() ? run_.end() : positionInRun(k);
  } else if (!run_.rows.isEmpty() && (run_.atStart || k >= keyOf(run_.rows.first())) &&
             (run_.atEnd || k <= keyOf(run_.rows.last()))) {
    position = positionInRun(k);
  } else if (k > maxKey_) {
    // After every row: a run of its own at the end (the usual case of an entry window).
    placeAlone_ = placeAtEnd_ = true;
    position = count_;
  } else {
    placeAlone_ = true;
    position = estimatedRow(k);
  }
  return stored;
}

DataSet::Row Table::doUpdate(const Row &original, const Row &buffer, const QSet<int> &modified) {
  if (modified.isEmpty())
    return original;
  RowWriter w{connection_, fields_, tableName_, keyField_, identityFields()};
  const QVariant key = w.update(original, buffer, modified);
  Row stored = readByKey(key);
  return stored.isEmpty() ? buffer : stored;
}

void Table::doDelete(const Row &row) {
  RowWriter w{connection_, fields_, tableName_, keyField_};
  w.remove(row);
}

} // namespace frame
