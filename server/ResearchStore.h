// The player's research levels (levels bought; no row means level 0).
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <map>

namespace farmserver {

class ResearchStore {
public:
    explicit ResearchStore(Transaction& tx) : tx_(tx) {}

    std::map<int, int> levels(std::int64_t accountId);
    int level(std::int64_t accountId, int researchId);
    // Raises an item from `fromLevel` to the next level; false, changing nothing, when its level
    // is no longer `fromLevel` (another upgrade came first).
    bool raise(std::int64_t accountId, int researchId, int fromLevel);

private:
    Transaction& tx_;
};

}  // namespace farmserver
