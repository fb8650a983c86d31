#include "frame/calendardialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/clock.h"
#include "frame/regional.h"

namespace frame {

CalendarDialog::CalendarDialog(QWidget *parent, const QDate &date, const QDate &minimum, const QDate &maximum,
                               const QString &format)
    : QDialog(parent), format_(format.isEmpty() ? regionalDateFormat() : format) {
  setObjectName(QStringLiteral("CalendarDialog"));
  setWindowTitle(QStringLiteral("Bir Tarih Seçiniz"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("calendar"));
  calendar_->setLocale(QLocale());
  calendar_->setFirstDayOfWeek(QLocale().firstDayOfWeek());
  calendar_->setGridVisible(true);
  // The widget's own date typing takes each key into the date as it comes: the first digit of
  // a month ("0" of "01") makes month 0, an invalid date, which the widget then puts at its
  // minimum (01.01.1000); a day beyond the month shown is cut to its last day. Typing goes
  // into the dialog's own line instead, and only a whole valid date is taken from it.
  calendar_->setDateEditEnabled(false);
  if (minimum.isValid())
    calendar_->setMinimumDate(minimum);
  if (maximum.isValid())
    calendar_->setMaximumDate(maximum);
  const QDate shown = date.isValid() ? date : today();
  calendar_->setSelectedDate(shown);
  calendar_->setCurrentPage(shown.year(), shown.month());
  // A double click or Enter on a day takes it, as OK does.
  connect(calendar_, &QCalendarWidget::activated, this, &CalendarDialog::accept);
  // A day clicked is a day picked: what was being typed goes.
  connect(calendar_, &QCalendarWidget::clicked, this, [this] { stopTyping(false); });
  if (auto *view = calendar_->findChild<QAbstractItemView *>())
    view->installEventFilter(this);

  typedDate_ = new QLineEdit(calendar_);
  typedDate_->setObjectName(QStringLiteral("typedDate"));
  typedDate_->setInputMask(dateInputMask(format_));
  typedDate_->setAlignment(Qt::AlignCenter);
  typedDate_->hide();
  typedDate_->installEventFilter(this);
  connect(typedDate_, &QLineEdit::textEdited, this, &CalendarDialog::showTypedDate);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("okButton"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  connect(ok_, &QPushButton::clicked, this, &CalendarDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(calendar_);
  lay->addLayout(buttons);
  // The month view has the focus: the arrow keys move the day, digits start a typed date.
  calendar_->setFocus();
}

QDate CalendarDialog::selectedDate() const { return calendar_->selectedDate(); }

bool CalendarDialog::typing() const { return typedDate_->isVisible(); }

QDate CalendarDialog::typedDate() const {
  const QDate d = patternDate(typedDate_->displayText(), format_);
  if (!d.isValid() || d < calendar_->minimumDate() || d > calendar_->maximumDate())
    return {};
  return d;
}

void CalendarDialog::accept() {
  if (typing()) {
    const QDate d = typedDate();
    if (!d.isValid()) {
      QApplication::beep();
      typedDate_->setFocus();
      return;
    }
    calendar_->setSelectedDate(d);
  }
  QDialog::accept();
}

void CalendarDialog::startTyping(const QString &firstKey) {
  chosenBeforeTyping_ = calendar_->selectedDate();
  QWidget *view = calendar_->findChild<QAbstractItemView *>();
  const QRect area = view ? QRect(view->mapTo(calendar_, QPoint(0, 0)), view->size()) : calendar_->rect();
  const int height = typedDate_->sizeHint().height();
  typedDate_->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
  typedDate_->clear();
  typedDate_->show();
  typedDate_->raise();
  typedDate_->setFocus();
  typedDate_->setCursorPosition(0);
  typedDate_->insert(firstKey);
  showTypedDate();
}

void CalendarDialog::stopTyping(bool restore) {
  if (!typing())
    return;
  typedDate_->hide();
  if (restore && chosenBeforeTyping_.isValid()) {
    calendar_->setSelectedDate(chosenBeforeTyping_);
    calendar_->setCurrentPage(chosenBeforeTyping_.year(), chosenBeforeTyping_.month());
  }
  calendar_->setFocus();
}

void CalendarDialog::showTypedDate() {
  const QDate d = typedDate();
  const QDate shown = d.isValid() ? d : chosenBeforeTyping_;
  if (!shown.isValid())
    return;
  calendar_->setSelectedDate(shown);
  calendar_->setCurrentPage(shown.year(), shown.month());
}

bool CalendarDialog::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == typedDate_ && key->matches(QKeySequence::Cancel)) {
      stopTyping(true);
      return true;
    }
    const QString typed = key->text();
    if (watched != typedDate_ && !typing() && typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9' &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      startTyping(key->text());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace frame
