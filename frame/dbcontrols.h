#pragma once
// Controls bound to one field of a dataset's current row, and the unbound entry boxes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>

#include "frame/amount.h"
#include "frame/connection.h"

namespace frame {

class CalendarDialog;
class DataSet;
struct FieldDef;

// Makes a line box that cuts what is typed or pasted at its length limit end the text at a
// whole character rather than half of one.
void keepWholeCharacters(QLineEdit *box);
// Makes a line box take at most a column's limit, in whole characters and, where the column
// counts bytes (TEXT), bytes of UTF-8, in place of Qt's default of 32767 UTF-16 units: what a
// paste or a key would put beyond it is cut at a whole character.
void limitText(QLineEdit *box, const TextColumnLimit &limit);
// A line box that edits `f` takes its column's limit where the column counts bytes (TEXT), in
// place of Qt's default; a shorter column keeps the box's own limit, and the post refuses
// what goes beyond it.
void takeLongColumnLimit(QLineEdit *box, const FieldDef &f);

// Keeps a control showing one field of the current row and writes the operator's changes.
class FieldLink : public QObject {
  Q_OBJECT
public:
  FieldLink(QObject *parent, std::function<void(const QVariant &)> show);
  void bind(DataSet *ds, const QString &fieldName);
  DataSet *dataSet() const { return ds_; }
  QString fieldName() const { return field_; }
  // Writes the operator's value into the current row (errors go to the default error box).
  void write(const QVariant &v);
  void refresh();
  bool updating() const { return updating_; }
  // Tells the control its field's definition (its column's limits) whenever the dataset shows
  // a row, the first time once it is opened.
  void onFieldKnown(std::function<void(const FieldDef &)> f) { fieldKnown_ = std::move(f); }
  // The name a refusal of the field gives it: the caption of the control's label.
  void setCaption(const QString &caption);

private:
  DataSet *ds_ = nullptr;
  QString field_;
  QString caption_;
  std::function<void(const QVariant &)> show_;
  std::function<void(const FieldDef &)> fieldKnown_;
  bool updating_ = false;
};

// Makes `label` the caption of `control`: its buddy and, where the control is bound to a field,
// the name a refused post gives that field: the label's text without its colon ("Açıklama: "
// names the field "Açıklama").
void setCaptionLabel(QLabel *label, QWidget *control);

class DBEdit : public QLineEdit {
  Q_OBJECT
public:
  DBEdit(QWidget *parent, const QString &objectName);
  void bind(DataSet *ds, const QString &fieldName) { link_->bind(ds, fieldName); }
  FieldLink *link() const { return link_; }

private:
  FieldLink *link_;
};

// A multi-line box; Tab and Shift+Tab move to the next and previous control.
class DBMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  DBMemo(QWidget *parent, const QString &objectName);
  void bind(DataSet *ds, const QString &fieldName) { link_->bind(ds, fieldName); }
  // At most `n` characters (line breaks included, an emoji one character) may be typed or
  // pasted; what goes beyond is cut at a whole character. 0: no limit.
  void setMaxLength(int n) { maxLength_ = n; }
  int maxLength() const { return maxLength_; }

private:
  // Drops what was typed beyond the limit; true when the text had to be cut.
  bool cutToMaxLength();
  FieldLink *link_;
  int maxLength_ = 0;
};

// A list of items that also takes typed text (limited to `maxLength` characters where set).
class DBComboBox : public QComboBox {
  Q_OBJECT
public:
  DBComboBox(QWidget *parent, const QString &objectName);
  void bind(DataSet *ds, const QString &fieldName) { link_->bind(ds, fieldName); }
  void setMaxLength(int n);

private:
  FieldLink *link_;
};

// Shows `listField` of the rows of `listSource`; choosing one writes its `keyField` into the
// bound field (or only keeps it, where the box is bound to nothing).
class DBLookupComboBox : public QComboBox {
  Q_OBJECT
public:
  DBLookupComboBox(QWidget *parent, const QString &objectName);
  void bind(DataSet *ds, const QString &fieldName) { link_->bind(ds, fieldName); }
  void setListSource(DataSet *list, const QString &keyField, const QString &listField);
  // On: the rows are offered sorted by the text shown (Turkish alphabetical order); off (the
  // default): in the list's own order.
  void setSorted(bool v);
  bool sorted() const { return sorted_; }
  // The key of the chosen row; a null value when nothing is chosen.
  QVariant keyValue() const;
  void chooseIndex(int i);

private:
  void reloadList();
  void showKey(const QVariant &key);
  FieldLink *link_;
  DataSet *list_ = nullptr;
  QString keyField_, listField_;
  QVariantList keys_;
  QVariant unboundKey_;
  bool sorted_ = false;
};

