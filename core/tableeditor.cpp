/*
 * Builds a generic table editor from a TableEditorDesign. The constructor creates a connection and
 * a table on it, binds both the navigator and the grid to that table, and stacks them above a
 * right-aligned Close button, with the grid taking the spare height. The show step fills in the
 * shared connection settings and opens the table.
 */
#include "core/tableeditor.h"

#include <QVBoxLayout>

#include "core/tarvglobals.h"

using namespace frame;

namespace core {

TableEditorForm::TableEditorForm(QWidget *parent, const TableEditorDesign &design) : Window(parent) {
  setObjectName(design.objectName);
  setWindowTitle(QString::fromUtf8(design.caption));
  setDialogBorder(design.width, design.height);

  connection = new Connection(this, "connection");
  table = new Table(this, connection, "table");
  table->setTableName(design.table);

  navigator = new DBNavigator(this, "navigator");
  navigator->setDataSet(table);
  if (!design.buttons.isEmpty())
    navigator->setVisibleButtons(design.buttons);

  grid = new DBGrid(this, "grid");
  grid->setDataSet(table);
  grid->setColumns(design.columns);
  grid->setAlternateSilver(design.alternateSilver);

  closeButton = makeBitBtn(this, "closeButton", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(navigator);
  lay->addWidget(grid, 1);
  lay->addWidget(closeButton, 0, Qt::AlignRight);
  navigator->setFocus();
}

void TableEditorForm::FormShow() {
  // This has to come first, because the table reads through this connection when it opens.
  ApplyConnectionSettings(*connection);
  table->open();
}

} // namespace core
