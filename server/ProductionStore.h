// The player's factory productions; a claimed one keeps its row with the claim time.
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <vector>

namespace farmserver {

struct ProductionRow {
    std::int64_t id = 0;
    int recipeId = 0;
    std::int64_t startedAt = 0;
    std::int64_t finishAt = 0;
};

class ProductionStore {
public:
    explicit ProductionStore(Transaction& tx) : tx_(tx) {}

    // Not yet claimed (finished or not), by production id.
    std::vector<ProductionRow> listUnclaimed(std::int64_t accountId);

private:
    Transaction& tx_;
};

}  // namespace farmserver
