#pragma once
// The customer search panel that every window acting on one customer carries: the search box
// searchBox, the search modes searchModes ("Arama türü") and the read-only grid customerGrid over
// the customer list, at most 100 rows of tarvcustomers. The list's current row is the customer the
// window acts on.
//
// A window carries the panel by deriving from CustomerWindow (customers/customerwindow.h),
// which creates it on the window's connection and holds it as customerSearch; the window places
// it in its layout and opens it in its show step.
//
// Enter in searchBox runs the search of the chosen mode and nothing else (it presses no default
// button); a click in searchBox empties it; choosing a mode runs nothing. A window that handles a
// click on a customer row connects to customerGrid's cellClicked signal; a search does not emit it.
// A detail table follows the list with setMasterSource(customerSearch->list, "id", "<its column>").
#include <QLineEdit>
#include <QWidget>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/query.h"
#include "frame/dbgrid.h"
#include "frame/radiogroup.h"

class Cariarama : public QWidget {
  Q_OBJECT
public:
  // The kind of dataset the list is: read-only, or a query whose rows a window may make
  // editable (list->setUpdateTable("tarvcustomers"), customerGrid->setReadOnly(false)).
  enum class ListKind { ReadOnlyQuery, Query };

  // `modes`: the six modes in one row (Qt::Horizontal; the box to the left of them, the grid
  // below) or in one column (Qt::Vertical; the box above them, the grid to their right).
  // `listName` is the object name of the list dataset.
  Cariarama(QWidget *parent, frame::Connection *connection, Qt::Orientation modes = Qt::Horizontal,
            const QString &listName = QStringLiteral("customers"), ListKind kind = ListKind::ReadOnlyQuery);

  // The statement of a search mode (0 to 5; anything else counts as 0). Modes 1 to 5 take one
  // parameter, the LIKE pattern.
  static QString statement(int mode);
  // The pattern a search text stands for in modes 1 to 5: the text between two "%". "%" and
  // "_" in the text keep their meaning as pattern characters; a backslash is an ordinary one.
  static QString pattern(const QString &text);

  // Opens the list on the first 100 customers (the window's show step).
  void open();
  // Runs the search of the chosen mode with the text of searchBox, as Enter does. A row in editing
  // in the list or in a detail of it is posted first. Throws on a database error; when the
  // statement fails the list stays closed.
  void search();
  // The id of the current customer, read whole as a 64-bit integer; 0 when the list is empty or
  // closed.
  qint64 currentCustomerId() const;

  // The handlers of the search box: a click empties it; Enter (carriage return) runs the
  // search, errors going to the default error box, and gives true when the key was taken. Any
  // other key is ordinary typing.
  void clearSearchBox();
  bool searchOnEnter(int key);

  QLineEdit *searchBox;
  frame::RadioGroup *searchModes;
  frame::DBGrid *customerGrid;
  frame::Query *list;

Q_SIGNALS:
  // A search has opened the list again (also when it found nothing).
  void searched();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};
