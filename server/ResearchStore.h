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

private:
    Transaction& tx_;
};

}  // namespace farmserver
