#include "frame/dbgrid.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStringTokenizer>
#include <cmath>

#include "frame/columnchooser.h"
#include "frame/dataset.h"
#include "frame/dbcontrols.h"
#include "frame/dialogs.h"
#include "frame/errors.h"
#include "frame/gridfinder.h"
#include "frame/operation.h"
#include "frame/regional.h"

namespace frame {

namespace {

// The rows of a cell's drop-down list: the font's full height and the style's margins above and
// below, so that the dots and accents over capitals (İ, Ü, Ö) are not cut off.
class DropDownRowDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static int rowHeight(const QFontMetrics &metrics, const QWidget *widget) {
    const QStyle *style = widget ? widget->style() : QApplication::style();
    return metrics.height() + 2 * style->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, widget);
  }

  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(qMax(size.height(), rowHeight(option.fontMetrics, option.widget)));
    return size;
  }
};

class GridDelegate : public QStyledItemDelegate {
public:
  GridDelegate(QObject *parent, DataSetModel *model) : QStyledItemDelegate(parent), model_(model) {}

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const GridColumn &c = model_->columns().at(index.column());
    if (!c.pickList.isEmpty()) {
      auto *cb = new QComboBox(parent);
      cb->setEditable(true);
      cb->addItems(c.pickList);
      cb->setInsertPolicy(QComboBox::NoInsert);
      keepWholeCharacters(cb->lineEdit());
      cb->setItemDelegate(new DropDownRowDelegate(cb));
      return cb;
    }
    QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
      keepWholeCharacters(le);
      if (DataSet *ds = model_->dataSet(); ds && ds->fieldIndex(c.fieldName) >= 0)
        takeLongColumnLimit(le, ds->fields().at(ds->fieldIndex(c.fieldName)));
      if (c.masked)
        le->setEchoMode(QLineEdit::Password);
    }
    return w;
  }

  void setEditorData(QWidget *editor, const QModelIndex &index) const override {
    if (auto *cb = qobject_cast<QComboBox *>(editor)) {
      cb->setEditText(index.data(Qt::EditRole).toString());
      return;
    }
    if (auto *le = qobject_cast<QLineEdit *>(editor)) {
      le->setText(index.data(Qt::EditRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override {
    if (auto *cb = qobject_cast<QComboBox *>(editor)) {
      model->setData(index, cb->currentText(), Qt::EditRole);
      return;
    }
    if (auto *le = qobject_cast<QLineEdit *>(editor)) {
      if (le->text() != index.data(Qt::EditRole).toString())
        model->setData(index, le->text(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

  // A cell is drawn here rather than by the style's item drawing, which lays out its text for
  // wrapping and costs three times as much: a grid row holds one line. The look is the
  // style's: its background brush or the selection, the text in the palette's colours elided
  // at the right, the style's focus frame on the current cell.
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget *widget = cell.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
      group = QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    if (selected) {
      painter->fillRect(cell.rect, cell.palette.brush(group, QPalette::Highlight));
    } else if (cell.backgroundBrush.style() != Qt::NoBrush) {
      const QPointF origin = painter->brushOrigin();
      painter->setBrushOrigin(cell.rect.topLeft());
      painter->fillRect(cell.rect, cell.backgroundBrush);
      painter->setBrushOrigin(origin);
    }
    if (!cell.text.isEmpty()) {
      const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
      const QRect box = cell.rect.adjusted(margin, 0, -margin, 0);
      QString text = cell.text;
      text.replace(QLatin1Char('\n'), QLatin1Char(' '));
      if (cell.fontMetrics.horizontalAdvance(text) > box.width())
        text = cell.fontMetrics.elidedText(text, cell.textElideMode, box.width());
      painter->save();
      painter->setFont(cell.font);
      painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
      painter->drawText(box, int(cell.displayAlignment) | Qt::TextSingleLine, text);
      painter->restore();
    }
    if (cell.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(cell);
      focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
      focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
      focus.backgroundColor = cell.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
      style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
  }

private:
  DataSetModel *model_;
};

} // namespace

// ---------------------------------------------------------------- model

DataSetModel::DataSetModel(QObject *parent, DataSet *ds) : QAbstractTableModel(parent), ds_(ds) {
  connect(ds_, &DataSet::rowsReset, this, [this] { showWindow(first_); });
  connect(ds_, &DataSet::rowChanged, this, [this](int row) {
    const int r = modelRow(row);
    if (r >= 0 && r < rowCount() && columnCount() > 0)
      Q_EMIT dataChanged(index(r, 0), index(r, columnCount() - 1));
  });
  connect(ds_, &DataSet::rowCountChanged, this, [this] {
    // A count refined while the view asks for cells is taken up once the view is done.
    if (readingCells_)
      QMetaObject::invokeMethod(this, &DataSetModel::followRowCount, Qt::QueuedConnection);
    else
      followRowCount();
  });
}

void DataSetModel::setColumns(const QVector<GridColumn> &cols) {
  beginResetModel();
  columns_ = cols;
  std::tie(first_, shownRows_) = windowAt(first_);
  endResetModel();
}

int DataSetModel::dataSetRows() const { return ds_->active() ? ds_->rowCount() : 0; }

std::pair<int, int> DataSetModel::windowAt(int first) const {
  const int rows = dataSetRows();
  const int shown = qMin(rows, kWindowRows);
  return {qBound(0, first, rows - shown), shown};
}

void DataSetModel::showWindow(int first) {
  beginResetModel();
  std::tie(first_, shownRows_) = windowAt(first);
  endResetModel();
}

void DataSetModel::moveWindow(int first) {
  if (windowAt(first) != std::pair(first_, shownRows_))
    showWindow(first);
}

void DataSetModel::followRowCount() {
  const QScopedValueRollback adjusting(adjustingRows_, true);
  const auto [first, shown] = windowAt(first_);
  if (first != first_) {
    // The window no longer fits below the end: it is shown anew, ending at the last row.
    showWindow(first);
    return;
  }
  if (shown > shownRows_) {
    beginInsertRows({}, shownRows_, shown - 1);
    shownRows_ = shown;
    endInsertRows();
  } else if (shown < shownRows_) {
    beginRemoveRows({}, shown, shownRows_ - 1);
    shownRows_ = shown;
    endRemoveRows();
  }
  // Rows may also have moved to other positions.
  if (shownRows_ > 0 && columnCount() > 0)
    Q_EMIT dataChanged(index(0, 0), index(shownRows_ - 1, columnCount() - 1));
}

int DataSetModel::fieldIndex(int column) const {
  if (column < 0 || column >= columns_.size())
    return -1;
  return ds_->fieldIndex(columns_[column].fieldName);
}

int DataSetModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid() || !ds_->active())
    return 0;
  return shownRows_;
}

int DataSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QString DataSetModel::displayText(const QVariant &v, int fieldKind) { return frame::displayText(v, FieldKind(fieldKind)); }

QVariant DataSetModel::data(const QModelIndex &index, int role) const {
  // A cell is asked for many roles as it is drawn; those it has no value for cost nothing.
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole &&
                           role != Qt::BackgroundRole))
    return {};
  const int f = fieldIndex(index.column());
  if (f < 0)
    return {};
  const GridColumn &column = columns_[index.column()];
  if (role == Qt::BackgroundRole)
    return column.background.isValid() ? QVariant(column.background) : QVariant();
  if (role == Qt::TextAlignmentRole) {
    // Amounts stand right-aligned where the column sets no alignment of its own.
    if (!column.alignment)
      return ds_->fields().at(f).kind == FieldKind::Amount ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                                           : QVariant();
    const Qt::Alignment a = column.alignment & Qt::AlignVertical_Mask ? column.alignment
                                                                      : column.alignment | Qt::AlignVCenter;
    return QVariant(int(a));
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole)
    return {};
  QVariant v;
  try {
    const QScopedValueRollback reading(readingCells_, true);
    v = ds_->rowValue(dataSetRow(index.row()), f);
  } catch (...) {
    return {};
  }
  const FieldKind kind = ds_->fields().at(f).kind;
  // The editor starts from the text the cell shows, so that what is shown can be typed back.
  if (role == Qt::EditRole && kind != FieldKind::Amount && kind != FieldKind::Date && kind != FieldKind::DateTime)
    return v.isNull() ? QString() : v.toString();
  if (role == Qt::EditRole)
    return frame::displayText(v, kind);
  return shownText(index.column(), v, kind);
}

QString DataSetModel::shownText(int column, const QVariant &v, FieldKind kind) const {
  const QString text = frame::displayText(v, kind);
  return columns_[column].masked ? QString(text.size(), QLatin1Char('*')) : text;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || role != Qt::EditRole)
    return false;
  const int f = fieldIndex(index.column());
  if (f < 0)
    return false;
  // Typed text is read as the field's kind reads it; an amount or a date that cannot be read
  // is refused with its message, and the row stays in editing without it.
  const bool written = guarded([&] {
    QVariant v = value;
    if (value.metaType().id() == QMetaType::QString) {
      try {
        v = typedValue(value.toString(), ds_->fields().at(f).kind);
      } catch (const EConvertError &) {
        if (dataSetRow(index.row()) != ds_->recNo())
          ds_->setRecNo(dataSetRow(index.row()));
        ds_->edit();
        throw;
      }
    }
    ds_->setRowValue(dataSetRow(index.row()), f, v);
  });
  if (!written)
    refused_ = true;
  return written;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (o == Qt::Horizontal)
    return section >= 0 && section < columns_.size() ? columns_[section].caption : QVariant();
  const bool current = dataSetRow(section) == ds_->recNo();
  if (ds_->editing() && current)
    return ds_->state() == DataSetState::Insert ? QStringLiteral("*") : QStringLiteral("I");
  return current ? QStringLiteral("▶") : QString();
}

QString DataSetModel::cellText(int dataSetRow, int column) const {
  const int f = fieldIndex(column);
  if (f < 0)
    return {};
  return shownText(column, ds_->rowValue(dataSetRow, f), ds_->fields().at(f).kind);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags fl = QAbstractTableModel::flags(index);
  if (!index.isValid())
    return fl;
  if (!readOnly_ && !ds_->readOnly() && !columns_[index.column()].readOnly)
    fl |= Qt::ItemIsEditable;
  return fl;
}

// ---------------------------------------------------------------- grid

DBGrid::DBGrid(QWidget *parent, const QString &objectName) : QTableView(parent) {
  setObjectName(objectName);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  verticalHeader()->setDefaultSectionSize(22);
  verticalHeader()->setFixedWidth(18);
  // A row per scrollbar step: the scrollbar's value is the row at the top.
  setVerticalScrollMode(ScrollPerItem);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (syncing_ || !model_ || !model_->windowed())
      return;
    syncRowsScrollBar();
    scheduleWindowCheck();
  });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
    if (!syncing_)
      syncRowsScrollBar();
  });
  connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) {
    if (i.isValid() && ds_ && ds_->recNo() == dataSetRow(i))
      Q_EMIT cellClicked(dataSetRow(i));
  });
  horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, &DBGrid::showHeaderMenu);
  focusTracking_ = connect(qApp, &QApplication::focusChanged, this, &DBGrid::focusMoved);
}

