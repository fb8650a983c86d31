#pragma once
// The state every window shares for the whole run, and the shared text functions.
#include <QDateTime>
#include <QString>

#include "frame/amount.h"

namespace frame {
class Connection;
}

namespace tarvglobals {

// Connection parameters, read once from tarvolo.conf before the login.
extern QString dbhost;
extern QString dbuser;
extern QString dbpassword;
extern QString dbname;

// Set by the login dialog.
extern bool loginok;
extern QString currentuser;

// Tax rates in whole percent, read when the main window is shown and again after each change
// posted in the tax-rate window.
extern qint32 kdvrate;
extern qint32 oivrate;

// A date as "yyyy-mm-dd" whatever the regional settings say; the time of day is ignored.
// An invalid date gives the empty text.
QString SqlDateText(const QDateTime &value);
QString SqlDateText(const QDate &value);

// An amount in Turkish words: lira words + " TürkLirası " + kuruş words + " Kuruş".
// Throws frame::EConvertError for amounts below -0.005 and for a lira part beyond 2147483647.
QString AmountInWords(const frame::Amount &amount);
// The words of group number `group` and of every higher group of `value`.
// Throws frame::EConvertError for a negative value.
QString GroupInWords(int group, qint64 value);

// The folder that holds the sub-folder "reports" with the report templates: the folder of
// the executable, without a trailing separator.
QString ReportBaseDir();

// Resets the shared state to its start values (texts empty, flag false, numbers 0).
void reset();

} // namespace tarvglobals

// Copies the shared connection parameters into `c` (host, database, user, password, in this
// order) and connects. Throws on failure: EConnectError, with the connection's message, where
// the connection cannot be made. Every window's show step starts with it.
void ApplyConnectionSettings(frame::Connection &c);
