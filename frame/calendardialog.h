#pragma once
// The calendar a date box opens: a month view with "OK" and "Cancel". Month and day names
// follow the program's regional settings (the default QLocale).
#include <QDialog>

class QCalendarWidget;
class QPushButton;

namespace frame {

class CalendarDialog : public QDialog {
  Q_OBJECT
public:
  // Opens on `date`'s month with that day chosen (on today's month where `date` is not valid).
  CalendarDialog(QWidget *parent, const QDate &date, const QDate &minimum, const QDate &maximum);
  QDate selectedDate() const;
  QCalendarWidget *calendar() const { return calendar_; }
  QPushButton *okButton() const { return ok_; }
  QPushButton *cancelButton() const { return cancel_; }

private:
  QCalendarWidget *calendar_;
  QPushButton *ok_, *cancel_;
};

} // namespace frame