DBGrid::~DBGrid() {
  // QObject's own disconnection comes after QWidget's destructor, which hands the focus of the
  // grid or its cell editor on and so emits focusChanged to a grid that is no longer one.
  disconnect(focusTracking_);
}

void DBGrid::setColumnChooserAndFind(bool v) { toolDialogs_ = v; }

void DBGrid::showHeaderMenu(const QPoint &pos) {
  if (!toolDialogs_)
    return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("headerMenu"));
  menu.addAction(QStringLiteral("Sütunları Seç..."), this, &DBGrid::showColumnChooser);
  menu.addAction(QStringLiteral("Bul..."), this, &DBGrid::showFindDialog);
  menu.exec(horizontalHeader()->mapToGlobal(pos));
}

void DBGrid::showColumnChooser() {
  QStringList titles;
  for (const GridColumn &c : model_->columns())
    titles << c.caption;
  chooser_ = new ColumnChooser(this, titles);
  chooser_->setAttribute(Qt::WA_DeleteOnClose);
  chooser_->open();
}

ColumnChooser *DBGrid::columnChooser() const { return chooser_; }

void DBGrid::showFindDialog() {
  if (!finder_)
    finder_ = new FindDialog(this, this);
  finder_->prepare();
  finder_->show();
  finder_->raise();
  finder_->activateWindow();
}

