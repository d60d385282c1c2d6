// The database schema as a list of migrations from the first release on; PRAGMA user_version
// records how many have run. A new release appends a migration and never edits an old one.
#pragma once

namespace farmserver {

class Database;

class SchemaMigrations {
public:
    // The schema version this server writes.
    static int currentVersion();
    // Runs every migration the database has not seen, in one transaction. Refuses a database
    // written by a newer server.
    static void apply(Database& database);
};

}  // namespace farmserver
