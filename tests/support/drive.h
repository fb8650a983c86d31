#pragma once
// What the window tests do as an operator: type, press navigator buttons, search for a
// customer; and how they read what a dataset holds.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPointer>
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

// The characters of `text` one by one as a key sends them: a character outside the Basic
// Multilingual Plane (an emoji) is one key, two UTF-16 units.
inline QStringList keysOf(const QString &text) {
  QStringList keys;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    keys << text.mid(i, pair ? 2 : 1);
    if (pair)
      ++i;
  }
  return keys;
}

// Types `text` into `w` letter by letter (QTest::keyClicks cannot type Turkish letters).
inline void typeText(QWidget *w, const QString &text) {
  for (const QString &key : keysOf(text))
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, key, Qt::NoModifier);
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
  for (const QString &key : keysOf(text)) {
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "no widget has the focus");
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, key, Qt::NoModifier);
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

// Types `text` into a cell (a row of the dataset, a column of the grid) as an operator does:
// a row outside the window of rows the grid holds is scrolled to, the row just below the last one
// is started with Insert, the cell is made current, F2 opens its editor, the editor's text is
// selected and replaced, and `leave` finishes the edit. Enter stays on the cell; in a cell with
// a drop-down it takes the listed entry of the same letters in another case. Tab leaves the
// text as typed and moves on to the next cell, whose editor the grid opens. A cell that takes
// no typing is left as it is.
inline void typeIntoCell(frame::DBGrid *g, int row, int col, const QString &text, Qt::Key leave = Qt::Key_Return) {
  frame::DataSetModel *m = g->dataModel();
  const int rows = m->dataSetRows();
  QVERIFY2(row >= 0 && row <= rows, "the row is neither in the grid nor just below its last one");
  const bool takesTyping = !g->isReadOnly() && !g->dataSet()->readOnly();
  if (row == rows) {
    if (!takesTyping)
      return;
    QTest::keyClick(g, Qt::Key_Insert);
    QVERIFY2(m->dataSetRows() == rows + 1, "Insert started no new row");
  }
  if (!m->showsRow(row))
    g->rowsScrollBar()->setValue(row);
  QVERIFY2(m->showsRow(row), "the row could not be scrolled to");
  const QModelIndex i = m->index(m->modelRow(row), col);
  g->setCurrentIndex(i);
  if (!takesTyping || !(m->flags(i) & Qt::ItemIsEditable))
    return;
  QTest::keyClick(g, Qt::Key_F2);
  const QPointer<QWidget> ed = openEditor(g);
  QVERIFY2(ed, "no cell editor opened");
  QLineEdit *le = qobject_cast<QLineEdit *>(ed.data());
  if (auto *cb = qobject_cast<QComboBox *>(ed.data()))
    le = cb->lineEdit();
  QVERIFY(le);
  pressKeys(le, QStringLiteral("A>"));
  typeText(le, text);
  QTest::keyClick(ed, leave);
  // The view commits and closes the editor from its event loop.
  QTRY_VERIFY(!ed || !ed->isVisible());
}

// Presses a navigator button that must be shown.
inline void press(frame::DBNavigator *nav, frame::NavButton b) {
  QVERIFY2(nav->hasButton(b), "the navigator does not show that button");
  nav->button(b)->click();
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
