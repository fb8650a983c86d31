/*
 * Lists the grid's column titles as checkable items, ticked where the column is shown, and apply
 * passes each tick change to the grid at once. apply refuses to hide the last shown column by
 * putting the tick back. It sets updating_ while it does so, so that this change does not run
 * apply again.
 */
#include "frame/columnchooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace frame {

ColumnChooser::ColumnChooser(QTableView *grid, const QStringList &titles) : QDialog(grid), grid_(grid) {
  setObjectName(QStringLiteral("ColumnChooser"));
  setWindowTitle(QStringLiteral("Sütunlar"));
  // Removes the title bar's help button.
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto *label = new QLabel(QStringLiteral("Gösterilecek sütunlar:"), this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("columns"));
  for (int i = 0; i < titles.size(); ++i) {
    auto *item = new QListWidgetItem(titles[i], list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(grid_->isColumnHidden(i) ? Qt::Unchecked : Qt::Checked);
  }
  if (list_->count() > 0)
    list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
    if (!updating_)
      apply(list_->row(item), item->checkState() == Qt::Checked);
  });
  auto *close = new QPushButton(QStringLiteral("Kapat"), this);
  close->setObjectName(QStringLiteral("closeButton"));
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(label);
  lay->addWidget(list_);
  lay->addLayout(buttons);
}

void ColumnChooser::apply(int column, bool shown) {
  if (!shown) {
    // Counts the shown columns over the list's rows, which match the grid's columns one to one.
    // With only column 2 shown, unticking it finds visible 1, and the tick is put back.
    int visible = 0;
    for (int i = 0; i < list_->count(); ++i)
      if (!grid_->isColumnHidden(i))
        ++visible;
    if (visible <= 1 || grid_->isColumnHidden(column)) {
      // The last column shown stays: the grid would show nothing.
      updating_ = true;
      list_->item(column)->setCheckState(grid_->isColumnHidden(column) ? Qt::Unchecked : Qt::Checked);
      updating_ = false;
      return;
    }
  }
  // Ticking always reaches here; showing a column that is already shown changes nothing.
  grid_->setColumnHidden(column, !shown);
}

} // namespace frame
