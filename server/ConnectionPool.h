// Connections lent to one transaction at a time. Opened on demand up to a limit; a caller waits
// when all are lent. A connection that was lost is dropped when it comes back, not lent again.
#pragma once

#include "server/StorageConnection.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace farmserver {

class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<StorageConnection>()>;

    ConnectionPool(Opener open, int capacity);
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<StorageConnection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        ~Lease() { pool_->giveBack(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        StorageConnection& operator*() const { return *connection_; }
        StorageConnection* operator->() const { return connection_.get(); }

    private:
        ConnectionPool* pool_;
        std::unique_ptr<StorageConnection> connection_;
    };

    // An idle connection, a new one while under the limit, or the next one given back.
    Lease acquire();
    int capacity() const { return capacity_; }

private:
    void giveBack(std::unique_ptr<StorageConnection> connection);

    Opener open_;
    const int capacity_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<StorageConnection>> idle_;
    int opened_ = 0;  // lent and idle
};

}  // namespace farmserver
