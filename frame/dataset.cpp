#include "frame/dataset.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "frame/connection.h"
#include "frame/errors.h"

namespace frame {

namespace {

constexpr int kPageSize = 100;
constexpr int kMysqlTypeDecimal = 0;
constexpr int kMysqlTypeNewDecimal = 246;

QString quoted(const QString &identifier) {
  QString s = identifier;
  s.replace(QLatin1Char('`'), QLatin1String("``"));
  return QLatin1Char('`') + s + QLatin1Char('`');
}

bool isLoaded(const DataSet::Row &r) { return !r.isEmpty(); }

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
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted(table), quoted(key)), {keyValue});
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
      cols << quoted(fields[i].name);
      marks << QStringLiteral("?");
      binds << toSqlValue(buffer[i]);
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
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
      sets << quoted(fields[i].name) + QStringLiteral(" = ?");
      binds << toSqlValue(buffer[i]);
    }
    binds << original[k];
    connection->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                         .arg(quoted(table), sets.join(QLatin1Char(',')), quoted(key)),
                     binds);
    return modified.contains(k) ? buffer[k] : original[k];
  }

  void remove(const DataSet::Row &row) const {
    const int k = keyIndex();
    if (k < 0 || row.value(k).isNull())
      throw EDataSetError(QStringLiteral("Kayıt anahtarı olmadan silinemez: %1").arg(table));
    connection->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(table), quoted(key)), {row[k]});
  }
};

} // namespace

// ---------------------------------------------------------------- Field

QString Field::name() const { return ds_->fields_.at(index_).name; }
FieldKind Field::kind() const { return ds_->fields_.at(index_).kind; }
QVariant Field::value() const { return ds_->currentValue(index_); }
bool Field::isNull() const { return value().isNull(); }

qint64 Field::asLargeInt() const {
  const QVariant v = value();
  if (v.isNull())
    return 0;
  bool ok = false;
  qint64 r = v.toLongLong(&ok);
  if (!ok) {
    const QString t = v.toString().trimmed();
    r = t.toLongLong(&ok);
    if (!ok && t.isEmpty())
      return 0;
    if (!ok)
      throw EConvertError(QStringLiteral("\"%1\" geçerli bir tam sayı değil").arg(v.toString()));
  }
  return r;
}

qint32 Field::asInteger() const { return static_cast<qint32>(asLargeInt()); }

QString Field::asString() const {
  const QVariant v = value();
  if (v.isNull())
    return {};
  if (v.metaType().id() == QMetaType::QDate)
    return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
  return v.toString();
}

Amount Field::asAmount() const {
  const QVariant v = value();
  if (v.isNull())
    return {};
  if (v.canConvert<Amount>() && v.metaType() == QMetaType::fromType<Amount>())
    return v.value<Amount>();
  const QString t = v.toString().trimmed();
  if (t.isEmpty())
    return {};
  std::optional<Amount> a = Amount::parse(t);
  if (!a)
    throw EConvertError(QStringLiteral("\"%1\" geçerli bir tutar değil").arg(t));
  return *a;
}

