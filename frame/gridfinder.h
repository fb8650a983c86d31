#pragma once
// Finding a row in a grid: the find dialog (Ctrl+F in a grid that offers it) and the search it
// runs. The search looks at the rows after the current one (or from the first row) in the
// shown columns or in one of them, for the whole cell or a part of it, letter case aside. A
// table is searched in the database by one bounded statement, so rows not read yet are found
// without reading the pages before them; a query or an in-memory dataset in the rows it holds.
// The finder knows the grid by what it searches (SearchedGrid), which the grid implements.
#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {

class DataSet;

// A grid as the finder searches it: its columns, its dataset and its current cell.
class SearchedGrid {
public:
  // A column of the grid: the field it shows, its title, whether it is shown and whether it
  // shows a placeholder character per character (then it is never searched).
  struct Column {
    QString fieldName;
    QString caption;
    bool shown = true;
    bool masked = false;
  };

  virtual ~SearchedGrid() = default;
  virtual QVector<Column> searchedColumns() const = 0;
  virtual DataSet *dataSet() const = 0;
  // The text the cell (row of the dataset, column of the grid) shows.
  virtual QString cellText(int row, int column) const = 0;
  // The grid column of the current cell.
  virtual int currentColumn() const = 0;
  // Makes the cell (row of the dataset, column of the grid) the grid's current cell.
  virtual void showCell(int row, int column) = 0;
};

struct FindRequest {
  QString text;
  int column = -1;        // a grid column; -1: every shown column
  bool wholeCell = false; // the whole cell equals the text (else: the cell contains it)
  bool fromTop = false;   // from the first row (else: after the current row)
};

// Moves the grid to the next row that matches, posting a row in editing first. False when no
// further row matches. Throws where the post or the statement fails.
bool findNextRow(SearchedGrid *grid, const FindRequest &request);

class FindDialog : public QDialog {
  Q_OBJECT
public:
  // A find dialog over `grid`, owned by `parent` (the grid's widget).
  FindDialog(QWidget *parent, SearchedGrid *grid);
  // Fills the list of columns anew (the shown ones) and selects the text to find.
  void prepare();
  // Finds the next match; says so when there is none.
  void findNext();
  FindRequest request() const;

  QLineEdit *textBox;
  QComboBox *columnBox;
  QCheckBox *wholeCellBox;
  QCheckBox *fromTopBox;
  QPushButton *nextButton;
  QPushButton *closeButton;

private:
  SearchedGrid *grid_;
};

} // namespace frame
