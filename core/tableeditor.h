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

namespace core {

struct TableEditorDesign {
  const char *objectName;
  const char *caption;
  int width, height;
  const char *table;
  QVector<frame::GridColumn> columns;
  QSet<frame::NavButton> buttons;   // empty: all ten
  bool alternateSilver = true;
};

class TableEditorForm : public frame::Window {
  Q_OBJECT
public:
  TableEditorForm(QWidget *parent, const TableEditorDesign &design);

  frame::Connection *connection;
  frame::Table *table;
  frame::DBNavigator *navigator;
  frame::DBGrid *grid;
  QPushButton *closeButton;

protected:
  void FormShow() override;
};

} // namespace core
