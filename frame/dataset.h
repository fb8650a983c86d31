#pragma once
// Datasets: a current row over rows of a table, a query or memory, with the states inactive,
// browse, insert and edit. Controls bound to a dataset write into its current row; the row is
// written to the database when it is posted (explicitly, or by moving to another row).
//
//   Table          one table of the database, ordered by its key, read in pages as it is
//                  scrolled; editable; may be the detail of a master dataset.
//   Query          a statement of the window; editable only when an update table is named.
//   ReadOnlyQuery  a statement whose rows are only read.
//   MemDataSet     rows kept in memory only.
#include <QDate>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class QSqlQuery;
class QSqlRecord;

#include "frame/amount.h"

namespace frame {

class Connection;
class DataSet;

enum class DataSetState { Inactive, Browse, Insert, Edit };

enum class FieldKind { Integer, Text, Amount, Float, Date, DateTime, Time, Other };

struct FieldDef {
  QString name;
  FieldKind kind = FieldKind::Text;
  int length = 0; // maximum length of a text field where the database or the window tells it
  // The width of a whole-number field's column: 8, 16, 24, 32 or 64 bits, signed or not.
  int integerBits = 64;
  bool isUnsigned = false;
  // What the text column holds, as the server tells it (0: no limit known), which a post
  // checks: characters (code points, as the column counts them) and bytes of UTF-8.
  int columnCharacters = 0;
  int columnBytes = 0;
};

// Whether `v` fits the whole-number column of `f`. A text that is no whole number counts as
// fitting: the post refuses it as no whole number.
bool fitsIntegerColumn(const FieldDef &f, const QVariant &v);

// One column of a dataset's current row (or, for the grid, of any row).
class Field {
public:
  Field(DataSet *ds, int index) : ds_(ds), index_(index) {}
  QString name() const;
  FieldKind kind() const;
  bool isNull() const;
  QVariant value() const;
  // A NULL reads as 0, the empty text or a null date. A value outside 32 bits is refused
  // rather than cut: read such a column with asLargeInt.
  qint32 asInteger() const;
  qint64 asLargeInt() const;
  QString asString() const;
  Amount asAmount() const;
  QDate asDate() const;
  bool asBoolean() const;

  // Writing puts the dataset into editing (or inserting, when it is empty).
  void setValue(const QVariant &v);
  void setString(const QString &v) { setValue(v); }
  void setInteger(qint64 v) { setValue(QVariant::fromValue(v)); }
  void setAmount(const Amount &v);
  void setDate(const QDate &v) { setValue(v); }
  void clear() { setValue(QVariant()); }

private:
  DataSet *ds_;
  int index_;
};

class DataSet : public QObject {
  Q_OBJECT
public:
  using Row = QVector<QVariant>;
  using Handler = std::function<void(DataSet &)>;

  DataSet(QObject *parent, const QString &objectName);
  ~DataSet() override;

  DataSetState state() const { return state_; }
  bool active() const { return state_ != DataSetState::Inactive; }
  bool editing() const { return state_ == DataSetState::Insert || state_ == DataSetState::Edit; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool v) { readOnly_ = v; }

  void open();
  // Discards a row in editing, forgets the rows.
  void close();
  // Reads the rows again; the current row stays on the same key where it still exists.
  virtual void refresh();

  void first();
  void prior();
  void next();
  void last();
  // Makes `row` (0-based) the current row, posting a row in editing first.
  void setRecNo(int row);
  int recNo() const { return current_; }
  bool bof() const;
  bool eof() const;
  bool isEmpty() const { return rowCount() == 0; }
  // Rows the dataset holds, a row being inserted included. A table read on demand may not
  // know its length before its last rows are read: then this is an estimate, refined as rows
  // are read (rowCountChanged tells of a change that no other signal announced).
  int rowCount() const;

  void insert();
  void append() { insert(); }
  void edit();
  void post();
  void cancel();
  // Deletes the current row (from the table at once).
  void remove();
  // Posts a row in editing; does nothing otherwise.
  void checkBrowseMode();

  // Fields of the current row.
  int fieldCount() const { return int(fields_.size()); }
  const QVector<FieldDef> &fields() const { return fields_; }
  int fieldIndex(const QString &name) const; // -1 when missing
  Field fieldByName(const QString &name);    // throws EConvertError when missing
  Field field(int index) { return Field(this, index); }
  // The name the operator knows a field by (its control's caption, "Açıklama"), which a post
  // that refuses the field's value names; the field's own name where none is set. Kept when
  // the dataset is opened again.
  void setFieldCaption(const QString &name, const QString &caption);
  QString fieldCaption(const QString &name) const;
  bool modified() const { return !modifiedFields_.isEmpty(); }
  // Whether the row in editing gives `name` a value of its own (typed, or set by a handler).
  bool fieldModified(const QString &name) const {
    const int i = fieldIndex(name);
    return i >= 0 && (modifiedFields_.contains(i) || presetFields_.contains(i));
  }

