#pragma once
// Query datasets: a statement of the window, editable or read-only.
#include "frame/dataset.h"

namespace frame {

// A statement run on the window's connection. Its rows are read when it is opened; the
// statement itself bounds how many there are.
class Query : public DataSet {
  Q_OBJECT
public:
  Query(QObject *parent, Connection *connection, const QString &objectName = QStringLiteral("query"));
  QString sql() const { return sql_; }
  // Setting the statement forgets the bound values.
  void setSql(const QString &sql);
  // Values for the statement's placeholders, in the order they stand.
  void setParams(const QVariantList &params) { params_ = params; }
  const QVariantList &params() const { return params_; }
  // Runs a statement that returns no rows; gives the number of rows affected.
  int execSql();
  // Runs an INSERT of one row; gives the id the server generated for it.
  qint64 execInsert();
  // Moves the query to another connection; it is closed first.
  void setConnection(Connection *connection) {
    close();
    connection_ = connection;
  }
  Connection *connection() const { return connection_; }
  // Edits write to this table, naming a row by its key and by values it held when read (a
  // delete names every field as read): the statement's fields must be columns of that table.
  void setUpdateTable(const QString &table, const QString &keyField = QStringLiteral("id"));

protected:
  // The statement's values as they are sent.
  QVariantList boundValues() const;
  void doOpen() override;
  Row doInsert(const Row &buffer, const QSet<int> &modified, int &position) override;
  Row doUpdate(const Row &original, const Row &buffer, const QSet<int> &modified) override;
  void doDelete(const Row &row) override;
  Connection *writeConnection() const override { return connection_; }
  bool editable() const override { return !readOnly_ && !updateTable_.isEmpty(); }
  void masterChanged() override;

  Connection *connection_;
  QString sql_;
  QVariantList params_;
  QString updateTable_, updateKey_;
};

class ReadOnlyQuery : public Query {
  Q_OBJECT
public:
  ReadOnlyQuery(QObject *parent, Connection *connection,
                const QString &objectName = QStringLiteral("readOnlyQuery"));
};

} // namespace frame
