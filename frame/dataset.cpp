/*
 * Holds the rows of a query in memory, with field definitions, a current row and an edit buffer,
 * in one of the states Inactive, Browse, Edit or Insert. Field is a handle by column index that
 * reads the current row's value through the dataset and converts it. setFieldValue puts values
 * into buffer_ and starts editing when needed. post() then checks integer ranges, text lengths and
 * unreadable text, calls the handlers, and writes through the virtual doInsert, doUpdate or
 * doDelete, taking the returned row into the stored rows. Details linked by setMasterSource are
 * read again whenever their master opens, closes, moves, deletes or posts a new row.
 */
#include "frame/dataset.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>
#include <optional>

#include "frame/characters.h"
#include "frame/connection.h"
#include "frame/errors.h"
#include "frame/stalerow.h"

namespace frame {

namespace {

// MySQL column type codes, compared with QSqlField::typeID(), which tell integer widths and exact
// decimals apart where the Qt metatype alone does not.
constexpr int kMysqlTypeDecimal = 0;
constexpr int kMysqlTypeTiny = 1;
constexpr int kMysqlTypeShort = 2;
constexpr int kMysqlTypeLong = 3;
constexpr int kMysqlTypeInt24 = 9;
constexpr int kMysqlTypeNewDecimal = 246;

// The bits of a whole-number column by its MySQL type; 64 where the type is another.
int integerBitsOf(int mysqlType) {
  // A BIGINT or an unlisted code gets 64 bits, so its range is the full 64-bit range.
  switch (mysqlType) {
  case kMysqlTypeTiny:
    return 8;
  case kMysqlTypeShort:
    return 16;
  case kMysqlTypeInt24:
    return 24;
  case kMysqlTypeLong:
    return 32;
  default:
    return 64;
  }
}

// The largest value of a whole-number column; a signed one goes down to -largest - 1.
quint64 largestOf(const FieldDef &f) {
  // A signed 8-bit column has 7 value bits, so largest = 127 and the range is -128..127. An
  // unsigned 32-bit column gives 4294967295. At 64 bits the maximum is taken directly, because
  // shifting by 64 is undefined.
  const int valueBits = f.isUnsigned ? f.integerBits : f.integerBits - 1;
  return valueBits >= 64 ? std::numeric_limits<quint64>::max() : (quint64(1) << valueBits) - 1;
}

QString integerRangeText(const FieldDef &f) {
  const quint64 largest = largestOf(f);
  if (f.isUnsigned)
    return QStringLiteral("0 ile %1 arası").arg(largest);
  // For signed 64 bits, largest is 2^63-1, which fits qint64, so the low end -2^63 is computed
  // without overflow.
  return QStringLiteral("%1 ile %2 arası").arg(-qint64(largest) - 1).arg(largest);
}

// A whole number as it may be typed: an optional sign and digits, blanks around them.
bool isWholeNumberText(const QString &text) {
  // The anchors apply to the whole trimmed text, so "+12" and " -3 " match, while "5.5", "1e3" and
  // "" do not.
  static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
  return wholeNumber.match(text.trimmed()).hasMatch();
}

// A whole-number, amount or date field left holding text it cannot read (an operator's
// half-typed or mistyped value: "5.5" or "1e3" in a whole-number field) is refused before any
// handler or the database sees the row; the server would round or read it silently.
void refuseUnreadable(const QVector<FieldDef> &fields, const DataSet::Row &buffer, const QSet<int> &modified) {
  // Only fields changed by the operator are checked, and only while they still hold text.
  // setFieldValue has already turned readable text into numbers, so only unreadable text reaches
  // this point. An empty integer text passes.
  for (int i : modified) {
    const QVariant &v = buffer.at(i);
    if (v.metaType().id() != QMetaType::QString)
      continue;
    const QString t = v.toString().trimmed();
    if (fields[i].kind == FieldKind::Integer && !t.isEmpty() && !isWholeNumberText(t))
      throw EConvertError(notAWholeNumberMessage(t));
    if (fields[i].kind == FieldKind::Amount && !Amount::parse(t))
      throw EConvertError(QStringLiteral("\"%1\" geçerli bir tutar değil").arg(t));
    // Only the first ten characters are read, so a text starting with an ISO date passes on its
    // date part.
    if (fields[i].kind == FieldKind::Date && !QDate::fromString(t.left(10), Qt::ISODate).isValid())
      throw EConvertError(QStringLiteral("\"%1\" geçerli bir tarih değil").arg(t));
  }
}

} // namespace

// ---------------------------------------------------------------- Field

QString Field::name() const { return ds_->fields_.at(index_).name; }
FieldKind Field::kind() const { return ds_->fields_.at(index_).kind; }
QVariant Field::value() const { return ds_->currentValue(index_); }
bool Field::isNull() const { return value().isNull(); }

// Conversion by QVariant comes first, and trimmed text is tried only after that fails. " 42 "
// gives 42, empty text or NULL gives 0, and any other unreadable text throws.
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
      throw EConvertError(notAWholeNumberMessage(v.toString()));
  }
  return r;
}

