// The database schema as a list of migrations from the first release on; the database records how
// many have run (SQLite: PRAGMA user_version; PostgreSQL: the table schema_version). A new release
// appends a migration and never edits an old one. One list serves both databases: a migration is
// written in SQLite's form with the types INTEGER and TEXT, and SqlDialect translates it.
#pragma once

namespace farmserver {

class Database;

class SchemaMigrations {
public:
    // The schema version this server writes.
    static int currentVersion();
    // Runs every migration the database has not seen, in one transaction, while other processes
    // starting on the same database wait. Refuses a database written by a newer server.
    static void apply(Database& database);
};

}  // namespace farmserver