// The current row's value as read-only text.
class DBText : public QLabel {
  Q_OBJECT
public:
  DBText(QWidget *parent, const QString &objectName);
  void bind(DataSet *ds, const QString &fieldName) { link_->bind(ds, fieldName); }

private:
  FieldLink *link_;
};

// A date box with a calendar button, bound to nothing, in a fixed pattern of digit places and
// separators taken from its display format ("dd.MM.yyyy" in the regional settings, or one the
// window sets, "dd/MM/yyyy"); empty places show "_". Typing goes where it is typed: the digits
// overwrite the places from the cursor on, day, month and year in order, skipping the
// separators (a typed separator moves past its place); typing over a selection replaces it;
// Backspace and Delete empty places. The box never changes a digit by itself: no day is clamped
// to its month, nothing is fixed up when the focus leaves, the arrow keys and the wheel step
// nothing. The button (or F4, Alt+Down) opens the calendar dialog: its OK takes the day chosen
// or typed into it (in the box's pattern, also where typing into the box itself is off), its
// Cancel leaves the box as it was. Select all and Delete (or Backspace) empty the box. A
// box that is empty, partly filled or names no day of the calendar (31.02.2026) has no date;
// dateValue() reads it as today, read at the moment the date is asked for.
class DateEdit : public QLineEdit {
  Q_OBJECT
public:
  DateEdit(QWidget *parent, const QString &objectName);
  // The day, month and year order and the separators; a date the box holds is kept, anything
  // else is emptied.
  void setDisplayFormat(const QString &format);
  QString displayFormat() const { return format_; }
  // The date the box reads as: invalid while a digit place is empty or the digits name no day.
  QDate date() const;
  // Shows the date; an invalid date empties the box.
  void setDate(const QDate &d);
  // The date, or today where the box has none.
  QDate dateValue() const;
  void clearDate();
  // True when the box reads as a date.
  bool hasDate() const;
  // True while every digit place is empty (cleared, or never given a date).
  bool isBlank() const;
  // Off: the date is picked with the calendar only; typing does not change it. On by default.
  void setDirectInput(bool v);
  bool directInput() const { return directInput_; }
  // Opens the calendar dialog (a child of the box, closed again when it is answered).
  void openCalendar();
  // The button at the box's end that opens the calendar.
  QToolButton *calendarButton() const;
  // The calendar dialog while it is open, or nullptr.
  CalendarDialog *calendarDialog() const;
  QSize sizeHint() const override;

Q_SIGNALS:
  // A digit was typed with no place left for it (after the year's last place): it is not
  // taken, and the box beeps, so that a date typed over a half-emptied box is not taken as
  // typed without a word.
  void digitRefused();

protected:
  void keyPressEvent(QKeyEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;

private:
  bool allSelected() const;
  QString format_;
  bool directInput_ = true;
  QAction *calendarAction_;
  QPointer<CalendarDialog> calendar_; // deleted when it is answered
};

// An amount box with two decimals, shown and read in the regional form (Turkish: "1.234,56").
class CurrencyEdit : public QLineEdit {
  Q_OBJECT
public:
  CurrencyEdit(QWidget *parent, const QString &objectName);
  // The amount typed, rounded to two decimals; an empty or unreadable text reads as 0.
  Amount value() const;
  // Shows the amount rounded to two decimals; value() then gives that rounded amount.
  void setValue(const Amount &a);
  // How a half is rounded to two decimals, in setValue() and value(); half to even unless set.
  void setRounding(Amount::Rounding mode) { rounding_ = mode; }
  Amount::Rounding rounding() const { return rounding_; }
  // The text shown for an amount of zero; zero with two decimals ("0,00") unless set.
  void setZeroText(const QString &text) { zeroText_ = text; }
  QString zeroText() const { return zeroText_; }

Q_SIGNALS:
  void valueChanged();

private:
  Amount::Rounding rounding_ = Amount::Rounding::HalfEven;
  QString zeroText_;
};

// A whole-number box; a typed value outside the range counts as the nearer bound.
class SpinEdit : public QSpinBox {
  Q_OBJECT
public:
  SpinEdit(QWidget *parent, const QString &objectName, int minimum, int maximum, int value);

protected:
  QValidator::State validate(QString &input, int &pos) const override;
  void fixup(QString &input) const override;
};

} // namespace frame
