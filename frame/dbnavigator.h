#pragma once
// The navigator bar: up to ten buttons that move through and edit a dataset.
#include <QSet>
#include <QToolButton>
#include <QWidget>

namespace frame {

class DataSet;

enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

class DBNavigator : public QWidget {
  Q_OBJECT
public:
  DBNavigator(QWidget *parent, const QString &objectName);
  void setDataSet(DataSet *ds);
  // Shows only these buttons, in the bar's fixed order.
  void setVisibleButtons(const QSet<NavButton> &buttons);
  bool hasButton(NavButton b) const;
  // The button's widget (object names nbFirst ... nbRefresh), hidden where the bar does not
  // show the button.
  QToolButton *button(NavButton b) const;
  // Presses a button as the operator does; errors go to the default error box.
  void click(NavButton b);

private:
  void updateButtons();
  // After Insert: the focus goes to the new record's first control that takes typing, in the
  // window's tab order (a grid on the dataset: its first editable cell of the new row).
  void focusNewRecord();
  DataSet *ds_ = nullptr;
  QToolButton *buttons_[10] = {};
  QSet<NavButton> visible_;
};

} // namespace frame
