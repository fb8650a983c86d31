/*
 * Builds a table-editing window from a design: a connection, a table dataset on it, a navigator
 * and a grid bound to that dataset, and a close button. The dataset opens only when the form is
 * shown.
 */
#include "frame/tableeditor.h"

#include <QVBoxLayout>

namespace frame {

TableEditorForm::TableEditorForm(QWidget *parent, const TableEditorDesign &design) : Window(parent) {
  setObjectName(design.objectName);
  setWindowTitle(QString::fromUtf8(design.caption));
  setDialogBorder(design.width, design.height);

  ZConnection1 = new Connection(this, "ZConnection1");
  ZTable1 = new Table(this, ZConnection1, "ZTable1");
  ZTable1->setTableName(design.table);

  DBNavigator1 = new DBNavigator(this, "DBNavigator1");
  DBNavigator1->setDataSet(ZTable1);
  // An empty button list leaves the navigator's own set.
  if (!design.buttons.isEmpty())
    DBNavigator1->setVisibleButtons(design.buttons);

  DBGrid1 = new DBGrid(this, "DBGrid1");
  DBGrid1->setDataSet(ZTable1);
  DBGrid1->setColumns(design.columns);
  DBGrid1->setAlternateSilver(design.alternateSilver);

  BitBtn1 = makeBitBtn(this, "BitBtn1", BitBtnKind::Close);

  auto *lay = new QVBoxLayout(this);
  lay->addWidget(DBNavigator1);
  lay->addWidget(DBGrid1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  DBNavigator1->setFocus();
}

void TableEditorForm::FormShow() {
  // Settings go on the connection first, since opening reads the first page through it.
  ApplyConnectionSettings(*ZConnection1);
  ZTable1->open();
}

} // namespace frame