QDate Field::asDate() const {
  const QVariant v = value();
  if (v.isNull())
    return {};
  if (v.metaType().id() == QMetaType::QDate)
    return v.toDate();
  if (v.metaType().id() == QMetaType::QDateTime)
    return v.toDateTime().date();
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

bool Field::asBoolean() const {
  const QVariant v = value();
  return !v.isNull() && v.toBool();
}

void Field::setValue(const QVariant &v) { ds_->setFieldValue(index_, v); }
void Field::setAmount(const Amount &v) { ds_->setFieldValue(index_, v.toString(4)); }

// ---------------------------------------------------------------- DataSet

DataSet::DataSet(QObject *parent, const QString &objectName) : QObject(parent) { setObjectName(objectName); }

DataSet::~DataSet() {
  if (master_)
    master_->details_.removeAll(this);
  for (DataSet *d : std::as_const(details_))
    d->master_ = nullptr;
}

void DataSet::setState(DataSetState s) {
  if (state_ == s)
    return;
  state_ = s;
  Q_EMIT stateChanged(s);
}

int DataSet::rowCount() const { return int(rows_.size()) + (state_ == DataSetState::Insert ? 1 : 0); }

bool DataSet::bof() const { return current_ <= 0; }
bool DataSet::eof() const { return current_ < 0 || current_ >= rowCount() - 1; }

int DataSet::fieldIndex(const QString &name) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

Field DataSet::fieldByName(const QString &name) {
  const int i = fieldIndex(name);
  if (i < 0)
    throw EConvertError(QStringLiteral("%1: alan bulunamadı: %2").arg(objectName(), name));
  return Field(this, i);
}

void DataSet::open() {
  if (active())
    return;
  fields_.clear();
  rows_.clear();
  current_ = -1;
  try {
    doOpen();
  } catch (...) {
    rows_.clear();
    Q_EMIT rowsReset();
    throw;
  }
  current_ = rows_.isEmpty() ? -1 : 0;
  setState(DataSetState::Browse);
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
  if (afterScroll)
    afterScroll(*this);
}

void DataSet::close() {
  if (!active())
    return;
  buffer_.clear();
  modifiedFields_.clear();
  rows_.clear();
  current_ = -1;
  setState(DataSetState::Inactive);
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(-1);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
}

void DataSet::refresh() {
  if (!active())
    return;
  checkBrowseMode();
  QVariant key;
  const int k = fieldIndex(QStringLiteral("id"));
  if (k >= 0 && current_ >= 0)
    key = rowValue(current_, k);
  const int oldRow = current_;
  rows_.clear();
  current_ = -1;
  try {
    doOpen();
  } catch (...) {
    Q_EMIT rowsReset();
    throw;
  }
  int row = rows_.isEmpty() ? -1 : qBound(0, oldRow, int(rows_.size()) - 1);
  if (!key.isNull()) {
    for (int i = 0; i < rows_.size(); ++i)
      if (isLoaded(rows_[i]) && rows_[i].value(k) == key) {
        row = i;
        break;
      }
  }
  current_ = row;
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
}

void DataSet::moveTo(int row) {
  if (!active())
    throw EDataSetError(QStringLiteral("%1: veri kümesi kapalı").arg(objectName()));
  for (DataSet *d : std::as_const(details_))
    d->checkBrowseMode();
  checkBrowseMode();
  if (rows_.isEmpty())
    return;
  row = qBound(0, row, int(rows_.size()) - 1);
  if (row == current_)
    return;
  current_ = row;
  Q_EMIT currentChanged(current_);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
  if (afterScroll)
    afterScroll(*this);
}

void DataSet::setRecNo(int row) {
  if (row == current_ && !editing())
    return;
  if (row == current_ && state_ == DataSetState::Edit)
    return; // staying on the row being edited
  moveTo(row);
}

void DataSet::first() { moveTo(0); }
void DataSet::last() {
  checkBrowseMode();
  moveTo(int(rows_.size()) - 1);
}
void DataSet::next() {
  checkBrowseMode();
  if (current_ + 1 < rows_.size())
    moveTo(current_ + 1);
}
void DataSet::prior() {
  checkBrowseMode();
  if (current_ > 0)
    moveTo(current_ - 1);
}

void DataSet::checkBrowseMode() {
  if (!editing())
    return;
  if (modified())
    post();
  else
    cancel();
}

const DataSet::Row *DataSet::currentRow() const {
  if (current_ < 0)
    return nullptr;
  if (editing())
    return &buffer_;
  if (current_ >= rows_.size())
    return nullptr;
  return &rows_[current_];
}

void DataSet::loadCurrent() {
  if (current_ >= 0 && current_ < rows_.size() && !isLoaded(rows_[current_]))
    fetchRow(current_);
}

QVariant DataSet::currentValue(int index) const {
  if (index < 0 || index >= fields_.size())
    return {};
  if (!editing() && current_ >= 0 && current_ < rows_.size() && !isLoaded(rows_[current_]))
    const_cast<DataSet *>(this)->fetchRow(current_);
  const Row *r = currentRow();
  return r ? r->value(index) : QVariant();
}

QVariant DataSet::rowValue(int row, int col) {
  if (row < 0 || col < 0 || col >= fields_.size())
    return {};
  if (editing() && row == current_)
    return buffer_.value(col);
  if (row >= rows_.size())
    return {};
  if (!isLoaded(rows_[row]))
    fetchRow(row);
  return rows_[row].value(col);
}

void DataSet::setRowValue(int row, int col, const QVariant &v) {
  if (row != current_)
    setRecNo(row);
  setFieldValue(col, v);
}

void DataSet::setFieldValue(int index, const QVariant &v) {
  if (!active())
    throw EDataSetError(QStringLiteral("%1: veri kümesi kapalı").arg(objectName()));
  if (index < 0 || index >= fields_.size())
    throw EConvertError(QStringLiteral("%1: alan bulunamadı").arg(objectName()));
  if (!editing())
    edit();
  QVariant value = v;
  // An amount typed with a decimal comma is stored as the exact decimal it stands for;
  // text that is no amount goes on as typed, for the database to refuse.
  // A number or date cell emptied by the operator holds no value.
  const FieldKind kind = fields_[index].kind;
  if (kind != FieldKind::Text && kind != FieldKind::Other && v.metaType().id() == QMetaType::QString) {
    const QString t = v.toString().trimmed();
    if (t.isEmpty())
      value = QVariant();
    else if (kind == FieldKind::Amount)
      if (const auto a = Amount::parse(t))
        value = a->toString(4);
  }
  buffer_[index] = value;
  modifiedFields_.insert(index);
  Q_EMIT rowChanged(current_);
}

void DataSet::edit() {
  if (editing())
    return;
  if (!active())
    throw EDataSetError(QStringLiteral("%1: veri kümesi kapalı").arg(objectName()));
  if (!editable())
    throw EDataSetError(QStringLiteral("%1: salt okunur veri kümesi değiştirilemez").arg(objectName()));
  if (rows_.isEmpty() || current_ < 0) {
    insert();
    return;
  }
  loadCurrent();
  buffer_ = rows_[current_];
  modifiedFields_.clear();
  setState(DataSetState::Edit);
  Q_EMIT rowChanged(current_);
}

QVariant DataSet::masterValue() const {
  if (!master_ || !master_->active() || master_->current_ < 0 || master_->isEmpty())
    return {};
  const int mi = master_->fieldIndex(masterField_);
  if (mi < 0)
    return {};
  return master_->rowValue(master_->current_, mi);
}

void DataSet::insert() {
  if (!active())
    throw EDataSetError(QStringLiteral("%1: veri kümesi kapalı").arg(objectName()));
  if (!editable())
    throw EDataSetError(QStringLiteral("%1: salt okunur veri kümesi değiştirilemez").arg(objectName()));
  checkBrowseMode();
  insertReturnRow_ = current_;
  buffer_ = Row(fields_.size());
  modifiedFields_.clear();
  QSet<int> preset;
  if (master_) {
    const QVariant mv = masterValue();
    const int di = fieldIndex(detailField_);
    if (di >= 0 && !mv.isNull()) {
      buffer_[di] = mv;
      preset.insert(di);
    }
  }
  current_ = int(rows_.size());
  setState(DataSetState::Insert);
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  if (afterInsert)
    afterInsert(*this);
  // Values set for a new row before the operator types (the master's key, a handler's
  // defaults) are written with it, but do not count as a change of the operator's.
  preset.unite(modifiedFields_);
  modifiedFields_.clear();
  presetFields_ = preset;
}

void DataSet::post() {
  if (!editing())
    return;
  if (beforePost)
    beforePost(*this);
  if (state_ == DataSetState::Insert) {
    QSet<int> cols = modifiedFields_;
    cols.unite(presetFields_);
    int position = int(rows_.size());
    Row stored = doInsert(buffer_, cols, position);
    position = qBound(0, position, int(rows_.size()));
    rows_.insert(position, stored);
    current_ = position;
    buffer_.clear();
    modifiedFields_.clear();
    presetFields_.clear();
    setState(DataSetState::Browse);
    Q_EMIT rowsReset();
    Q_EMIT currentChanged(current_);
    for (DataSet *d : std::as_const(details_))
      d->masterChanged();
  } else {
    Row stored = doUpdate(rows_[current_], buffer_, modifiedFields_);
    rows_[current_] = stored;
    buffer_.clear();
    modifiedFields_.clear();
    setState(DataSetState::Browse);
    Q_EMIT rowChanged(current_);
  }
  if (afterPost)
    afterPost(*this);
}

void DataSet::cancel() {
  if (state_ == DataSetState::Insert) {
    buffer_.clear();
    modifiedFields_.clear();
    presetFields_.clear();
    current_ = rows_.isEmpty() ? -1 : qBound(0, insertReturnRow_, int(rows_.size()) - 1);
    setState(DataSetState::Browse);
    Q_EMIT rowsReset();
    Q_EMIT currentChanged(current_);
  } else if (state_ == DataSetState::Edit) {
    buffer_.clear();
    modifiedFields_.clear();
    setState(DataSetState::Browse);
    Q_EMIT rowChanged(current_);
  }
}

void DataSet::remove() {
  if (!active())
    throw EDataSetError(QStringLiteral("%1: veri kümesi kapalı").arg(objectName()));
  if (state_ == DataSetState::Insert) {
    cancel();
    return;
  }
  if (!editable())
    throw EDataSetError(QStringLiteral("%1: salt okunur veri kümesi değiştirilemez").arg(objectName()));
  if (rows_.isEmpty() || current_ < 0)
    throw EDataSetError(QStringLiteral("%1: boş veri kümesinde silinecek kayıt yok").arg(objectName()));
  if (state_ == DataSetState::Edit)
    cancel();
  if (beforeDelete)
    beforeDelete(*this);
  loadCurrent();
  doDelete(rows_[current_]);
  rows_.removeAt(current_);
  if (current_ >= rows_.size())
    current_ = int(rows_.size()) - 1;
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
  if (afterScroll)
    afterScroll(*this);
}

void DataSet::setMasterSource(DataSet *master, const QString &masterField, const QString &detailField) {
  if (master_)
    master_->details_.removeAll(this);
  master_ = master;
  masterField_ = masterField;
  detailField_ = detailField;
  if (master_)
    master_->details_.append(this);
}

void DataSet::masterChanged() {
  if (!active())
    return;
  // A row in editing was posted (or dropped) before the master moved.
  buffer_.clear();
  modifiedFields_.clear();
  presetFields_.clear();
  rows_.clear();
  current_ = -1;
  setState(DataSetState::Browse);
  try {
    doOpen();
  } catch (...) {
    Q_EMIT rowsReset();
    throw;
  }
  current_ = rows_.isEmpty() ? -1 : 0;
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
  if (afterScroll)
    afterScroll(*this);
}

DataSet::Row DataSet::doInsert(const Row &buffer, const QSet<int> &, int &position) {
  position = int(rows_.size());
  return buffer;
}

DataSet::Row DataSet::doUpdate(const Row &, const Row &buffer, const QSet<int> &) { return buffer; }

void DataSet::doDelete(const Row &) {}

void DataSet::setFieldsFromRecord(const QSqlRecord &rec) {
  fields_.clear();
  for (int i = 0; i < rec.count(); ++i) {
    const QSqlField f = rec.field(i);
    FieldDef d;
    d.name = f.name();
    switch (f.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
      d.kind = FieldKind::Integer;
      break;
    case QMetaType::Double:
    case QMetaType::Float:
      d.kind = (f.typeID() == kMysqlTypeNewDecimal || f.typeID() == kMysqlTypeDecimal) ? FieldKind::Amount
                                                                                         : FieldKind::Float;
      break;
    case QMetaType::QDate:
      d.kind = FieldKind::Date;
      break;
    case QMetaType::QDateTime:
      d.kind = FieldKind::DateTime;
      break;
    case QMetaType::QTime:
      d.kind = FieldKind::Time;
      break;
    case QMetaType::QString:
      d.kind = FieldKind::Text;
      break;
    default:
      d.kind = FieldKind::Other;
      break;
    }
    fields_.append(d);
  }
}

DataSet::Row DataSet::rowFromQuery(const QSqlQuery &q) const {
  Row r(fields_.size());
  for (int i = 0; i < fields_.size(); ++i)
    r[i] = q.value(i);
  return r;
}

// ---------------------------------------------------------------- Table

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
    conditions << QStringLiteral("%1 = ?").arg(quoted(detailFieldName()));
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
      connection_->scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(quoted(tableName_), where), binds)
          .toLongLong();
  QSqlQuery q = connection_->exec(QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 LIMIT %4")
                                      .arg(quoted(tableName_), where, quoted(keyField_))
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
    where += QStringLiteral("%1 > ?").arg(quoted(keyField_));
    sql = QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 LIMIT %4")
              .arg(quoted(tableName_), where, quoted(keyField_))
              .arg(kPageSize);
  } else if (start > rows_.size() / 2) {
    // In the second half a page is found faster from the end, in reverse key order.
    const int count = qMin(kPageSize, int(rows_.size()) - start);
    sql = QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 DESC LIMIT %4 OFFSET %5")
              .arg(quoted(tableName_), where, quoted(keyField_))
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
              .arg(quoted(tableName_), where, quoted(keyField_))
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
      where += QStringLiteral("%1 < ?").arg(quoted(keyField_));
      binds << key;
      position = int(connection_->scalar(QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(quoted(tableName_), where),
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

// ---------------------------------------------------------------- Query

Query::Query(QObject *parent, Connection *connection, const QString &objectName)
    : DataSet(parent, objectName), connection_(connection) {}

void Query::setSql(const QString &sql) {
  sql_ = sql;
  params_.clear();
}

void Query::setUpdateTable(const QString &table, const QString &keyField) {
  updateTable_ = table;
  updateKey_ = keyField;
}

void Query::doOpen() {
  QVariantList binds;
  for (const QVariant &v : std::as_const(params_))
    binds << toSqlValue(v);
  QSqlQuery q = connection_->exec(sql_, binds);
  setFieldsFromRecord(q.record());
  while (q.next())
    rows_.append(rowFromQuery(q));
}

void Query::masterChanged() {
  // A detail statement takes the master's value for its first placeholder.
  if (params_.isEmpty())
    params_.append(QVariant());
  params_[0] = masterValue();
  DataSet::masterChanged();
}

int Query::execSql() {
  QVariantList binds;
  for (const QVariant &v : std::as_const(params_))
    binds << toSqlValue(v);
  return connection_->execute(sql_, binds);
}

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
  if (modified.isEmpty())
    return original;
  RowWriter w{connection_, fields_, updateTable_, updateKey_};
  w.update(original, buffer, modified);
  return buffer;
}

void Query::doDelete(const Row &row) {
  RowWriter w{connection_, fields_, updateTable_, updateKey_};
  w.remove(row);
}

ReadOnlyQuery::ReadOnlyQuery(QObject *parent, Connection *connection, const QString &objectName)
    : Query(parent, connection, objectName) {
  readOnly_ = true;
}

// ---------------------------------------------------------------- MemDataSet

MemDataSet::MemDataSet(QObject *parent, const QString &objectName) : DataSet(parent, objectName) {}

void MemDataSet::addField(const QString &name, FieldKind kind, int length) {
  declared_.append(FieldDef{name, kind, length});
}

void MemDataSet::doOpen() { fields_ = declared_; }

void MemDataSet::refresh() {
  if (!active())
    return;
  checkBrowseMode();
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
}

// ---------------------------------------------------------------- values

QVariant toSqlValue(const QVariant &v) {
  if (v.metaType() == QMetaType::fromType<Amount>())
    return v.value<Amount>().toString(4);
  return v;
}

} // namespace frame