qint32 Field::asInteger() const {
  const qint64 v = asLargeInt();
  // 3000000000 fits qint64 but not qint32, so it throws the out-of-range message naming the field.
  if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
    throw EConvertError(outOfRangeMessage(name()));
  return static_cast<qint32>(v);
}

// NULL and bool values fit. Text that is not a whole number returns true here and is left for
// refuseUnreadable to refuse. A value past 64 bits fails toULongLong/toLongLong, so ok is false
// and the value does not fit.
bool fitsIntegerColumn(const FieldDef &f, const QVariant &v) {
  if (v.isNull() || v.metaType().id() == QMetaType::Bool)
    return true;
  QString t = v.toString().trimmed();
  if (!isWholeNumberText(t))
    return true;
  if (t.startsWith(QLatin1Char('+')))
    t.remove(0, 1);
  bool ok = false;
  const quint64 largest = largestOf(f);
  if (f.isUnsigned) {
    // In an unsigned column only "-0" is accepted among negatives. "256" against an unsigned 8-bit
    // column fails 256 <= 255.
    if (t.startsWith(QLatin1Char('-')))
      return t.mid(1).toULongLong(&ok) == 0 && ok;
    return t.toULongLong(&ok) <= largest && ok;
  }
  const qint64 n = t.toLongLong(&ok);
  return ok && n >= -qint64(largest) - 1 && n <= qint64(largest);
}

QString Field::asString() const {
  const QVariant v = value();
  if (v.isNull())
    return {};
  // Dates are given as yyyy-MM-dd, the form asDate reads back from text.
  if (v.metaType().id() == QMetaType::QDate)
    return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
  return v.toString();
}

