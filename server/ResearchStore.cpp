// Research level rows.
#include "server/ResearchStore.h"

namespace farmserver {

std::map<int, int> ResearchStore::levels(std::int64_t accountId) {
    Statement query = tx_.prepare("SELECT research_id, level FROM research_levels WHERE account_id = ?1");
    query.bind(1, accountId);
    std::map<int, int> levels;
    while (query.step()) levels[static_cast<int>(query.integer(0))] = static_cast<int>(query.integer(1));
    return levels;
}

}  // namespace farmserver
