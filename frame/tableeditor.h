#pragma once
// A plain table editor: a navigator across the top, one editable grid on one whole table and
// the Close button. Its show step connects and opens the table.
#include <QPushButton>
#include <QSet>

#include "frame/connection.h"
#include "frame/dataset.h"
#include "frame/table.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"
#include "frame/window.h"

namespace frame {

struct TableEditorDesign {
  const char *objectName;
  const char *caption;
  int width, height;
  const char *table;
  QVector<GridColumn> columns;
  QSet<NavButton> buttons;   // empty: all ten
  bool alternateSilver = true;
};

class TableEditorForm : public Window {
  Q_OBJECT
public:
  TableEditorForm(QWidget *parent, const TableEditorDesign &design);

  Connection *connection;
  Table *table;
  DBNavigator *navigator;
  DBGrid *grid;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};

} // namespace frame
