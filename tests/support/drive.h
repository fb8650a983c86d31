#pragma once
// What the window tests do as an operator: type, press navigator buttons, search for a
// customer; and how they read what a dataset holds.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QToolButton>
#include <QVariant>
#include <QtTest>

#include "customers/cariarama.h"
#include "frame/dataset.h"
#include "frame/dbgrid.h"
#include "frame/dbnavigator.h"

namespace testsupport {

// Types `text` into `w` letter by letter (QTest::keyClicks cannot type Turkish letters).
inline void typeText(QWidget *w, const QString &text) {
  for (const QChar ch : text)
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Presses keys in `w` one by one, as written in `keys`: "A" select all (Ctrl+A), "H" Home,
// "E" End, "<" Backspace, ">" Delete, "^" Up, "v" Down; any other character is typed.
inline void pressKeys(QWidget *w, const QString &keys) {
  for (const QChar ch : keys) {
    switch (ch.unicode()) {
    case 'A': QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier); break;
    case 'H': QTest::keyClick(w, Qt::Key_Home); break;
    case 'E': QTest::keyClick(w, Qt::Key_End); break;
    case '<': QTest::keyClick(w, Qt::Key_Backspace); break;
    case '>': QTest::keyClick(w, Qt::Key_Delete); break;
    case '^': QTest::keyClick(w, Qt::Key_Up); break;
    case 'v': QTest::keyClick(w, Qt::Key_Down); break;
    default: QTest::keyClick(w, ch.toLatin1()); break;
    }
  }
}

// Types `text` as a keyboard does: each key goes to the widget that has the focus then.
inline void typeAtFocus(const QString &text) {
  for (const QChar ch : text) {
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "no widget has the focus");
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// Presses a key on the widget that has the focus.
inline void pressAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget *w = QApplication::focusWidget();
  QVERIFY2(w, "no widget has the focus");
  QTest::keyClick(w, key, modifiers);
}

// Replaces the text of a line edit as the operator does: select all, delete, type.
inline void retype(QLineEdit *e, const QString &text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  typeText(e, text);
}

// The cell editor the grid has open, or nullptr.
inline QWidget *openEditor(frame::DBGrid *g) {
  for (QWidget *w : g->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisible() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)))
      return w;
  return nullptr;
}

// Opens the cell's editor as the operator does, replaces its text with `text` and presses Enter.
inline void typeIntoCell(frame::DBGrid *g, int row, int col, const QString &text) {
  const QModelIndex i = g->model()->index(row, col);
  g->setCurrentIndex(i);
  g->edit(i);
  QWidget *ed = openEditor(g);
  QVERIFY2(ed, "no cell editor opened");
  QLineEdit *le = qobject_cast<QLineEdit *>(ed);
  if (auto *cb = qobject_cast<QComboBox *>(ed))
    le = cb->lineEdit();
  QVERIFY(le);
  le->selectAll();
  typeText(le, text);
  QTest::keyClick(ed, Qt::Key_Return);
  QTRY_VERIFY(!openEditor(g));   // the view commits and closes the editor from its event loop
}

// Presses a navigator button that must be shown.
inline void press(frame::DBNavigator *nav, frame::NavButton b) {
  QToolButton *button = nav->button(b);
  QVERIFY2(button, "the navigator has no such button");
  button->click();
}

// A search in the customer search panel: choose the mode, click the box, type, Enter.
inline void search(Cariarama *panel, int mode, const QString &text) {
  panel->searchModes->button(mode)->click();
  QTest::mouseClick(panel->searchBox, Qt::LeftButton);
  typeText(panel->searchBox, text);
  QTest::keyClick(panel->searchBox, Qt::Key_Return);
}

// The values of one field in every row of a dataset, as text.
inline QStringList column(frame::DataSet *ds, const QString &field) {
  QStringList r;
  const int f = ds->fieldIndex(field);
  for (int i = 0; i < ds->rowCount(); ++i)
    r << ds->rowValue(i, f).toString();
  return r;
}

// Rows as read, a NULL of any type as the empty value.
inline QList<QVariantList> withNulls(QList<QVariantList> rows) {
  for (QVariantList &r : rows)
    for (QVariant &v : r)
      if (v.isNull())
        v = QVariant();
  return rows;
}

// The buttons a navigator shows.
inline QSet<frame::NavButton> shownButtons(frame::DBNavigator *nav) {
  QSet<frame::NavButton> r;
  for (int i = 0; i < 10; ++i)
    if (nav->hasButton(frame::NavButton(i)))
      r << frame::NavButton(i);
  return r;
}

} // namespace testsupport
