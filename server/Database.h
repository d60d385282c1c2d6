// The server's SQLite database: one connection in WAL mode, its prepared-statement cache, and
// transactions. Every action runs in exactly one transaction; they are serialised on the connection.
#pragma once

#include "server/Statement.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace farmserver {

class Database;

// The work of one action. Handed out only by Database::transaction, while the connection is held.
class Transaction {
public:
    Statement prepare(std::string_view sql);
    // Runs fixed SQL text with no values (schema changes).
    void execute(const std::string& sql);
    std::int64_t lastInsertId() const;
    int changes() const;

private:
    friend class Database;
    explicit Transaction(Database& database) : database_(database) {}
    Database& database_;
};

class Database {
public:
    // Opens (or creates) the file, or ":memory:", and brings its schema to the current version.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs `work(Transaction&)` between BEGIN and COMMIT; an exception rolls it back and goes on.
    template <class Work>
    auto transaction(Work&& work) {
        std::lock_guard<std::mutex> lock(mutex_);
        Transaction tx(*this);
        begin();
        try {
            if constexpr (std::is_void_v<decltype(work(tx))>) {
                work(tx);
                commit();
            } else {
                auto result = work(tx);
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    int schemaVersion();

private:
    friend class Transaction;
    void begin();
    void commit();
    void rollback();
    void executeScript(const std::string& sql);
    void close();
    sqlite3_stmt* cachedStatement(std::string_view sql);

    sqlite3* connection_ = nullptr;
    std::mutex mutex_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace farmserver
