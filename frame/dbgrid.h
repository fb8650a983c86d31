#pragma once
// The data grid: a table view over a dataset, one column per declared field. The grid's current
// row is the dataset's current row; leaving a row in editing posts it, and a post the database
// refuses shows the default error box and keeps the row in editing. Keys of an editable grid:
// Insert starts a new row, Escape drops the changes of the row in editing, Ctrl+Delete deletes
// the current row after the confirmation "Delete record?". A grid may offer its column chooser
// (the header's context menu, Ctrl+K) and its find dialog (Ctrl+F, F3 for the next match).
#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTableView>
#include <utility>

#include "frame/gridfinder.h"

namespace frame {

class ColumnChooser;
class DataSet;
enum class FieldKind;

struct GridColumn {
  GridColumn() = default;
  GridColumn(const QString &field, const QString &title, int w = 0, const QStringList &picks = {})
      : fieldName(field), caption(title), width(w), pickList(picks) {}
  // The column shows a placeholder character per character of its value.
  GridColumn &mask() {
    masked = true;
    return *this;
  }
  // The column's cells are drawn on this colour.
  GridColumn &color(const QColor &c) {
    background = c;
    return *this;
  }
  // The column's cells are aligned so (where not set: amounts right, the rest left).
  GridColumn &align(Qt::Alignment a) {
    alignment = a;
    return *this;
  }

  QString fieldName;
  QString caption;
  int width = 0;           // 0: the grid's default
  QStringList pickList;    // offered as a drop-down that also takes typed text
  bool masked = false;     // shows a placeholder character per character
  bool readOnly = false;
  QColor background;       // invalid: the grid's own
  Qt::Alignment alignment; // empty: the grid's own (amounts right, the rest left)
};

// The rows of a dataset as a grid shows them. A dataset of up to kWindowRows rows is shown
// whole; of a larger one (a table of millions, read in pages) the model holds a window of
// kWindowRows neighbouring rows, which the grid moves as the operator scrolls: the view keeps a
// record per row it is given, so it is never given more.
class DataSetModel : public QAbstractTableModel {
  Q_OBJECT
public:
  static constexpr int kWindowRows = 10000;

  DataSetModel(QObject *parent, DataSet *ds);
  void setColumns(const QVector<GridColumn> &cols);
  const QVector<GridColumn> &columns() const { return columns_; }
  DataSet *dataSet() const { return ds_; }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool v) { readOnly_ = v; }

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  // The text a cell shows for a value of its field.
  static QString displayText(const QVariant &v, int fieldKind);
  // True when a typed value was refused since the last call.
  bool takeRefusal() { return std::exchange(refused_, false); }
  // Whether a cell's value is being read (rows the dataset reads meanwhile may change its
  // row count, which the view takes up afterwards).
  bool readingCells() const { return readingCells_; }
  // Whether rows are being added or removed to follow the dataset's row count.
  bool adjustingRows() const { return adjustingRows_; }

  // The dataset's row shown in the model's first row, and whether the model shows a window of
  // the dataset's rows rather than all of them.
  int firstRow() const { return first_; }
  bool windowed() const { return dataSetRows() > kWindowRows; }
  int dataSetRows() const;
  bool showsRow(int dataSetRow) const { return dataSetRow >= first_ && dataSetRow < first_ + shownRows_; }
  int modelRow(int dataSetRow) const { return dataSetRow - first_; }
  int dataSetRow(int modelRow) const { return modelRow + first_; }
  // Shows the window that starts at the dataset's row `first` (kept within the rows).
  void moveWindow(int first);
  // The text a cell of the dataset's row shows.
  QString cellText(int dataSetRow, int column) const;

private:
  int fieldIndex(int column) const;
  // The window that starts at the dataset's row `first`, kept within the rows: its first row
  // and its number of rows.
  std::pair<int, int> windowAt(int first) const;
  void showWindow(int first);
  QString shownText(int column, const QVariant &v, FieldKind kind) const;
  // Takes up the dataset's row count, an estimate that changes as rows are read.
  void followRowCount();
  DataSet *ds_;
  int first_ = 0;
  int shownRows_ = 0;
  mutable bool readingCells_ = false;
  bool adjustingRows_ = false;
  QVector<GridColumn> columns_;
  bool readOnly_ = false;
  bool refused_ = false;
};

