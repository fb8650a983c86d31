#pragma once
// A captioned group of check boxes, each ticked or not on its own: the items stand in rows of
// `columns` items.
#include <QCheckBox>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QGridLayout;

namespace frame {

class CheckGroup : public QGroupBox {
  Q_OBJECT
public:
  CheckGroup(QWidget *parent, const QString &objectName, const QString &caption = QString());

  // Replaces the items; none is ticked afterwards.
  void setItems(const QStringList &items);
  QStringList items() const;
  int count() const { return int(boxes_.size()); }

  void setColumns(int columns);
  int columns() const { return columns_; }

  // Whether an item is ticked; false out of range.
  bool checked(int index) const;
  // Ticks or unticks an item; does nothing out of range.
  void setChecked(int index, bool on);

  // The check box of an item (object name "<group name>_<index>"), nullptr out of range.
  QCheckBox *checkBox(int index) const;

Q_SIGNALS:
  // The operator ticked or unticked an item.
  void itemClicked(int index);

private:
  void relayout();
  QGridLayout *grid_;
  QList<QCheckBox *> boxes_;
  int columns_ = 1;
};

} // namespace frame
