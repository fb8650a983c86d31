#pragma once
// The configuration file tarvolo.conf, which sits beside the executable and holds the
// connection parameters in its section "General".
#include <QString>
#include <QStringList>

namespace core {

// The executable's folder followed by "/tarvolo.conf"; the working directory plays no part.
QString configurationFilePath();

// Reads General/mysqlserver, mysqlusername, mysqlpassword and mysqldbname, in this order and
// each with the empty text as default, into tarvglobals::dbhost, dbuser, dbpassword and
// dbname. A missing file leaves all four empty; a file that exists but cannot be read throws
// core::EFOpenError.
void readConfiguration(const QString &path);

// The keys without which no connection can be made, in the file's order: mysqlserver,
// mysqlusername and mysqldbname, each one whose parameter (dbhost, dbuser, dbname) is empty,
// whether the key was missing, empty or the file unusable. An empty mysqlpassword is an
// account without a password and never missing.
QStringList missingConnectionKeys();

// Does nothing while missingConnectionKeys() is empty; otherwise throws frame::Error with the
// Turkish text that names the file last read by readConfiguration (configurationFilePath()
// when none was) and the missing keys, instead of letting the client library try a local
// socket with empty settings.
void requireConnectionSettings();

} // namespace core
