// Per-address counts are dropped when they reach zero, so the map holds open connections only.
#include "server/ConnectionBudget.h"

namespace farmserver {

ConnectionBudget::ConnectionBudget(int maxTotal, int maxPerAddress)
    : maxTotal_(maxTotal), maxPerAddress_(maxPerAddress) {}

bool ConnectionBudget::admit(const std::string& address, bool trustedProxy) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (total_ >= maxTotal_) return false;
    int& fromAddress = perAddress_[address];
    if (!trustedProxy && fromAddress >= maxPerAddress_) return false;
    ++fromAddress;
    ++total_;
    return true;
}

void ConnectionBudget::release(const std::string& address) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = perAddress_.find(address);
    if (found == perAddress_.end()) return;
    --total_;
    if (--found->second == 0) perAddress_.erase(found);
}

}  // namespace farmserver
