/*
 * Sums the session's Handler_read_* counters. The constructor reads them twice to learn how much
 * one reading adds by itself (probe_), and rowsSinceLast() subtracts that amount.
 */
#include "serverreads.h"

#include <QSqlQuery>

#include "frame/connection.h"

namespace testsupport {

ServerReads::ServerReads(frame::Connection &connection) : connection_(connection) {
  const qint64 a = total();
  const qint64 b = total();
  probe_ = b - a;
  last_ = total();
}

qint64 ServerReads::total() {
  QSqlQuery q = connection_.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Handler_read%'"));
  qint64 sum = 0;
  while (q.next())
    sum += q.value(1).toLongLong();
  return sum;
}

qint64 ServerReads::rowsSinceLast() {
  const qint64 now = total();
  // For example, totals of 120 and then 150 with probe_ 4 give 26 rows.
  const qint64 rows = now - last_ - probe_;
  last_ = now;
  return qMax<qint64>(0, rows);
}

} // namespace testsupport
