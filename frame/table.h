#pragma once
// The table dataset: one table of the database, read in pages ordered by its key.
#include "frame/dataset.h"

namespace frame {

// One table of the database, ordered by its whole-number key and read on demand, so that what
// a window costs follows what it shows, not what the table holds:
//   - opening reads the first page and, when there are more rows, the largest key (which the
//     key's index answers at once); the number of rows is an estimate from how densely the
//     first page's keys lie, refined as pages are read;
//   - every further page is read by a key range: on from the last key read (scrolling), back
//     from the first, from the end (Last), or from a key estimated for the position a grid
//     jumps to; no statement counts rows or skips them with an offset;
//   - the rows read form one run of neighbouring rows, held up to cacheRows(); a jump elsewhere
//     replaces the run, and the current row is kept aside while it lies outside the run.
// The first and the last rows are exact: First shows the row with the smallest key, Last the
// one with the largest, and moving on from either shows the rows in key order. Positions in
// between are estimates until a run of rows read reaches from one end to them.
class Table : public DataSet {
  Q_OBJECT
public:
  Table(QObject *parent, Connection *connection, const QString &objectName = QStringLiteral("table"));
  QString tableName() const { return tableName_; }
  void setTableName(const QString &name) { tableName_ = name; }
  QString keyField() const { return keyField_; }
  void setKeyField(const QString &name) { keyField_ = name; }
  // Reads only the rows that meet `condition`, a condition of the program's own with "?" for
  // each of `binds` (besides the master link, where there is one); it applies from the next
  // open or refresh. An empty condition reads every row.
  void setFilter(const QString &condition, const QVariantList &binds = {}) {
    filter_ = condition;
    filterBinds_ = binds;
  }
  QString filter() const { return filter_; }
  // Rows one statement reads.
  static int pageSize();
  // The first row after `afterRow` (-1: from the first row) of those the table shows in which
  // one of `fieldNames` holds `text` (as the whole value, or a part of it, letter case aside):
  // found in the database by a statement that reads one key, without reading the rows between.
  // -1 when no row does.
  int findRow(const QStringList &fieldNames, const QString &text, bool wholeCell, int afterRow);
  // Rows held at most (20 pages), besides the current row.
  static int cacheRows();
  // Rows held now (for tests and benchmarks).
  int loadedRowCount() const;
  // Statements that read rows of the table so far (for tests and benchmarks).
  int readStatements() const { return readStatements_; }
  // Whether rowCount() is the exact number of rows rather than an estimate.
  bool rowCountExact() const { return run_.atStart && run_.atEnd; }

protected:
  void doOpen() override;
  int storedCount() const override { return count_; }
  const Row *storedRow(int row) override;
  void replaceStoredRow(int row, const Row &r) override;
  void insertStoredRow(int row, const Row &r) override;
  void removeStoredRow(int row) override;
  void clearStoredRows() override;
  int locateKey(int keyColumn, const QVariant &key, int oldRow) override;
  Row doInsert(const Row &buffer, const QSet<int> &modified, int &position) override;
  Row doUpdate(const Row &original, const Row &buffer, const QSet<int> &modified) override;
  void doDelete(const Row &row) override;
  Connection *writeConnection() const override { return connection_; }

private:
  // Neighbouring rows in key order, the first at position `start`.
  struct Run {
    int start = 0;
    QVector<Row> rows;
    bool atStart = false; // its first row is the table's first
    bool atEnd = false;   // its last row is the table's last
    int end() const { return start + int(rows.size()); }
    bool holds(int row) const { return row >= start && row < end(); }
  };
  enum class From { Start, End, After, Before, AtLeast };

  QString whereClause(QVariantList &binds) const;
  // Reads up to `limit` rows in key order (From::End and From::Before read backwards but give
  // the rows in key order too).
  QVector<Row> readRows(From from, qint64 key, int limit);
  // The keys alone of the rows readRows would read.
  QVector<qint64> readKeys(From from, qint64 key, int limit);
  QString rangeStatement(const QString &columns, From from, qint64 key, int limit, QVariantList &binds) const;
  // From::End and From::Before read in descending key order.
  static bool readsBackwards(From from);
  Row readByKey(const QVariant &key);
  qint64 keyOf(const Row &r) const;
  void readNear(int row);
  void jumpTo(int row);
  void readAround(int row);
  // After the run was replaced: the current row where the run shows its key.
  void keepCurrentRow();
  void startRun(int start, const QVector<Row> &rows, bool atStart, bool atEnd);
  // The run reached the table's first row: it moves to position 0.
  void anchorAtStart();
  // Moves the run (and the current row with it) by `delta` positions.
  void shiftRun(int delta);
  void trimRun(int towards);
  void estimateCount();
  qint64 estimatedKey(int row) const;
  int estimatedRow(qint64 key) const;
  int positionInRun(qint64 key) const;

  Connection *connection_;
  QString tableName_;
  QString keyField_ = QStringLiteral("id");
  QString filter_;
  QVariantList filterBinds_;
  int keyColumn_ = -1;
  Run run_;
  int count_ = 0;
  qint64 minKey_ = 0, maxKey_ = 0;
  // The current row while the run does not hold it (a grid scrolled away from it).
  Row pinned_;
  int pinnedRow_ = -1;
  // Where the row being posted goes when the run does not reach its key.
  bool placeAlone_ = false;
  bool placeAtEnd_ = false;
  int readStatements_ = 0;
};

} // namespace frame
