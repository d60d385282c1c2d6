// Research level rows.
#include "server/ResearchStore.h"

namespace farmserver {

// Reads and raises the levels a player has bought, one row per item. The level read beforehand is
// handed back to raise as fromLevel, which makes the change conditional on nobody having moved it
// since.
std::map<int, int> ResearchStore::levels(std::int64_t accountId) {
    Statement query = tx_.prepare("SELECT research_id, level FROM research_levels WHERE account_id = ?1");
    query.bind(1, accountId);
    std::map<int, int> levels;
    while (query.step()) levels[static_cast<int>(query.integer(0))] = static_cast<int>(query.integer(1));
    return levels;
}

int ResearchStore::level(std::int64_t accountId, int researchId) {
    Statement query = tx_.prepare("SELECT level FROM research_levels WHERE account_id = ?1 AND research_id = ?2");
    query.bind(1, accountId).bind(2, static_cast<std::int64_t>(researchId));
    return query.step() ? static_cast<int>(query.integer(0)) : 0;
}

bool ResearchStore::raise(std::int64_t accountId, int researchId, int fromLevel) {
    // Gives a first purchase a row at level 0 for the UPDATE to find; an existing row keeps its
    // level.
    tx_.prepare(
           "INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, ?2, 0) "
           "ON CONFLICT (account_id, research_id) DO NOTHING")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(researchId))
        .run();
    tx_.prepare(
           "UPDATE research_levels SET level = level + 1 WHERE account_id = ?1 AND research_id = ?2 AND level = ?3")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(researchId))
        .bind(3, static_cast<std::int64_t>(fromLevel))
        .run();
    // Counts the UPDATE, the last statement run: with fromLevel 2 and 3 stored, no row matches and
    // the answer is false.
    return tx_.changes() == 1;
}

}  // namespace farmserver
