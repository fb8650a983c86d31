#pragma once
// The calendar a date box opens: a month view with "OK" and "Cancel". Month and day names
// follow the program's regional settings (the default QLocale).
//
// A date may also be typed into it: a digit typed while the month view has the focus opens a
// line at the view's foot in the date box's own pattern ("__.__.____"), which takes the digits
// as the date box does. While the typed text names a day of the calendar's range the view
// shows that day. Enter (or OK) takes the typed day and closes the calendar; a text that is
// not complete or names no day (31.02.2027), or a day out of the range, is refused with a
// beep and the calendar stays open with the text, so that no other day is ever taken for it.
// Escape drops the typing and goes back to the day chosen before it; a click on a day drops
// it too and chooses that day.
#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace frame {

class CalendarDialog : public QDialog {
  Q_OBJECT
public:
  // Opens on `date`'s month with that day chosen (on today's month where `date` is not valid).
  // A typed date is read in `format` (the regional date format where none is given).
  CalendarDialog(QWidget *parent, const QDate &date, const QDate &minimum, const QDate &maximum,
                 const QString &format = QString());
  QDate selectedDate() const;
  QCalendarWidget *calendar() const { return calendar_; }
  QPushButton *okButton() const { return ok_; }
  QPushButton *cancelButton() const { return cancel_; }
  // The line a typed date goes into; hidden while nothing is being typed.
  QLineEdit *typedDateBox() const { return typedDate_; }
  bool typing() const;

  // Takes the day chosen, or the typed one; refuses a typed text that names no day in range.
  void accept() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void startTyping(const QString &firstKey);
  // Ends the typing; `restore`: the view goes back to the day chosen before it.
  void stopTyping(bool restore);
  void showTypedDate();
  // The typed day where the text names one inside the calendar's range; invalid otherwise.
  QDate typedDate() const;

  QCalendarWidget *calendar_;
  QLineEdit *typedDate_;
  QPushButton *ok_, *cancel_;
  QString format_;
  QDate chosenBeforeTyping_;
};

} // namespace frame
