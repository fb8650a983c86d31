#pragma once
// The column chooser of a grid: its columns with a tick each; unticking hides a column,
// ticking shows it again. At least one column stays shown. The choice holds while the grid
// lives; nothing of it is stored.
#include <QDialog>

class QListWidget;
class QTableView;

namespace frame {

class ColumnChooser : public QDialog {
  Q_OBJECT
public:
  // `titles`: the grid's column titles, in the grid's column order.
  ColumnChooser(QTableView *grid, const QStringList &titles);
  QListWidget *list() const { return list_; }

private:
  void apply(int column, bool shown);
  QTableView *grid_;
  QListWidget *list_;
  bool updating_ = false;
};

} // namespace frame
