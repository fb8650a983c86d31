#pragma once
// Setting up a business database for the program: the database and its schema, the first
// operator, and the configuration file tarvolo.conf that points the program at it. Used by the
// command-line tool tarvolo-setup.
#include <QString>

namespace frame {
class Connection;
}

namespace core::setup {

struct ServerSettings {
  QString host;
  QString user;
  QString password;
  QString database;
};

// The database names this accepts: letters, digits, "_" and "$", at most 64 characters.
bool validDatabaseName(const QString &name);

// Connects to the server, creates the database where it is missing (utf8mb4 with the Turkish
// collation) and brings it to the latest schema. `c` is left connected to the database.
// Throws frame::Error (or std::runtime_error from the migration) on failure.
void prepareDatabase(frame::Connection &c, const ServerSettings &s);

// Creates the operator `username` with every right "Y" when tarvusers has no row at all, with
// `password` hashed as the login checks it (core/operatorpassword.h). Gives true when the row was created, false when
// the table already had users (they are left alone).
bool createFirstOperator(frame::Connection &c, const QString &username, const QString &password,
                         const QString &fullname);

// Gives the tax-rate table its one row, with both rates 0, when it has none (the tax window
// edits that row and offers no Insert). Gives true when the row was created.
bool createTaxRatesRow(frame::Connection &c);

// Connects as the program will (host, user, password, database of `s`) and reads the users
// table, so that a wrong password or missing rights show before tarvolo.conf is written.
// Throws frame::Error on failure.
void checkProgramConnection(const ServerSettings &s);

// A password of `length` letters and digits from the system's random source.
QString randomPassword(int length = 16);

// Writes tarvolo.conf at `path`: section General with mysqlserver, mysqlusername,
// mysqlpassword and mysqldbname. The file is readable by its owner only (mode 600) from the
// moment it exists; an existing file is replaced whole. Throws frame::Error on failure, and
// for values with a line break, which the file cannot hold.
void writeConfiguration(const QString &path, const ServerSettings &s);

} // namespace core::setup
