// Opening a connection (a network round trip for PostgreSQL) happens outside the lock.
#include "server/ConnectionPool.h"

#include <algorithm>

namespace farmserver {

// Lends connections through leases, whose destructor hands them back and wakes one waiter. The
// mutex guards the idle list and the opened count. A capacity below 1 becomes 1, since acquire
// would otherwise wait forever.
ConnectionPool::ConnectionPool(Opener open, int capacity) : open_(std::move(open)), capacity_(std::max(1, capacity)) {}

ConnectionPool::Lease ConnectionPool::acquire() {
    std::unique_lock<std::mutex> lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || opened_ < capacity_; });
    if (!idle_.empty()) {
        std::unique_ptr<StorageConnection> connection = std::move(idle_.back());
        idle_.pop_back();
        return Lease(*this, std::move(connection));
    }
    // The slot is claimed before unlocking, so concurrent callers cannot exceed the limit; a
    // failed open returns it.
    ++opened_;
    lock.unlock();
    try {
        return Lease(*this, open_());
    } catch (...) {
        lock.lock();
        --opened_;
        returned_.notify_one();
        throw;
    }
}

void ConnectionPool::giveBack(std::unique_ptr<StorageConnection> connection) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (connection->broken()) {
            // Frees the slot, so the woken waiter can open a replacement.
            --opened_;
        } else {
            idle_.push_back(std::move(connection));
        }
    }
    returned_.notify_one();
}

}  // namespace farmserver
