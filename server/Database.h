// The server's database: SQLite (a file, or ":memory:") or PostgreSQL (a "postgresql://" URI),
// behind one seam. Every action runs in one transaction. SQLite has one writer connection, so
// writing transactions run one at a time, and a few reader connections that WAL mode lets read
// while the writer works. PostgreSQL has a pool of connections shared by both kinds.
#pragma once

#include "server/ConnectionPool.h"
#include "server/Transaction.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace farmserver {

class Database {
public:
    // Opens (or creates) the database and brings its schema to the current version. `connections`
    // is the PostgreSQL pool size or the number of SQLite reader connections; 0 picks the default.
    explicit Database(const std::string& location, int connections = 0);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static bool isPostgresLocation(std::string_view location);

    // Runs `work(Transaction&)` between BEGIN and COMMIT and returns what it returns; an exception
    // rolls it back and goes on. When PostgreSQL reports a conflict with another transaction, the
    // work runs again from the start: it must change nothing outside the database and build its
    // result only from what it read in this run.
    template <class Work>
    auto transaction(Work&& work) {
        return runReturning(TransactionMode::ReadWrite, std::forward<Work>(work));
    }
    // As transaction(), for work that only reads.
    template <class Work>
    auto readTransaction(Work&& work) {
        return runReturning(TransactionMode::ReadOnly, std::forward<Work>(work));
    }

    DatabaseKind kind() const { return kind_; }
    int schemaVersion();
    // A connection answers (the load balancer's health check).
    bool healthy();

private:
    template <class Work>
    auto runReturning(TransactionMode mode, Work&& work) {
        using Result = decltype(work(std::declval<Transaction&>()));
        if constexpr (std::is_void_v<Result>) {
            run(mode, [&](Transaction& tx) { work(tx); });
        } else {
            std::optional<Result> result;
            run(mode, [&](Transaction& tx) { result.emplace(work(tx)); });
            return std::move(*result);
        }
    }

    void run(TransactionMode mode, const std::function<void(Transaction&)>& work);
    ConnectionPool& poolFor(TransactionMode mode);

    DatabaseKind kind_;
    std::unique_ptr<ConnectionPool> writers_;
    std::unique_ptr<ConnectionPool> readers_;  // SQLite files only; elsewhere reads use writers_
};

}  // namespace farmserver