bool DBGrid::holdsFocusOf(const QWidget *w) const {
  // The grid, its cell editor and the editor's own pop-ups (a drop-down's list).
  for (; w; w = w->parentWidget())
    if (w == this)
      return true;
  return false;
}

void DBGrid::focusMoved(QWidget *from, QWidget *to) {
  if (!dropUntouched_ || !holdsFocusOf(from) || holdsFocusOf(to) || (to && to->window() == finder_))
    return;
  // Queued: a cell editor that lost the focus hands its text to the row first.
  QMetaObject::invokeMethod(this, [this] {
    if (ds_ && ds_->state() == DataSetState::Insert && !ds_->modified() && !holdsFocusOf(QApplication::focusWidget()))
      guarded([&] { ds_->cancel(); });
  }, Qt::QueuedConnection);
}

void DBGrid::setDataSet(DataSet *ds) {
  ds_ = ds;
  model_ = new DataSetModel(this, ds);
  setModel(model_);
  setItemDelegate(new GridDelegate(this, model_));
  connect(ds_, &DataSet::currentChanged, this, [this](int row) { followDataSet(row); });
  connect(ds_, &DataSet::rowsReset, this, [this] { followDataSet(ds_->recNo()); });
  connect(ds_, &DataSet::rowsReset, this, &DBGrid::fitColumns);
  // A refined row count keeps the rows in view where the operator scrolled them.
  connect(ds_, &DataSet::rowCountChanged, this, [this] { followDataSet(ds_->recNo(), false); });
  // The row marker shows the state too (editing "I", inserting "*"): it is drawn anew when the
  // state changes on the same row, as after a post from the navigator.
  connect(ds_, &DataSet::stateChanged, this, [this] {
    const int row = model_->modelRow(ds_->recNo());
    if (row >= 0 && row < model_->rowCount())
      Q_EMIT model_->headerDataChanged(Qt::Vertical, row, row);
  });
}

