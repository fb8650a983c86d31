#pragma once
// A captioned group of radio buttons, one of which is chosen: the items stand in rows of
// `columns` items (one column when it is 1, one row when it equals the number of items).
#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace frame {

class RadioGroup : public QGroupBox {
  Q_OBJECT
public:
  RadioGroup(QWidget *parent, const QString &objectName, const QString &caption = QString());

  // Replaces the items; none is chosen afterwards.
  void setItems(const QStringList &items);
  QStringList items() const;
  int count() const { return int(buttons_.size()); }

  void setColumns(int columns);
  int columns() const { return columns_; }

  // The chosen item, -1 when none is.
  int itemIndex() const;
  // Chooses an item; -1 (or an index out of range) clears the choice. Emits nothing.
  void setItemIndex(int index);

  // The button of an item (object name "<group name>_<index>"), nullptr out of range.
  QRadioButton *button(int index) const;

Q_SIGNALS:
  // The operator chose an item.
  void clicked(int index);

private:
  void relayout();
  QButtonGroup *group_;
  QGridLayout *grid_;
  QList<QRadioButton *> buttons_;
  int columns_ = 1;
};

} // namespace frame
