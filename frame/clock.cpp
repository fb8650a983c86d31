/*
 * Keeps one replaceable date source in a function-local static; today() calls it where set and
 * else reads the system date.
 */
#include "frame/clock.h"

namespace frame {

namespace {

std::function<QDate()> &todayFunction() {
  static std::function<QDate()> f;
  return f;
}

} // namespace

QDate today() {
  const auto &f = todayFunction();
  return f ? f() : QDate::currentDate();
}

void setTodayFunction(std::function<QDate()> f) { todayFunction() = std::move(f); }

} // namespace frame