class DBGrid : public QTableView, public SearchedGrid {
  Q_OBJECT
public:
  DBGrid(QWidget *parent, const QString &objectName);
  ~DBGrid() override;
  void setDataSet(DataSet *ds);
  DataSet *dataSet() const override { return ds_; }
  void setColumns(const QVector<GridColumn> &cols);
  const QVector<GridColumn> &columns() const;
  void setReadOnly(bool v);
  bool isReadOnly() const;
  // Alternate rows in silver.
  void setAlternateSilver(bool v);
  DataSetModel *dataModel() const { return model_; }
  // Offers the column chooser and the find dialog.
  void setColumnChooserAndFind(bool v);
  bool columnChooserAndFind() const { return toolDialogs_; }
  void showColumnChooser();
  void showFindDialog();
  FindDialog *findDialog() const { return finder_; }
  // The column chooser while it is open, or nullptr.
  ColumnChooser *columnChooser() const;
  // On: a new row the operator has not typed into is dropped when the focus leaves the grid.
  void setDropUntouchedRowOnExit(bool v) { dropUntouched_ = v; }

  // The scrollbar that moves over all the dataset's rows: the view's own, or, while the model
  // shows a window of a larger dataset, the grid's own one in its place.
  QScrollBar *rowsScrollBar() const;
  // The dataset's row shown at the top of the grid.
  int topRow() const;
  // The dataset's row of a model index of the grid (-1 for an invalid one).
  int dataSetRow(const QModelIndex &i) const { return i.isValid() ? model_->dataSetRow(i.row()) : -1; }
  // Makes the cell (row of the dataset, column of the grid) the grid's current cell.
  void showCell(int row, int column) override;
  // The columns as the finder searches them, the text a cell of the dataset's row shows, and
  // the grid column of the current cell.
  QVector<SearchedGrid::Column> searchedColumns() const override;
  QString cellText(int row, int column) const override;
  int currentColumn() const override { return currentIndex().column(); }

  // Takes the focus on the first cell of the dataset's current row, in the order the columns are
  // shown, that takes typing; false (and the focus left where it was) when none does.
  bool focusFirstEditableCell();
  // Opens the drop-down of the current cell where its column offers one; false where not.
  bool openDropDown();
  // Closes the cell editor, if one is open, without writing its text into the row.
  void dropCellEditor();

  // A click on a data row, as the operator makes it.
  void clickRow(int row);

  // Widens the columns to their titles and to the contents of the rows in view (a column
  // grows to at most kFitWidth for its contents); never narrows one, and a width the window
  // gives is the least. Runs whenever the columns are set or the rows are read anew.
  void fitColumns();
  static constexpr int kFitRows = 50;
  static constexpr int kFitWidth = 300;

Q_SIGNALS:
  // The operator clicked a data cell (after the current row followed the click).
  void cellClicked(int row);

protected:
  void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
  void keyPressEvent(QKeyEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;

private:
  // Shows the dataset's current row; `scroll` brings it into view.
  void followDataSet(int row, bool scroll = true);
  // Moves the model's window to start at the dataset's row `first`, keeping `top` at the top.
  void moveWindow(int first, int top);
  // A window that puts `row` in its middle.
  int windowAround(int row) const;
  // Moves the window to hold the dataset's row `row` where it does not.
  void bringIntoWindow(int row);
  // Moves the window when the rows shown come near one of its ends.
  void keepWindowAroundView();
  void scheduleWindowCheck();
  void showTopRow(int top);
  void syncRowsScrollBar();
  void showHeaderMenu(const QPoint &pos);
  void focusMoved(QWidget *from, QWidget *to);
  bool holdsFocusOf(const QWidget *w) const;
  DataSet *ds_ = nullptr;
  DataSetModel *model_ = nullptr;
  bool syncing_ = false;
  int markedRow_ = -1;
  int lastColumn_ = 0;
  bool toolDialogs_ = false;
  bool dropUntouched_ = false;
  FindDialog *finder_ = nullptr;
  QPointer<ColumnChooser> chooser_; // deleted when it closes
  QScrollBar *windowBar_ = nullptr; // over all the rows while the model shows a window
  bool windowCheckPending_ = false;
  // The application's focus changes, followed while the grid is whole: the widgets' destructors
  // move the focus, and that reaches the application's receivers after ~DBGrid has run.
  QMetaObject::Connection focusTracking_;
};

} // namespace frame
