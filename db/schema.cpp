/*
 * Brings a MySQL database up to the newest schema by running numbered SQL files bundled as Qt
 * resources under :/db/migrations. migrations lists and orders the files, and schemaVersion reads
 * the highest number recorded in tarvschemaversion. migrate runs each file numbered above that, in
 * order and statement by statement as splitStatements cuts them, and adds a row for the file's
 * number after its last statement. Any failure throws std::runtime_error and stops the run; files
 * already recorded stay recorded.
 */
#include "db/schema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <stdexcept>
#include <vector>

// The migration files live in a static library; without an explicit call the linker drops
// the resource's initialiser. Q_INIT_RESOURCE declares a function, so it must stand outside
// any namespace.
static void initSchemaResources()
{
  Q_INIT_RESOURCE(schema);
}

namespace db {
namespace {

// One migration file: number is its leading digits, fileName names it in error messages, and path
// opens it within the resources.
struct Migration {
  int number = 0;
  QString fileName;
  QString path;
};

const QString kVersionTable = QStringLiteral("tarvschemaversion");

// Every migration file of the resources with a leading number, in the order of that number
// (file names sort the same way, since they carry four digits).
std::vector<Migration> migrations()
{
  initSchemaResources();
  QDir dir(QStringLiteral(":/db/migrations"));
  const QStringList names =
      dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
  // Files whose name does not begin with a digit are skipped; "0012_x.sql" gives the number 12.
  static const QRegularExpression leadingDigits(QStringLiteral("^(\\d+)"));
  std::vector<Migration> result;
  for (const QString &name : names) {
    const QRegularExpressionMatch m = leadingDigits.match(name);
    if (!m.hasMatch())
      continue;
    result.push_back({m.captured(1).toInt(), name, dir.filePath(name)});
  }
  // Sorting by number also orders names of differing width: "9_a.sql" comes before "0010_b.sql",
  // though it sorts after it by name. Equal numbers keep their name order.
  std::stable_sort(result.begin(), result.end(),
                   [](const Migration &a, const Migration &b) { return a.number < b.number; });
  return result;
}

QString errorText(const QSqlQuery &q)
{
  const QSqlError e = q.lastError();
  QString text = e.databaseText();
  if (text.isEmpty())
    text = e.text();
  return text;
}

// Splits a migration file into its statements: a statement ends with the ";" that ends a
// line; lines that begin with "--" and blank lines are left out.
QStringList splitStatements(const QString &script)
{
  QStringList statements;
  QString current;
  const QStringList lines = script.split(QLatin1Char('\n'));
  // Taken by value so that the carriage return of a CRLF file can be chopped off.
  for (QString line : lines) {
    if (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
    const QString trimmed = line.trimmed();
    // Only whole-line comments are dropped; a "--" after code stays in the statement.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
      continue;
    if (!current.isEmpty())
      current += QLatin1Char('\n');
    // A ";" ends a statement only at the end of a line, so one inside a line does not split it.
    // Example: "  id INT;  " loses its trailing spaces, then the ";", giving "  id INT".
    if (trimmed.endsWith(QLatin1Char(';'))) {
      QString last = line;
      while (!last.isEmpty() && last.back().isSpace())
        last.chop(1);
      last.chop(1); // the ";"
      current += last;
      // A line holding just ";" gives an empty statement, which is not kept.
      if (!current.trimmed().isEmpty())
        statements << current.trimmed();
      current.clear();
    } else {
      current += line;
    }
  }
  if (!current.trimmed().isEmpty())
    statements << current.trimmed();
  return statements;
}

void run(QSqlDatabase &db, const QString &sql, const QString &where)
{
  QSqlQuery q(db);
  if (!q.exec(sql))
    throw std::runtime_error(
        QStringLiteral("%1: %2\nStatement: %3").arg(where, errorText(q), sql).toStdString());
}

bool versionTableExists(QSqlDatabase &db)
{
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                           "WHERE table_schema = DATABASE() AND table_name = ?"));
  q.addBindValue(kVersionTable);
  if (!q.exec())
    throw std::runtime_error(
        QStringLiteral("Reading the schema version failed: %1").arg(errorText(q)).toStdString());
  return q.next() && q.value(0).toInt() > 0;
}

void ensureVersionTable(QSqlDatabase &db)
{
  // IF NOT EXISTS lets this run against a database where the table already stands.
  run(db,
      QStringLiteral("CREATE TABLE IF NOT EXISTS tarvschemaversion (\n"
                     "  id BIGINT NOT NULL AUTO_INCREMENT,\n"
                     "  version INT NOT NULL,\n"
                     "  applied DATETIME NOT NULL,\n"
                     "  PRIMARY KEY (id)\n"
                     ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_turkish_ci\n"
                     "  COMMENT='Migrations applied to this database'"),
      QStringLiteral("Creating the schema version table failed"));
}

} // namespace

int latestSchemaVersion()
{
  const std::vector<Migration> all = migrations();
  return all.empty() ? 0 : all.back().number;
}

int schemaVersion(QSqlDatabase &db)
{
  if (!versionTableExists(db))
    return 0;
  QSqlQuery q(db);
  // COALESCE gives 0 for a table without rows, so such a database runs every migration.
  if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM tarvschemaversion")))
    throw std::runtime_error(
        QStringLiteral("Reading the schema version failed: %1").arg(errorText(q)).toStdString());
  return q.next() ? q.value(0).toInt() : 0;
}

void migrate(QSqlDatabase &db)
{
  if (!db.isOpen())
    throw std::runtime_error("Migrating the schema: the connection is not open");
  const std::vector<Migration> all = migrations();
  const int current = schemaVersion(db);
  bool tableReady = false;
  for (const Migration &m : all) {
    // A file numbered at or below the recorded highest is never run, even where it was never
    // applied.
    if (m.number <= current)
      continue;
    // The version table is created only when a file is about to run, so an up-to-date database is
    // not altered.
    if (!tableReady) {
      ensureVersionTable(db);
      tableReady = true;
    }
    QFile file(m.path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
      throw std::runtime_error(
          QStringLiteral("Migration %1 cannot be read").arg(m.fileName).toStdString());
    const QString script = QString::fromUtf8(file.readAll());
    const QString where = QStringLiteral("Migration %1 failed").arg(m.fileName);
    for (const QString &statement : splitStatements(script))
      run(db, statement, where);

    // The number is recorded only after every statement of the file ran. A file that stops part
    // way is not recorded, and the next migrate starts it again from its first statement.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO tarvschemaversion (version, applied) VALUES (?, NOW())"));
    q.addBindValue(m.number);
    if (!q.exec())
      throw std::runtime_error(QStringLiteral("Recording migration %1 failed: %2")
                                   .arg(m.fileName, errorText(q))
                                   .toStdString());
  }
}

} // namespace db
