#pragma once
// The table dataset: one table of the database, read in pages ordered by its key.
#include "frame/dataset.h"

namespace frame {

// One table of the database, read in pages ordered by its key.
class Table : public DataSet {
  Q_OBJECT
public:
  Table(QObject *parent, Connection *connection, const QString &objectName = QStringLiteral("ZTable1"));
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
  static int pageSize();
  // The first row after `afterRow` (-1: from the first row) of those the table shows in which
  // one of `fieldNames` holds `text` (as the whole value, or a part of it, letter case aside):
  // found in the database by a statement that reads one key, without reading the rows between.
  // -1 when no row does.
  int findRow(const QStringList &fieldNames, const QString &text, bool wholeCell, int afterRow);
  // Number of rows actually read from the database so far (for tests and benchmarks).
  int loadedRowCount() const;

protected:
  void doOpen() override;
  void fetchRow(int row) override;
  Row doInsert(const Row &buffer, const QSet<int> &modified, int &position) override;
  Row doUpdate(const Row &original, const Row &buffer, const QSet<int> &modified) override;
  void doDelete(const Row &row) override;

private:
  QString whereClause(QVariantList &binds) const;
  Row readByKey(const QVariant &key);
  Connection *connection_;
  QString tableName_;
  QString keyField_ = QStringLiteral("id");
  QString filter_;
  QVariantList filterBinds_;
};

} // namespace frame
