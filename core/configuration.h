#pragma once
// The configuration file tarvolo.conf, which sits beside the executable and holds the
// connection parameters in its section "General".
#include <QString>

namespace app {

// The executable's folder followed by "/tarvolo.conf"; the working directory plays no part.
QString configurationFilePath();

// Reads General/mysqlserver, mysqlusername, mysqlpassword and mysqldbname, in this order and
// each with the empty text as default, into tarvglobals::dbhost, dbuser, dbpassword and
// dbname. A missing file leaves all four empty; a file that exists but cannot be read throws
// app::EFOpenError.
void readConfiguration(const QString &path);

} // namespace app