Amount Field::asAmount() const {
  const QVariant v = value();
  if (v.isNull())
    return {};
  // An Amount held as such is returned directly; anything else is parsed from its trimmed text,
  // and empty text gives a default Amount.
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
  // Unreadable text gives an invalid QDate rather than an exception.
  return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

bool Field::asBoolean() const {
  const QVariant v = value();
  return !v.isNull() && v.toBool();
}

void Field::setValue(const QVariant &v) { ds_->setFieldValue(index_, v); }
// Stored as text with four decimals, the same form setFieldValue gives a parsed amount.
void Field::setAmount(const Amount &v) { ds_->setFieldValue(index_, v.toString(4)); }

// ---------------------------------------------------------------- DataSet

DataSet::DataSet(QObject *parent, const QString &objectName) : QObject(parent) { setObjectName(objectName); }

// Both links are cut, so neither the master nor the details keep a pointer to this object.
DataSet::~DataSet() {
  if (master_)
    master_->details_.removeAll(this);
  for (DataSet *d : std::as_const(details_))
    d->master_ = nullptr;
}

// stateChanged is emitted only on a real change.
void DataSet::setState(DataSetState s) {
  if (state_ == s)
    return;
  state_ = s;
  Q_EMIT stateChanged(s);
}

// A row being inserted counts as one extra row at index storedCount().
int DataSet::rowCount() const { return storedCount() + (state_ == DataSetState::Insert ? 1 : 0); }

bool DataSet::bof() const { return current_ <= 0; }
// eof() is true with no current row, and on the last row: with 3 rows, row 2 is eof. During an
// insert, current_ is the last row.
bool DataSet::eof() const { return current_ < 0 || current_ >= rowCount() - 1; }

// Names compare without case; with duplicate names the first one wins.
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

const DataSet::Row *DataSet::storedRow(int row) {
  return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr;
}

// A linear scan using QVariant equality. When the key is gone, the old position is returned so
// refresh stays near where it was.
int DataSet::locateKey(int keyColumn, const QVariant &key, int oldRow) {
  for (int i = 0; i < storedCount(); ++i)
    if (const Row *r = storedRow(i); r && r->value(keyColumn) == key)
      return i;
  return oldRow;
}

void DataSet::open() {
  if (active())
    return;
  fields_.clear();
  clearStoredRows();
  current_ = -1;
  try {
    // If doOpen throws, the rows are cleared and views are told, but the state stays Inactive
    // because setState is never reached.
    doOpen();
  } catch (...) {
    clearStoredRows();
    Q_EMIT rowsReset();
    throw;
  }
  current_ = storedCount() == 0 ? -1 : 0;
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
  // Unsaved edits are discarded, not posted.
  buffer_.clear();
  modifiedFields_.clear();
  clearStoredRows();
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
  // An edit is posted or dropped first, so a failing post stops the refresh before anything is
  // cleared.
  checkBrowseMode();
  QVariant key;
  const int k = fieldIndex(QStringLiteral("id"));
  if (k >= 0 && current_ >= 0)
    key = rowValue(current_, k);
  const int oldRow = current_;
  clearStoredRows();
  current_ = -1;
  try {
    doOpen();
  } catch (...) {
    Q_EMIT rowsReset();
    throw;
  }
  int row = oldRow;
  if (!key.isNull() && storedCount() > 0)
    row = locateKey(k, key, oldRow);
  current_ = storedCount() == 0 ? -1 : qBound(0, row, storedCount() - 1);
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
}

void DataSet::moveTo(int row) {
  if (!active())
    throw EDataSetError(QStringLiteral("%1: veri kümesi kapalı").arg(objectName()));
  // Details leave editing before the master moves, because masterChanged discards their buffers.
  for (DataSet *d : std::as_const(details_))
    d->checkBrowseMode();
  checkBrowseMode();
  if (storedCount() == 0)
    return;
  row = qBound(0, row, storedCount() - 1);
  if (row == current_)
    return;
  // Reading the row may refine the number of rows of a table read on demand, and move the
  // rows it holds (the current one among them) to where they now turn out to stand.
  const int before = current_;
  storedRow(row);
  // If reading moved the current row from 10 to 12, a target of 20 is shifted to 22.
  if (before >= 0 && current_ != before)
    row += current_ - before;
  row = qBound(0, row, storedCount() - 1);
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
  // On the same row, moveTo is reached only in Insert state, where it posts or drops the new row.
  if (row == current_ && !editing())
    return;
  if (row == current_ && state_ == DataSetState::Edit)
    return; // staying on the row being edited
  moveTo(row);
}

void DataSet::first() { moveTo(0); }
void DataSet::last() {
  // The edit is settled before storedCount() is read, so a posted insert is counted as the last
  // row.
  checkBrowseMode();
  moveTo(storedCount() - 1);
}
void DataSet::next() {
  // After a dropped insert, current_ has returned to the row before the insert, so the next row is
  // taken from there.
  checkBrowseMode();
  if (current_ + 1 < storedCount())
    moveTo(current_ + 1);
}
void DataSet::prior() {
  checkBrowseMode();
  if (current_ > 0)
    moveTo(current_ - 1);
}

void DataSet::checkBrowseMode() {
  // A changed row is posted, which may throw and leave editing in place; an unchanged one is
  // dropped.
  if (!editing())
    return;
  if (modified())
    post();
  else
    dropEdit();
}

const DataSet::Row *DataSet::currentRow() const {
  if (current_ < 0)
    return nullptr;
  // While editing, reads see the unsaved buffer. storedRow is non-const because reading a row may
  // change the stored rows, hence the const_cast.
  if (editing())
    return &buffer_;
  return const_cast<DataSet *>(this)->storedRow(current_);
}

QVariant DataSet::currentValue(int index) const {
  if (index < 0 || index >= fields_.size())
    return {};
  const Row *r = currentRow();
  return r ? r->value(index) : QVariant();
}

QVariant DataSet::rowValue(int row, int col) {
  if (row < 0 || col < 0 || col >= fields_.size())
    return {};
  // The current row being edited is read from the buffer, so exports and views show unsaved
  // values.
  if (editing() && row == current_)
    return buffer_.value(col);
  const Row *r = storedRow(row);
  return r ? r->value(col) : QVariant();
}

void DataSet::setRowValue(int row, int col, const QVariant &v) {
  // Moving to another row posts or drops the current edit first.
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
  // An amount typed with a decimal comma is stored as the exact decimal it stands for, a whole
  // number typed as text as that number; text that is neither stays as typed, and the post
  // refuses it.
  // A number or date cell emptied by the operator holds no value.
  const FieldKind kind = fields_[index].kind;
  // Only text typed into non-text fields is converted; values given as numbers, dates or amounts
  // are stored as they are.
  if (kind != FieldKind::Text && kind != FieldKind::Other && v.metaType().id() == QMetaType::QString) {
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) {
      value = QVariant();
    } else if (kind == FieldKind::Amount) {
      if (const auto a = Amount::parse(t))
        value = a->toString(4);
    } else if (kind == FieldKind::Integer && isWholeNumberText(t)) {
      // Bound as the number it is; one past 64 bits stays text, for the range check to refuse.
      bool ok = false;
      // "  +17 " becomes the number 17. "99999999999999999999" fails toLongLong and stays text,
      // which the range check later refuses.
      const qlonglong n = (t.startsWith(QLatin1Char('+')) ? t.mid(1) : t).toLongLong(&ok);
      value = ok ? QVariant(n) : QVariant(t);
    }
  }
  buffer_[index] = value;
  // Marks the field as the operator's change, which decides what post() checks and doUpdate
  // writes.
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
  const Row *r = current_ >= 0 ? storedRow(current_) : nullptr;
  // With no stored current row, for example in an empty dataset, editing becomes an insert.
  if (!r) {
    insert();
    return;
  }
  buffer_ = *r;
  modifiedFields_.clear();
  setState(DataSetState::Edit);
  Q_EMIT rowChanged(current_);
}

