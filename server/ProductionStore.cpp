// Production rows.
#include "server/ProductionStore.h"

namespace farmserver {

std::vector<ProductionRow> ProductionStore::listUnclaimed(std::int64_t accountId) {
    Statement query = tx_.prepare(
        "SELECT id, recipe_id, started_at, finish_at FROM productions WHERE account_id = ?1 AND claimed_at IS NULL "
        "ORDER BY id");
    query.bind(1, accountId);
    std::vector<ProductionRow> rows;
    while (query.step()) {
        rows.push_back({query.integer(0), static_cast<int>(query.integer(1)), query.integer(2), query.integer(3)});
    }
    return rows;
}

}  // namespace farmserver
