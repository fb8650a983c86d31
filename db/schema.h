#pragma once
// The business database's schema: numbered migration files (db/migrations/NNNN_name.sql,
// compiled into the program as resources) applied in order; the table tarvschemaversion
// records the highest one applied, so a database can be brought up to date at any time.
#include <QSqlDatabase>
#include <QString>

namespace db {

// The highest migration number the program knows.
int latestSchemaVersion();
// The version recorded in the database; 0 for a database without the version table.
int schemaVersion(QSqlDatabase &db);
// Applies every migration above the recorded version, each file's statements in order,
// and records each version as it completes. Throws std::runtime_error with the server's
// text when a statement fails; the versions completed before it stay recorded.
void migrate(QSqlDatabase &db);

} // namespace db
