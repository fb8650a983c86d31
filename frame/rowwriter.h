#pragma once
// Statements that write one row of a named table for the datasets, naming the row by its key.
// Internal to the data layer.
#include <QSqlQuery>
#include <algorithm>
#include <functional>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/errors.h"

namespace frame {

// An identifier between backquotes, for table and column names of the program's own.
QString quotedIdentifier(const QString &identifier);

// Statements that write one row of a named table, naming the row by its key alone.
struct RowWriter {
  Connection *connection;
  const QVector<FieldDef> &fields;
  QString table;
  QString key;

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

  // Gives the key the row has afterwards.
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
    binds << original[k];
    connection->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                         .arg(quotedIdentifier(table), sets.join(QLatin1Char(',')), quotedIdentifier(key)),
                     binds);
    return modified.contains(k) ? buffer[k] : original[k];
  }

  void remove(const DataSet::Row &row) const {
    const int k = keyIndex();
    if (k < 0 || row.value(k).isNull())
      throw EDataSetError(QStringLiteral("Kayıt anahtarı olmadan silinemez: %1").arg(table));
    connection->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quotedIdentifier(table), quotedIdentifier(key)), {row[k]});
  }
};

} // namespace frame
