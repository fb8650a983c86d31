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