void DBGrid::setColumns(const QVector<GridColumn> &cols) {
  model_->setColumns(cols);
  for (int i = 0; i < cols.size(); ++i)
    setColumnWidth(i, cols[i].width > 0 ? cols[i].width : horizontalHeader()->defaultSectionSize());
  fitColumns();
}

const QVector<GridColumn> &DBGrid::columns() const { return model_->columns(); }

void DBGrid::setReadOnly(bool v) {
  model_->setReadOnly(v);
  setEditTriggers(v ? QAbstractItemView::NoEditTriggers
                    : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

bool DBGrid::isReadOnly() const { return model_->readOnly(); }

void DBGrid::setAlternateSilver(bool v) {
  setAlternatingRowColors(v);
  if (v) {
    QPalette p = palette();
    p.setColor(QPalette::AlternateBase, QColor(192, 192, 192));
    setPalette(p);
  }
}

void DBGrid::followDataSet(int row, bool scroll) {
  if (syncing_ || !model_)
    return;
  if (model_->readingCells()) {
    // The dataset moved its rows while a cell was read: follow once the view is done.
    QMetaObject::invokeMethod(this, [this, scroll] { followDataSet(ds_->recNo(), scroll); }, Qt::QueuedConnection);
    return;
  }
  // A current row outside the model's window brings the window to it.
  if (scroll)
    bringIntoWindow(row);
  const QScopedValueRollback sync(syncing_, true);
  // A model reset (a row posted or dropped on the way to the cell clicked) loses the current
  // cell: the column last current stays, so typing goes into the cell the operator chose.
  const int col = currentIndex().isValid() ? currentIndex().column() : qBound(0, lastColumn_, model_->columnCount() - 1);
  const int shown = model_->modelRow(row);
  if (row >= 0 && shown >= 0 && shown < model_->rowCount() && model_->columnCount() > 0) {
    const QModelIndex i = model_->index(shown, col);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect |
                                             (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows
                                                                                : QItemSelectionModel::NoUpdate));
    if (scroll)
      scrollTo(i);
  } else {
    selectionModel()->clearCurrentIndex();
  }
  // The row marker moves from the row it stood on to the current one.
  const int rows = model_->rowCount();
  for (int r : {model_->modelRow(markedRow_), shown})
    if (r >= 0 && r < rows)
      Q_EMIT model_->headerDataChanged(Qt::Vertical, r, r);
  markedRow_ = row;
  syncRowsScrollBar();
  if (scroll)
    scheduleWindowCheck();
}

int DBGrid::windowAround(int row) const { return row - DataSetModel::kWindowRows / 2; }

void DBGrid::bringIntoWindow(int row) {
  if (row >= 0 && model_->windowed() && !model_->showsRow(row))
    moveWindow(windowAround(row), row);
}

void DBGrid::moveWindow(int first, int top) {
  if (!model_->windowed() && model_->firstRow() == 0)
    return;
  {
    const QScopedValueRollback sync(syncing_, true);
    model_->moveWindow(first);
    updateGeometries(); // the scrollbar's range for the rows now shown
    verticalScrollBar()->setValue(model_->modelRow(top));
  }
  followDataSet(ds_->recNo(), false);
}

void DBGrid::scheduleWindowCheck() {
  if (windowCheckPending_ || !model_->windowed())
    return;
  windowCheckPending_ = true;
  // After the event that scrolled: the window is not moved under a view still handling it.
  QMetaObject::invokeMethod(this, [this] {
    windowCheckPending_ = false;
    keepWindowAroundView();
  }, Qt::QueuedConnection);
}

void DBGrid::keepWindowAroundView() {
  // A cell being edited keeps its window: moving it would drop the editor.
  if (!model_ || !model_->windowed() || state() == EditingState)
    return;
  constexpr int kMargin = DataSetModel::kWindowRows / 4;
  const int top = topRow();
  const int first = model_->firstRow();
  const bool nearStart = top - first < kMargin && first > 0;
  const bool nearEnd = first + model_->rowCount() - top < kMargin && first + model_->rowCount() < model_->dataSetRows();
  if (nearStart || nearEnd)
    moveWindow(windowAround(top), top);
}

int DBGrid::topRow() const { return model_ ? model_->dataSetRow(verticalScrollBar()->value()) : 0; }

QScrollBar *DBGrid::rowsScrollBar() const {
  return windowBar_ && model_ && model_->windowed() ? windowBar_ : verticalScrollBar();
}

void DBGrid::syncRowsScrollBar() {
  if (!model_)
    return;
  const bool windowed = model_->windowed();
  if (!windowed && !windowBar_)
    return;
  if (!windowBar_) {
    // In the place of the view's own scrollbar, which then moves over the window only.
    windowBar_ = new QScrollBar(Qt::Vertical, this);
    windowBar_->setObjectName(QStringLiteral("rowsScrollBar"));
    addScrollBarWidget(windowBar_, Qt::AlignTop);
    // It takes the whole height, the view's own one being hidden.
    if (auto *box = qobject_cast<QBoxLayout *>(windowBar_->parentWidget()->layout()))
      box->setStretchFactor(windowBar_, 1);
    connect(windowBar_, &QScrollBar::valueChanged, this, &DBGrid::showTopRow);
  }
  const QScopedValueRollback sync(syncing_, true);
  verticalScrollBar()->setVisible(!windowed);
  windowBar_->setVisible(windowed);
  if (const auto policy = windowed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded; verticalScrollBarPolicy() != policy)
    setVerticalScrollBarPolicy(policy);
  if (!windowed)
    return;
  QScrollBar *own = verticalScrollBar();
  const QSignalBlocker block(windowBar_);
  // The rows below the window extend the range by as many rows.
  windowBar_->setRange(0, own->maximum() + model_->dataSetRows() - model_->rowCount());
  windowBar_->setPageStep(own->pageStep());
  windowBar_->setSingleStep(1);
  windowBar_->setValue(topRow());
}

void DBGrid::showTopRow(int top) {
  if (syncing_ || !model_ || !model_->windowed())
    return;
  const int inWindow = model_->modelRow(top);
  if (inWindow < 0 || inWindow > verticalScrollBar()->maximum()) {
    moveWindow(windowAround(top), top);
  } else {
    const QScopedValueRollback sync(syncing_, true);
    verticalScrollBar()->setValue(inWindow);
  }
  scheduleWindowCheck();
}

QVector<SearchedGrid::Column> DBGrid::searchedColumns() const {
  QVector<SearchedGrid::Column> r;
  const QVector<GridColumn> &cols = columns();
  for (int c = 0; c < cols.size(); ++c)
    r.append({cols[c].fieldName, cols[c].caption, !isColumnHidden(c), cols[c].masked});
  return r;
}

QString DBGrid::cellText(int row, int column) const { return model_->cellText(row, column); }

void DBGrid::showCell(int row, int column) {
  bringIntoWindow(row);
  setCurrentIndex(model_->index(model_->modelRow(row), column));
}

void DBGrid::focusInEvent(QFocusEvent *e) {
  // While the current row lies outside the window, the view has no current cell and would make
  // its first row current on taking the focus, moving the dataset there: the dataset keeps its
  // row, and a key brings it back into view.
  if (model_ && ds_ && model_->windowed() && !currentIndex().isValid()) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
    return;
  }
  QTableView::focusInEvent(e);
}

void DBGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
  if (model_)
    model_->takeRefusal();
  QTableView::currentChanged(current, previous); // commits a cell being edited
  if (current.isValid())
    lastColumn_ = current.column();
  // Rows the model adds or removes as the dataset's row count is refined may move the view's
  // current cell; the dataset's current row stays, and the grid follows it afterwards.
  if (syncing_ || !ds_ || model_->adjustingRows() || !current.isValid() || dataSetRow(current) == ds_->recNo())
    return;
  // A cell whose typed value was refused keeps the operator on its row.
  if (model_->takeRefusal()) {
    QMetaObject::invokeMethod(this, [this] { followDataSet(ds_->recNo()); }, Qt::QueuedConnection);
    return;
  }
  // Moving to another row posts the row in editing; a refused post keeps the operator on it.
  if (!guarded([&] { ds_->setRecNo(dataSetRow(current)); }))
    QMetaObject::invokeMethod(this, [this] { followDataSet(ds_->recNo()); }, Qt::QueuedConnection);
}

void DBGrid::keyPressEvent(QKeyEvent *e) {
  if (toolDialogs_ && state() != EditingState) {
    if (e->matches(QKeySequence::Find)) {
      showFindDialog();
      return;
    }
    if (e->key() == Qt::Key_F3 && finder_ && !finder_->textBox->text().isEmpty()) {
      finder_->findNext();
      return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
      showColumnChooser();
      return;
    }
  }
  if (ds_ && !isReadOnly() && state() != EditingState) {
    if (e->key() == Qt::Key_Escape && ds_->editing()) {
      guarded([&] { ds_->cancel(); });
      return;
    }
    if (e->key() == Qt::Key_Insert && !ds_->readOnly()) {
      guarded([&] { ds_->insert(); });
      return;
    }
    // Ctrl+Delete deletes the current row after the same confirmation as the navigator's.
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) && !ds_->readOnly()) {
      guarded([&] {
        if (ds_->active() && !ds_->isEmpty() && confirm(QStringLiteral("Delete record?")))
          ds_->remove();
      });
      return;
    }
    // Typing into an empty grid starts a new row.
    if (ds_->active() && ds_->isEmpty() && !ds_->readOnly() && !e->text().isEmpty() && e->text().at(0).isPrint()) {
      if (!guarded([&] { ds_->insert(); }))
        return;
      setCurrentIndex(model_->index(0, qMax(0, currentIndex().column())));
    }
  }
  // F4 or Alt+Down on a cell with a drop-down opens its list at the first press.
  if (state() != EditingState && ((e->key() == Qt::Key_F4 && !(e->modifiers() & ~Qt::KeypadModifier)) ||
                                  (e->key() == Qt::Key_Down && e->modifiers() == Qt::AltModifier))) {
    if (openDropDown())
      return;
  }
  if (ds_ && model_->windowed() && state() != EditingState) {
    // Ctrl+Home and Ctrl+End go to the dataset's first and last rows, not the window's.
    if ((e->key() == Qt::Key_Home || e->key() == Qt::Key_End) && (e->modifiers() & Qt::ControlModifier)) {
      guarded([&] { e->key() == Qt::Key_Home ? ds_->first() : ds_->last(); });
      return;
    }
    // Keys move on from the current row, wherever the operator has scrolled.
    if (!model_->showsRow(ds_->recNo()))
      followDataSet(ds_->recNo());
  }
  QTableView::keyPressEvent(e);
}

