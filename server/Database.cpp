// Choosing the database by its location, the pools, and the conflict retry of a transaction.
#include "server/Database.h"

#include "server/PostgresConnection.h"
#include "server/SchemaMigrations.h"
#include "server/SqliteConnection.h"

#include <chrono>
#include <random>
#include <thread>

namespace farmserver {
namespace {

constexpr int kDefaultPostgresConnections = 8;
constexpr int kDefaultSqliteReaders = 8;
// A conflict means another transaction got in the way (a deadlock, or the same new key at the same
// moment); a few tries with a growing, random pause let the two go one after the other.
constexpr int kAttempts = 10;

void pauseBeforeAttempt(int attempt) {
    thread_local std::minstd_rand random(std::random_device{}());
    const int ceilingMicroseconds = 200 << std::min(attempt, 7);
    std::uniform_int_distribution<int> pause(0, ceilingMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
}

bool isMemory(const std::string& location) { return location.empty() || location == ":memory:"; }

}  // namespace

bool Database::isPostgresLocation(std::string_view location) {
    return location.substr(0, 13) == "postgresql://" || location.substr(0, 11) == "postgres://";
}

Database::Database(const std::string& location, int connections) {
    if (isPostgresLocation(location)) {
        kind_ = DatabaseKind::Postgres;
        writers_ = std::make_unique<ConnectionPool>(
            [location] { return std::make_unique<PostgresConnection>(location); },
            connections > 0 ? connections : kDefaultPostgresConnections);
    } else {
        kind_ = DatabaseKind::Sqlite;
        const std::string path = isMemory(location) ? ":memory:" : location;
        writers_ = std::make_unique<ConnectionPool>(
            [path] { return std::make_unique<SqliteConnection>(path, SqliteConnection::Role::Writer); }, 1);
        // Each ":memory:" connection would be a database of its own.
        if (!isMemory(location)) {
            readers_ = std::make_unique<ConnectionPool>(
                [path] { return std::make_unique<SqliteConnection>(path, SqliteConnection::Role::Reader); },
                connections > 0 ? connections : kDefaultSqliteReaders);
        }
    }
    SchemaMigrations::apply(*this);
}

ConnectionPool& Database::poolFor(TransactionMode mode) {
    return mode == TransactionMode::ReadOnly && readers_ ? *readers_ : *writers_;
}

void Database::run(TransactionMode mode, const std::function<void(Transaction&)>& work) {
    for (int attempt = 1;; ++attempt) {
        {
            ConnectionPool::Lease connection = poolFor(mode).acquire();
            Transaction tx(*connection);
            bool begun = false;
            try {
                connection->begin(mode);
                begun = true;
                work(tx);
                connection->commit();
                return;
            } catch (const TransactionConflict&) {
                connection->rollback();
                if (attempt == kAttempts) throw;
            } catch (const DatabaseError&) {
                connection->rollback();
                // An idle connection the server dropped fails at BEGIN: nothing ran, so a fresh
                // connection may try.
                if (begun || !connection->broken() || attempt == kAttempts) throw;
            } catch (...) {
                connection->rollback();
                throw;
            }
        }
        pauseBeforeAttempt(attempt);
    }
}

int Database::schemaVersion() {
    return readTransaction([](Transaction& tx) { return tx.schemaVersion(); });
}

bool Database::healthy() {
    try {
        return readTransaction([](Transaction& tx) { return tx.prepare("SELECT 1").step(); });
    } catch (const DatabaseError&) {
        return false;
    }
}

}  // namespace farmserver