QVariant DataSet::masterValue() const {
  // NULL when there is no usable master row, so insert() leaves the detail key empty.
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
  // Kept so that a dropped insert returns to the row that was current before.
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
  // The new row sits one past the stored rows, so rowCount() grows by one.
  current_ = storedCount();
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

void DataSet::setFieldCaption(const QString &name, const QString &caption) {
  // Keys are lowercased, so captions match any case of the name. An empty caption removes the
  // entry, and fieldCaption then falls back to the name itself.
  if (caption.isEmpty())
    captions_.remove(name.toLower());
  else
    captions_.insert(name.toLower(), caption);
}

QString DataSet::fieldCaption(const QString &name) const { return captions_.value(name.toLower(), name); }

void DataSet::checkIntegerRanges() const {
  for (int i = 0; i < fields_.size(); ++i) {
    const FieldDef &f = fields_[i];
    // Values read unchanged from the store are not checked; only changed or preset integers are.
    if (f.kind == FieldKind::Integer && (modifiedFields_.contains(i) || presetFields_.contains(i)) &&
        !fitsIntegerColumn(f, buffer_.value(i)))
      throw EConvertError(QStringLiteral("%1 (%2)").arg(outOfRangeMessage(fieldCaption(f.name)), integerRangeText(f)));
  }
}

void DataSet::checkTextLengths() const {
  for (int i = 0; i < fields_.size(); ++i) {
    const FieldDef &f = fields_[i];
    const QVariant &v = buffer_.value(i);
    // A limit of zero or less means no limit of that kind. Both limits are checked, so "ğ" counts
    // as 1 character but 2 bytes.
    if (f.kind != FieldKind::Text || (f.columnCharacters <= 0 && f.columnBytes <= 0) ||
        v.metaType().id() != QMetaType::QString || !(modifiedFields_.contains(i) || presetFields_.contains(i)))
      continue;
    const QString text = v.toString();
    if (const int n = characterCount(text); f.columnCharacters > 0 && n > f.columnCharacters)
      throw EConvertError(QStringLiteral("'%1' alanı en çok %2 karakter alabilir; girilen metin %3 karakter.")
                              .arg(fieldCaption(f.name))
                              .arg(f.columnCharacters)
                              .arg(n));
    if (const qsizetype n = text.toUtf8().size(); f.columnBytes > 0 && n > f.columnBytes)
      throw EConvertError(QStringLiteral("'%1' alanı en çok %2 bayt alabilir; girilen metin %3 bayt.")
                              .arg(fieldCaption(f.name))
                              .arg(f.columnBytes)
                              .arg(n));
  }
}

void DataSet::post() {
  if (!editing())
    return;
  // A whole number that does not fit its column, or a text longer than its column, is refused
  // before anything is written; the row stays in editing.
  checkIntegerRanges();
  checkTextLengths();
  refuseUnreadable(fields_, buffer_, modifiedFields_);
  if (beforePost)
    beforePost(*this);
  try {
    writePostedRow();
  } catch (const EWriteConflict &) {
    // Another session wrote the row at the same moment (a deadlock, or a cluster's failed
    // certification): the server took back this write, which is refused as an edit of a row
    // changed meanwhile. Cancel reads the row as the other operator left it.
    if (state_ != DataSetState::Edit)
      throw;
    refreshOnCancel_ = true;
    throw EStaleRow(changedWhileEditedMessage());
  }
  if (afterPost)
    afterPost(*this);
}

void DataSet::writePostedRow() {
  // The checks of beforeWrite and the row's statement in one transaction, committed before the
  // row is taken into the rows shown.
  std::optional<Transaction> transaction;
  if (beforeWrite) {
    // A transaction is opened only for beforeWrite and only when none is running; otherwise the
    // write joins the caller's transaction.
    if (Connection *c = writeConnection(); c && !c->inTransaction())
      transaction.emplace(*c);
    beforeWrite(*this);
  }
  // The commit comes after the row statement succeeds and before the stored rows change, so a
  // failed commit leaves them as they were.
  const auto written = [&transaction] {
    if (transaction)
      transaction->commit();
  };
  if (state_ == DataSetState::Insert) {
    // The insert writes both the operator's and the preset columns, so the master's key is saved
    // too.
    QSet<int> cols = modifiedFields_;
    cols.unite(presetFields_);
    int position = storedCount();
    Row stored = insertRow(cols, position);
    written();
    // doInsert chooses the position; it is clamped so that an out-of-range value still inserts at
    // an end.
    position = qBound(0, position, storedCount());
    insertStoredRow(position, stored);
    current_ = qBound(0, position, storedCount() - 1);
    buffer_.clear();
    modifiedFields_.clear();
    presetFields_.clear();
    setState(DataSetState::Browse);
    Q_EMIT rowsReset();
    Q_EMIT currentChanged(current_);
    // Details are read again for the new master row.
    for (DataSet *d : std::as_const(details_))
      d->masterChanged();
  } else {
    const Row *original = storedRow(current_);
    // The stored row from before editing is passed, so doUpdate can see both old and new values;
    // the buffer stands in when no stored row exists.
    Row stored = updateRow(original ? *original : buffer_);
    written();
    replaceStoredRow(current_, stored);
    buffer_.clear();
    modifiedFields_.clear();
    setState(DataSetState::Browse);
    Q_EMIT rowChanged(current_);
  }
}

DataSet::Row DataSet::insertRow(const QSet<int> &columns, int &position) {
  try {
    return doInsert(buffer_, columns, position);
  } catch (const EStaleRow &) {
    // Marks cancel to reread the rows, since the stored copy no longer matches the database.
    refreshOnCancel_ = true;
    throw;
  }
}

DataSet::Row DataSet::updateRow(const Row &original) {
  try {
    return doUpdate(original, buffer_, modifiedFields_);
  } catch (const EStaleRow &) {
    refreshOnCancel_ = true;
    throw;
  }
}

void DataSet::cancel() {
  // Captured before dropEdit, which clears the flag.
  const bool reread = refreshOnCancel_ && editing();
  dropEdit();
  if (reread)
    refresh();
}

void DataSet::dropEdit() {
  refreshOnCancel_ = false;
  if (state_ == DataSetState::Insert) {
    buffer_.clear();
    modifiedFields_.clear();
    presetFields_.clear();
    // Returns to the row before the insert, clamped; an empty set gives -1.
    current_ = storedCount() == 0 ? -1 : qBound(0, insertReturnRow_, storedCount() - 1);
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
    // Removing a row not yet inserted only discards it, and no handler runs.
    dropEdit();
    return;
  }
  if (!editable())
    throw EDataSetError(QStringLiteral("%1: salt okunur veri kümesi değiştirilemez").arg(objectName()));
  if (storedCount() == 0 || current_ < 0)
    throw EDataSetError(QStringLiteral("%1: boş veri kümesinde silinecek kayıt yok").arg(objectName()));
  // Unsaved changes are dropped, not posted, before the row is deleted.
  if (state_ == DataSetState::Edit)
    dropEdit();
  if (beforeDelete)
    beforeDelete(*this);
  const Row *r = storedRow(current_);
  if (!r)
    throw EDataSetError(QStringLiteral("%1: boş veri kümesinde silinecek kayıt yok").arg(objectName()));
  try {
    doDelete(*r);
  } catch (const EStaleRow &) {
    // Nothing was deleted: the row shown is gone or no longer what was read. The rows are read
    // again, so that the operator sees what stands; a failure to read them leaves the refusal
    // as the message.
    try {
      // A failed reread is swallowed, so the stale-row exception is what the caller gets.
      refresh();
    } catch (...) {
    }
    throw;
  }
  removeStoredRow(current_);
  // After deleting the last row the current row moves back one; an empty set gives -1.
  if (current_ >= storedCount())
    current_ = storedCount() - 1;
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
  if (afterScroll)
    afterScroll(*this);
}

void DataSet::setMasterSource(DataSet *master, const QString &masterField, const QString &detailField) {
  // Relinking does not reopen the dataset; the next master move does that.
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
  clearStoredRows();
  current_ = -1;
  setState(DataSetState::Browse);
  try {
    doOpen();
  } catch (...) {
    Q_EMIT rowsReset();
    throw;
  }
  current_ = storedCount() == 0 ? -1 : 0;
  Q_EMIT rowsReset();
  Q_EMIT currentChanged(current_);
  // The reopen cascades through details of details.
  for (DataSet *d : std::as_const(details_))
    d->masterChanged();
  if (afterScroll)
    afterScroll(*this);
}

// The in-memory defaults: a row is added at the end, an update stores the buffer, and a delete
// changes nothing in a database.
DataSet::Row DataSet::doInsert(const Row &buffer, const QSet<int> &, int &position) {
  position = storedCount();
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
    // A bool column counts as Integer with its type's bits. Double or Float columns that the
    // driver reports as DECIMAL become Amount, and the rest become Float.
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
      d.integerBits = integerBitsOf(f.typeID());
      d.isUnsigned = f.metaType().id() == QMetaType::UInt || f.metaType().id() == QMetaType::ULongLong ||
                     f.metaType().id() == QMetaType::UShort || f.metaType().id() == QMetaType::UChar;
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

void DataSet::takeTextLimits(Connection &connection, const QString &table) {
  const QHash<QString, TextColumnLimit> limits = connection.textColumnLimits(table);
  for (FieldDef &f : fields_) {
    if (f.kind != FieldKind::Text)
      continue;
    // Limits are matched by lowercased column name. length and columnCharacters both take the
    // character limit.
    if (const auto l = limits.constFind(f.name.toLower()); l != limits.cend()) {
      f.length = f.columnCharacters = l->characters;
      f.columnBytes = l->bytes;
    }
  }
}

DataSet::Row DataSet::rowFromQuery(const QSqlQuery &q) const {
  Row r(fields_.size());
  // Values are taken by position, so the query's column order must match fields_.
  for (int i = 0; i < fields_.size(); ++i)
    r[i] = q.value(i);
  return r;
}

// ---------------------------------------------------------------- values

QVariant toSqlValue(const QVariant &v) {
  // Amounts are sent as text with four decimals; every other value passes unchanged.
  if (v.metaType() == QMetaType::fromType<Amount>())
    return v.value<Amount>().toString(4);
  return v;
}

} // namespace frame