bool DBGrid::focusFirstEditableCell() {
  if (!ds_ || !model_ || isReadOnly() || ds_->recNo() < 0)
    return false;
  bringIntoWindow(ds_->recNo());
  const int row = model_->modelRow(ds_->recNo());
  if (row < 0 || row >= model_->rowCount())
    return false;
  const QHeaderView *header = horizontalHeader();
  for (int shown = 0; shown < header->count(); ++shown) {
    const int column = header->logicalIndex(shown);
    const QModelIndex i = model_->index(row, column);
    if (header->isSectionHidden(column) || !(model_->flags(i) & Qt::ItemIsEditable))
      continue;
    setCurrentIndex(i);
    scrollTo(i);
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

bool DBGrid::openDropDown() {
  const QModelIndex i = currentIndex();
  if (!i.isValid() || isReadOnly() || model_->columns().at(i.column()).pickList.isEmpty() ||
      !(model_->flags(i) & Qt::ItemIsEditable))
    return false;
  if (state() != EditingState)
    edit(i);
  auto *box = qobject_cast<QComboBox *>(indexWidget(i));
  if (!box)
    return false;
  box->showPopup();
  return true;
}

void DBGrid::dropCellEditor() {
  if (state() != EditingState)
    return;
  if (QWidget *editor = indexWidget(currentIndex()))
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DBGrid::fitColumns() {
  if (!model_)
    return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QFontMetricsF metrics(option.font);
  // A cell's text is drawn between two margins, as the style measures it.
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  // The rows in view (the first ones, when rows are read anew), which are read to be drawn
  // anyway.
  const int top = qBound(0, verticalScrollBar()->value(), qMax(0, model_->rowCount() - 1));
  const int rows = qMin(model_->rowCount(), top + kFitRows);
  const int gridLine = showGrid() ? 1 : 0;
  for (int c = 0; c < model_->columnCount(); ++c) {
    // The title as the header draws it (its size hint measures the text in bold).
    int wanted = horizontalHeader()->sectionSizeHint(c);
    qreal contents = 0;
    for (int r = top; r < rows; ++r) {
      const QString text = model_->data(model_->index(r, c), Qt::DisplayRole).toString();
      for (const QStringView line : QStringTokenizer(text, QLatin1Char('\n')))
        contents = qMax(contents, metrics.horizontalAdvance(line.toString()));
    }
    if (contents > 0)
      wanted = qMax(wanted, qMin(int(std::ceil(contents)) + margins + gridLine, kFitWidth));
    if (columnWidth(c) < wanted)
      setColumnWidth(c, wanted);
  }
}

void DBGrid::clickRow(int row) {
  showCell(row, 0);
  Q_EMIT clicked(model_->index(model_->modelRow(row), 0));
}

} // namespace frame
