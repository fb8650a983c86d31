#pragma once
// Finding a row in a grid: the find dialog (Ctrl+F in a grid that offers it) and the search it
// runs. The search looks at the rows after the current one (or from the first row) in the
// shown columns or in one of them, for the whole cell or a part of it, letter case aside. A
// table is searched in the database by one bounded statement, so rows not read yet are found
// without reading the pages before them; a query or an in-memory dataset in the rows it holds.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace frame {

class DBGrid;

struct FindRequest {
  QString text;
  int column = -1;        // a grid column; -1: every shown column
  bool wholeCell = false; // the whole cell equals the text (else: the cell contains it)
  bool fromTop = false;   // from the first row (else: after the current row)
};

// Moves the grid to the next row that matches, posting a row in editing first. False when no
// further row matches. Throws where the post or the statement fails.
bool findNextRow(DBGrid *grid, const FindRequest &request);

class FindDialog : public QDialog {
  Q_OBJECT
public:
  explicit FindDialog(DBGrid *grid);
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
  DBGrid *grid_;
};

} // namespace frame
