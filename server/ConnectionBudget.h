// Counts the open connections of one listener, in all and per client address, so that one host
// (or a crowd of them) cannot take every slot. Thread-safe.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace farmserver {

class ConnectionBudget {
public:
    ConnectionBudget(int maxTotal, int maxPerAddress);

    // Takes a slot for a new connection from `address`; false when none is left for it.
    // A trusted proxy speaks for many players, so only the total applies to it.
    bool admit(const std::string& address, bool trustedProxy);
    void release(const std::string& address);

private:
    const int maxTotal_;
    const int maxPerAddress_;
    std::mutex mutex_;
    int total_ = 0;
    std::unordered_map<std::string, int> perAddress_;
};

}  // namespace farmserver
