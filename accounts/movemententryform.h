#pragma once
// What the entry windows of cash and bank movements share: one row of a movements table typed
// under a navigator, a date bound to nothing, the document number, the amount and the
// description, and, as a window needs them, the kind, the provider's bank account and the
// customer chosen with the customer search. Every post stamps the columns nobody types: the
// date (the day of the post while no day is picked), the customer, the side and, where the
// window has no kind box, the window's own kind, also on a stored row opened with Edit,
// whatever it held before. Each window lays its controls out itself.
#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "customers/customerwindow.h"
#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/dbcontrols.h"
#include "frame/dbnavigator.h"
#include "frame/query.h"
#include "frame/table.h"

namespace movemententry {

inline const QString kBorc = QStringLiteral("borc");
inline const QString kAlacak = QStringLiteral("alacak");

// The side of a movement of kind `kind`: "alacak" when it is exactly `creditKind` (the whole
// text, letter case counting), "borc" for any other text, the empty one included.
QString sideOf(const QString &kind, const QString &creditKind);

// Keeps `controls` enabled only while `ds` shows a row (a stored one or a new one); while
// the table is closed, or empty with no new row started, they take no typing and the
// operator starts a row with the navigator first.
void enableWhileRowShown(frame::DataSet *ds, const QList<QWidget *> &controls);

// The entry controls a window may carry below the navigator.
enum class EntryField {
  Date,           // the movement's date, bound to nothing
  Kind,           // hareketturu, typed or picked from the design's kinds
  DocumentNumber, // evrakno
  BankAccount,    // bankaid, showing the account's hesapno
  Description,    // aciklama
  Amount,         // tutar
};

struct Design {
  const char *objectName;
  const char *caption;
  int width, height;
  const char *table;                 // where the movements go
  QSet<frame::NavButton> buttons;
  QList<EntryField> fields;          // the entry controls, in the order Tab walks them
  const char *title = nullptr;       // the bold heading under the navigator; none when null
  bool withCustomer = false;         // the customer search panel, whose current row is the customer
  QStringList kinds = {};            // the kind box's items
  QString creditKind = {};           // with a kind box: the one kind that is "alacak"
  const char *stampedKind = nullptr; // without a kind box: the kind every post stamps,
  QString stampedSide = {};          // and its side
  bool startsOnNewRow = true;        // the window opens on a new row, or on the first stored one
};

// One caption and the control it names in an entry grid; the control stands to its right.
struct GridCell {
  const char *caption;
  QWidget *control;
  int row, column;
  int rowSpan = 1;
  Qt::Alignment captionAlignment = {};
  Qt::Alignment controlAlignment = {};
};

class MovementEntryForm : public CustomerWindow {
  Q_OBJECT
public:
  MovementEntryForm(QWidget *parent, const Design &design);

  frame::Connection *connection;
  frame::Table *movements;                  // the row being entered
  frame::Table *bankAccounts = nullptr;     // tarvbankalar, the list of the account lookup
  frame::DBNavigator *navigator;
  QLabel *titleLabel = nullptr;
  frame::DateEdit *dateBox = nullptr;
  frame::DBComboBox *kindBox = nullptr;     // hareketturu
  frame::DBEdit *documentNumber = nullptr;  // evrakno
  frame::DBLookupComboBox *bankAccount = nullptr; // bankaid, showing hesapno
  frame::DBMemo *description = nullptr;     // aciklama
  frame::DBEdit *amount = nullptr;          // tutar
  QPushButton *closeButton;                 // "&Close"

  // Fills the columns nobody types: the date, the customer, the side and a stamped kind.
  void stampMovement(frame::DataSet &ds);
  // Inside the write of a movement: refuses it where the customer or the bank account it names
  // has been deleted by another operator since the lists were read.
  void requireChosenRows(frame::DataSet &ds);

protected:
  void FormShow() override;

  // The captions and controls in a grid whose control columns 1 and 3 share the width as
  // `stretch1` to `stretch3`; the description is kept to three lines.
  QGridLayout *entryGrid(const QList<GridCell> &cells, int stretch1, int stretch3);
  // The window from the top down: the navigator, the title, `entry`, the customer search
  // (taking the height left) and the Close button at the right.
  void layOut(QLayout *entry);

private:
  Design design_;
};

} // namespace movemententry