  // Values of any row, for grids; an unread row is read on demand.
  QVariant rowValue(int row, int col);
  // Sets a value of `row`, making it the current row first.
  void setRowValue(int row, int col, const QVariant &v);

  // Master/detail: this dataset shows only the rows whose `detailField` equals the master's
  // `masterField` of its current row, follows the master, and copies the master's value into a
  // new row before any handler sees it.
  void setMasterSource(DataSet *master, const QString &masterField, const QString &detailField);
  DataSet *master() const { return master_; }

  // Columns that tell the operator which row this is (a name shown beside it): an update also
  // names the values they held when the row was read, so that a row renamed meanwhile, or
  // deleted and written anew under the same key, is refused like a changed one. A delete names
  // every column as read in any case.
  void setIdentityFields(const QStringList &names) { identityFields_ = names; }
  const QStringList &identityFields() const { return identityFields_; }

  // Events the windows handle. Before-post handlers may refuse by throwing.
  Handler beforePost;
  // Runs after beforePost, just before the row's statement, inside the transaction that writes
  // the row (the caller's, or one of the post's own, committed with the row): where a row refers
  // to rows read earlier, it checks that they still stand (requireRow, frame/rowmatch.h), which
  // holds them until the row is written. It may refuse by throwing; nothing is written then.
  Handler beforeWrite;
  Handler afterPost;
  Handler afterInsert;   // a new row has been started (master values already copied)
  Handler afterScroll;   // the current row has changed
  Handler beforeDelete;

Q_SIGNALS:
  void stateChanged(frame::DataSetState state);
  void currentChanged(int row);
  void rowChanged(int row);     // values of one row changed
  void rowsReset();             // rows read anew, added or removed
  void rowCountChanged();       // the (estimated) number of rows changed as rows were read;
                                // rows may also have moved to other positions

protected:
  // Reads the field definitions and the first rows into the row store.
  virtual void doOpen() = 0;

  // The row store. By default every row is held in `rows_`; a dataset that reads its rows on
  // demand keeps them its own way and overrides all of these.
  // Rows the store holds or expects (an estimate for a dataset read on demand).
  virtual int storedCount() const { return int(rows_.size()); }
  // Row `row`, read where it was not read yet; nullptr where there is none.
  virtual const Row *storedRow(int row);
  virtual void replaceStoredRow(int row, const Row &r) { rows_[row] = r; }
  virtual void insertStoredRow(int row, const Row &r) { rows_.insert(row, r); }
  virtual void removeStoredRow(int row) { rows_.removeAt(row); }
  virtual void clearStoredRows() { rows_.clear(); }
  // Where the row with `key` in column `keyColumn` stands after a refresh; `oldRow` where the
  // current row stood before, for when the key is gone.
  virtual int locateKey(int keyColumn, const QVariant &key, int oldRow);

  virtual Row doInsert(const Row &buffer, const QSet<int> &modified, int &position);
  virtual Row doUpdate(const Row &original, const Row &buffer, const QSet<int> &modified);
  virtual void doDelete(const Row &row);
  virtual bool editable() const { return !readOnly_; }
  // The connection rows are written on; none for rows kept in memory.
  virtual Connection *writeConnection() const { return nullptr; }
  virtual void masterChanged();

  void setFieldsFromRecord(const QSqlRecord &rec);
  // Gives the text fields the lengths of the columns of `table` they are named after.
  void takeTextLimits(Connection &connection, const QString &table);
  Row rowFromQuery(const QSqlQuery &q) const;
  QVariant masterValue() const;
  QString detailFieldName() const { return detailField_; }

  QVector<FieldDef> fields_;
  QVector<Row> rows_; // the rows of the default row store
  int current_ = -1;
  bool readOnly_ = false;

private:
  friend class Field;
  void setState(DataSetState s);
  // The row's statement; a refusal as stale makes the next Cancel read the rows again.
  // post()'s write: beforeWrite and the row's statement in one transaction, then the row
  // taken into the rows shown.
  void writePostedRow();
  Row insertRow(const QSet<int> &columns, int &position);
  Row updateRow(const Row &original);
  // Drops the row in editing, without reading anything.
  void dropEdit();
  void checkIntegerRanges() const;
  void checkTextLengths() const;
  void moveTo(int row);
  void setFieldValue(int index, const QVariant &v);
  QVariant currentValue(int index) const;
  const Row *currentRow() const;

  QStringList identityFields_;
  // A post was refused because another operator changed or deleted the row: Cancel reads the
  // rows again, so that the operator sees what stands.
  bool refreshOnCancel_ = false;
  DataSetState state_ = DataSetState::Inactive;
  Row buffer_;
  QSet<int> modifiedFields_;
  QSet<int> presetFields_;   // values a new row got before the operator typed
  int insertReturnRow_ = -1; // the current row before an insert, where Cancel goes back to
  DataSet *master_ = nullptr;
  QString masterField_, detailField_;
  QHash<QString, QString> captions_; // by field name in lower case
  QList<DataSet *> details_;
};

// A value as it is bound into a statement (an amount as its exact text).
QVariant toSqlValue(const QVariant &v);

} // namespace frame
