// Finding a row of a table in the database, for the grid's find dialog.
#include <QSqlQuery>

#include "frame/connection.h"
#include "frame/regional.h"
#include "frame/rowwriter.h"
#include "frame/table.h"

namespace frame {

namespace {

// `text` as a LIKE pattern (escape character "!") for a cell that contains it.
QString containsPattern(QString text) {
  text.replace(QLatin1Char('!'), QStringLiteral("!!"));
  text.replace(QLatin1Char('%'), QStringLiteral("!%"));
  text.replace(QLatin1Char('_'), QStringLiteral("!_"));
  return QLatin1Char('%') + text + QLatin1Char('%');
}

} // namespace

int Table::findRow(const QStringList &fieldNames, const QString &text, bool wholeCell, int afterRow) {
  const int k = fieldIndex(keyField_);
  if (k < 0 || text.isEmpty() || !active())
    return -1;
  // One condition a column, on the column's text as the grid shows it.
  QStringList alternatives;
  QVariantList matchBinds;
  for (const QString &name : fieldNames) {
    const int i = fieldIndex(name);
    if (i < 0)
      continue;
    const QString column = quotedIdentifier(fields_[i].name);
    const FieldKind kind = fields_[i].kind;
    QString shown = column;
    QString typed = text;
    if (kind == FieldKind::Date)
      shown = QStringLiteral("DATE_FORMAT(") + column + QStringLiteral(", '%d.%m.%Y')");
    else if (kind == FieldKind::DateTime)
      shown = QStringLiteral("DATE_FORMAT(") + column + QStringLiteral(", '%d.%m.%Y %H:%i:%s')");
    else if (kind != FieldKind::Text)
      shown = QStringLiteral("CAST(") + column + QStringLiteral(" AS CHAR)");
    if (kind == FieldKind::Amount || kind == FieldKind::Float) {
      // An amount typed as the grid shows it ("1.234,5") is looked for in the column's own
      // text ("1234.5000"): without group separators, with a decimal point.
      const QLocale regional = regionalLocale();
      typed.remove(regional.groupSeparator());
      typed.replace(regional.decimalPoint(), QStringLiteral("."));
      typed.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (!wholeCell) {
      alternatives << shown + QStringLiteral(" LIKE ? ESCAPE '!'");
      matchBinds << containsPattern(typed);
    } else if (kind == FieldKind::Amount || kind == FieldKind::Float) {
      const auto a = Amount::parse(typed);
      if (!a)
        continue;
      alternatives << column + QStringLiteral(" = ?");
      matchBinds << a->toString(4);
    } else {
      alternatives << shown + QStringLiteral(" = ?");
      matchBinds << typed;
    }
  }
  if (alternatives.isEmpty())
    return -1;
  const QString key = quotedIdentifier(keyField_);
  QVariantList binds;
  const QString where = whereClause(binds); // the master link and the filter
  const QString and_ = where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
  QString sql = QStringLiteral("SELECT ") + key + QStringLiteral(" FROM ") + quotedIdentifier(tableName_) + where +
                and_ + QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
  QVariantList findBinds = binds + matchBinds;
  if (afterRow >= 0 && afterRow < storedCount()) {
    const QVariant after = rowValue(afterRow, k);
    if (!after.isNull()) {
      sql += QStringLiteral(" AND ") + key + QStringLiteral(" > ?");
      findBinds << after;
    }
  }
  sql += QStringLiteral(" ORDER BY ") + key + QStringLiteral(" LIMIT 1");
  const QVariant found = connection_->scalar(sql, findBinds);
  if (found.isNull())
    return -1;
  // Its place among the rows, found by its key as any jump is: no count of the rows before it.
  return locateKey(k, found, -1);
}

} // namespace frame
