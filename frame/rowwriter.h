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

// Statements that write one row of a named table, naming the row by its key.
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

  // Gives the key the row has afterwards. The row is named by its key and by the values it
  // had when it was read in each column this change writes: a row another operator deleted,
  // or changed in one of those columns meanwhile, is not written, and the operator is told.
  QVariant update(const DataSet::Row &original, const DataSet::Row &buffer, const QSet<int> &modified) const {
    const int k = keyIndex();
    if (k < 0 || original.value(k).isNull())
      throw EDataSetError(QStringLiteral("Kayıt anahtarı olmadan güncellenemez: %1").arg(table));
    QStringList sets, unchanged;
    QVariantList binds, oldValues;
    QList<int> order(modified.begin(), modified.end());
    std::sort(order.begin(), order.end());
    for (int i : order) {
      sets << quotedIdentifier(fields[i].name) + QStringLiteral(" = ?");
      binds << toSqlValue(buffer[i]);
      unchanged << sameValueCondition(fields[i]);
      oldValues << comparableValue(fields[i], original.value(i));
    }
    binds << original[k];
    binds << oldValues;
    // The session counts matched rows (CLIENT_FOUND_ROWS): a row written with the values it
    // already held still counts.
    const int matched = connection->execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND %4")
                                                .arg(quotedIdentifier(table), sets.join(QLatin1Char(',')),
                                                     quotedIdentifier(key), unchanged.join(QStringLiteral(" AND "))),
                                            binds);
    if (matched == 0)
      throw EDataSetError(exists(original[k])
                              ? QStringLiteral("Kayıt, siz düzenlerken başka bir kullanıcı tarafından değiştirilmiş; "
                                               "değişikliğiniz yazılmadı. Diğer değişikliği görmek için düzenlemeyi "
                                               "iptal edip kayıtları yenileyin.")
                              : QStringLiteral("Kayıt, siz düzenlerken başka bir kullanıcı tarafından silinmiş; "
                                               "değişikliğiniz yazılmadı."));
    return modified.contains(k) ? buffer[k] : original[k];
  }

  void remove(const DataSet::Row &row) const {
    const int k = keyIndex();
    if (k < 0 || row.value(k).isNull())
      throw EDataSetError(QStringLiteral("Kayıt anahtarı olmadan silinemez: %1").arg(table));
    const int deleted = connection->execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quotedIdentifier(table), quotedIdentifier(key)), {row[k]});
    if (deleted == 0)
      throw EDataSetError(QStringLiteral("Kayıt başka bir kullanıcı tarafından zaten silinmiş."));
  }

private:
  bool exists(const QVariant &keyValue) const {
    return !connection
                ->scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(quotedIdentifier(table), quotedIdentifier(key)),
                         {keyValue})
                .isNull();
  }

  // "column holds the value it had", NULL-safe and exact: texts byte for byte, trailing
  // blanks included (the Turkish collation takes "ali" and "ALI" for one, and it and
  // utf8mb4_bin pad with blanks, so that "Ali" and "Ali " are one too), numbers as decimals
  // rather than doubles.
  static QString sameValueCondition(const FieldDef &f) {
    const QString column = quotedIdentifier(f.name);
    switch (f.kind) {
    case FieldKind::Text:
      return column + QStringLiteral(" <=> (? COLLATE utf8mb4_nopad_bin)");
    case FieldKind::Integer:
    case FieldKind::Amount:
      return column + QStringLiteral(" <=> CAST(? AS DECIMAL(65,30))");
    default:
      return column + QStringLiteral(" <=> ?");
    }
  }

  // A value read from the row, as it is bound for that comparison (a date and time as text:
  // the driver's time-zone handling of bound date-times is not to be relied on).
  static QVariant comparableValue(const FieldDef &f, const QVariant &v) {
    if (v.isNull())
      return v;
    if (f.kind == FieldKind::DateTime && v.metaType().id() == QMetaType::QDateTime)
      return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (v.metaType().id() == QMetaType::Bool)
      return int(v.toBool());
    return toSqlValue(v);
  }
};

} // namespace frame
