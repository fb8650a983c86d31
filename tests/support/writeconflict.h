#pragma once
// Write conflicts as a test raises them: error 1213, which the server gives a transaction it
// rolled back because another session wrote the same rows at the same moment (a deadlock, or a
// cluster's failed certification), raised by a trigger on the table a step writes.
#include <QString>

namespace testsupport {

// The server's own text of error 1213.
inline const QString kDeadlockText = QStringLiteral("Deadlock found when trying to get lock; try restarting transaction");

// What the operator is told of a write conflict: Turkish alone, without the server's English.
inline QString writeConflictMessage() {
  return QStringLiteral("Başka bir kullanıcı aynı kayıtlara aynı anda yazdı; sunucu bu işlemi geri aldı, işlemin "
                        "hiçbir satırı yazılmadı. İşlemi yeniden yapabilirsiniz.");
}

// A trigger `name` on `event` ("BEFORE INSERT ON t") that fails the rows meeting `condition`
// with error 1213 the first `conflicts` times (-1: every time). The count is the session's own
// (@runs, which the test may read) and outlives the rollbacks.
inline QString conflictTrigger(const QString &name, const QString &event, const QString &condition, int conflicts) {
  return QStringLiteral("CREATE TRIGGER %1 %2 FOR EACH ROW BEGIN IF %3 THEN SET @runs = IFNULL(@runs, 0) + 1; "
                        "IF %4 < 0 OR @runs <= %4 THEN SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213, "
                        "MESSAGE_TEXT = '%5'; END IF; END IF; END")
      .arg(name, event, condition)
      .arg(conflicts)
      .arg(kDeadlockText);
}

} // namespace testsupport
