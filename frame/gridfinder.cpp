/*
 * Finds the next grid row whose cell text matches a request, and runs the dialog that builds such
 * requests. FindDialog::prepare refills the column list from the grid. request reads the controls
 * into a FindRequest, and findNext passes it to findNextRow inside guarded, so an error thrown by
 * the post or the statement reaches the error box. findNextRow lets a Table search through its own
 * findRow over the chosen field names. Any other dataset is scanned row by row through the grid's
 * cell text, with both sides lowered the Turkish way.
 */
#include "frame/gridfinder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/dataset.h"
#include "frame/dialogs.h"
#include "frame/operation.h"
#include "frame/table.h"

namespace frame {

namespace {

// One Turkish locale is built on first use and shared, so the text and every cell are lowered by
// the same rules, including the Turkish dotted and dotless I.
const QLocale &turkish() {
  static const QLocale l(QLocale::Turkish, QLocale::Turkey);
  return l;
}

// `folded` must already be lowered with the same locale; only the cell is lowered here, on each
// call. For example, the cell "ANKARA" lowers to "ankara", which contains "kar" but equals it only
// when wholeCell is false.
bool matches(const QString &cell, const QString &folded, bool wholeCell) {
  const QString c = turkish().toLower(cell);
  return wholeCell ? c == folded : c.contains(folded);
}

// The grid columns searched: the one asked for, or every shown one; masked columns never.
QVector<int> columnsToSearch(const QVector<SearchedGrid::Column> &cols, int column) {
  // A requested column that is masked or out of range gives an empty list, which makes findNextRow
  // return false.
  QVector<int> r;
  for (int c = 0; c < cols.size(); ++c)
    if ((column < 0 ? cols[c].shown : c == column) && !cols[c].masked)
      r << c;
  return r;
}

} // namespace

bool findNextRow(SearchedGrid *grid, const FindRequest &request) {
  DataSet *ds = grid->dataSet();
  // With no dataset, a closed one or empty text there is nothing to search, so the grid is left
  // untouched.
  if (!ds || !ds->active() || request.text.isEmpty())
    return false;
  // A row still in editing is posted before searching, so the search and the move below see stored
  // rows; a failing post throws out of here.
  ds->checkBrowseMode();
  const QVector<SearchedGrid::Column> columns = grid->searchedColumns();
  const QVector<int> cols = columnsToSearch(columns, request.column);
  if (cols.isEmpty())
    return false;
  // The search starts at the row after `after`: row 0 from the top, or row 5 when the current row
  // is 4.
  const int after = request.fromTop ? -1 : ds->recNo();
  int found = -1, foundColumn = -1;
  // findRow gives a row but not the column that matched, so the column is known only when exactly
  // one column was searched.
  if (auto *table = qobject_cast<Table *>(ds)) {
    QStringList fields;
    for (int c : cols)
      fields << columns[c].fieldName;
    found = table->findRow(fields, request.text, request.wholeCell, after);
    if (cols.size() == 1)
      foundColumn = cols.first();
  } else {
    // The text is lowered once. The break leaves the column loop at the first matching cell, and
    // `found < 0` then stops the row loop.
    const QString folded = turkish().toLower(request.text);
    for (int r = after + 1; r < ds->rowCount() && found < 0; ++r)
      for (int c : cols)
        if (matches(grid->cellText(r, c), folded, request.wholeCell)) {
          found = r;
          foundColumn = c;
          break;
        }
  }
  // A row the table reports beyond the rows the dataset holds counts as no match.
  if (found < 0 || found >= ds->rowCount())
    return false;
  ds->setRecNo(found);
  // When the matching column is unknown, the grid keeps its current column, or column 0 when
  // currentColumn is negative.
  const int column = foundColumn >= 0 ? foundColumn : qMax(0, grid->currentColumn());
  grid->showCell(ds->recNo(), column);
  return true;
}

// Next is the default button, so Enter in the text box runs findNext. Next starts disabled because
// the text box starts empty.
FindDialog::FindDialog(QWidget *parent, SearchedGrid *grid) : QDialog(parent), grid_(grid) {
  setObjectName(QStringLiteral("FindDialog"));
  setWindowTitle(QStringLiteral("Bul"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  textBox = new QLineEdit(this);
  textBox->setObjectName(QStringLiteral("textBox"));
  columnBox = new QComboBox(this);
  columnBox->setObjectName(QStringLiteral("columnBox"));
  wholeCellBox = new QCheckBox(QStringLiteral("Hücrenin tamamı"), this);
  wholeCellBox->setObjectName(QStringLiteral("wholeCellBox"));
  fromTopBox = new QCheckBox(QStringLiteral("Baştan ara"), this);
  fromTopBox->setObjectName(QStringLiteral("fromTopBox"));
  nextButton = new QPushButton(QStringLiteral("&Sonrakini Bul"), this);
  nextButton->setObjectName(QStringLiteral("nextButton"));
  nextButton->setDefault(true);
  closeButton = new QPushButton(QStringLiteral("Kapat"), this);
  closeButton->setObjectName(QStringLiteral("closeButton"));
  connect(nextButton, &QPushButton::clicked, this, &FindDialog::findNext);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  // Next stays enabled only while there is text to find.
  connect(textBox, &QLineEdit::textChanged, this, [this](const QString &t) { nextButton->setEnabled(!t.isEmpty()); });
  nextButton->setEnabled(false);

  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Aranan:"), textBox);
  form->addRow(QStringLiteral("Sütun:"), columnBox);
  form->addRow(QString(), wholeCellBox);
  form->addRow(QString(), fromTopBox);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(nextButton);
  buttons->addWidget(closeButton);
  auto *lay = new QVBoxLayout(this);
  lay->addLayout(form);
  lay->addLayout(buttons);
}

// The grid index of the chosen column is remembered across the refill. When that column is gone or
// hidden, findData fails and "all columns" (data -1, every shown column) is chosen.
void FindDialog::prepare() {
  const QVariant chosen = columnBox->currentData();
  columnBox->clear();
  columnBox->addItem(QStringLiteral("Tüm sütunlar"), -1);
  const QVector<SearchedGrid::Column> cols = grid_->searchedColumns();
  for (int c = 0; c < cols.size(); ++c)
    if (cols[c].shown && !cols[c].masked)
      columnBox->addItem(cols[c].caption, c);
  const int i = columnBox->findData(chosen);
  columnBox->setCurrentIndex(i >= 0 ? i : 0);
  textBox->selectAll();
  textBox->setFocus();
}

FindRequest FindDialog::request() const {
  FindRequest r;
  r.text = textBox->text();
  // Before the first prepare the combo is empty and currentData is invalid, which means every
  // shown column.
  r.column = columnBox->currentData().isValid() ? columnBox->currentData().toInt() : -1;
  r.wholeCell = wholeCellBox->isChecked();
  r.fromTop = fromTopBox->isChecked();
  return r;
}

void FindDialog::findNext() {
  const FindRequest r = request();
  if (r.text.isEmpty())
    return;
  bool found = false;
  // When guarded has shown an error, the not-found message is skipped.
  if (!guarded([&] { found = findNextRow(grid_, r); }))
    return;
  if (found)
    fromTopBox->setChecked(false); // the next press goes on from the row found
  else
    showMessage(QStringLiteral("Aranan değere uyan başka kayıt bulunamadı."));
}

} // namespace frame
