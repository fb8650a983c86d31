#pragma once
// Today's date as the program reads it. Every "today" of the program comes from here, so that
// a test can set the day (a window left open past midnight) without waiting for it.
#include <QDate>
#include <functional>

namespace frame {

// Today's date: the system's, or the one a test has set.
QDate today();
// Replaces the clock; an empty function goes back to the system's date.
void setTodayFunction(std::function<QDate()> f);

} // namespace frame
