#include "frame/calendardialog.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/clock.h"

namespace frame {

CalendarDialog::CalendarDialog(QWidget *parent, const QDate &date, const QDate &minimum, const QDate &maximum)
    : QDialog(parent) {
  setObjectName(QStringLiteral("CalendarDialog"));
  setWindowTitle(QStringLiteral("Bir Tarih Seçiniz"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  calendar_ = new QCalendarWidget(this);
  calendar_->setObjectName(QStringLiteral("calendar"));
  calendar_->setLocale(QLocale());
  calendar_->setFirstDayOfWeek(QLocale().firstDayOfWeek());
  calendar_->setGridVisible(true);
  if (minimum.isValid())
    calendar_->setMinimumDate(minimum);
  if (maximum.isValid())
    calendar_->setMaximumDate(maximum);
  const QDate shown = date.isValid() ? date : today();
  calendar_->setSelectedDate(shown);
  calendar_->setCurrentPage(shown.year(), shown.month());
  // A double click or Enter on a day takes it, as OK does.
  connect(calendar_, &QCalendarWidget::activated, this, &QDialog::accept);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("okButton"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cancelButton"));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto *lay = new QVBoxLayout(this);
  lay->addWidget(calendar_);
  lay->addLayout(buttons);
}

QDate CalendarDialog::selectedDate() const { return calendar_->selectedDate(); }

} // namespace frame
