// Production rows. The queue limit is part of the INSERT itself, so it holds however many starts
// of one player arrive at once.
#include "server/ProductionStore.h"

namespace farmserver {
namespace {

// Inserts, reads and claims production rows within the transaction the store was given. A row is
// open while claimed_at is NULL: create adds open rows, countUnclaimed and listUnclaimed see just
// those, and markClaimed closes one by filling the column in. The two writers put their conditions
// in the SQL and learn the outcome from tx_.changes(), so no other statement may run on the
// transaction between run() and that check.
const char* const kProductionColumns = "id, recipe_id, started_at, finish_at, claimed_at FROM productions ";

// Columns are read by position, so this order must follow kProductionColumns; a NULL claimed_at
// becomes an empty optional.
ProductionRow readProduction(const Statement& row) {
    return {row.integer(0), static_cast<int>(row.integer(1)), row.integer(2), row.integer(3), row.optionalInteger(4)};
}

}  // namespace

std::optional<std::int64_t> ProductionStore::create(std::int64_t accountId, const ProductionRow& production,
                                                    int queueLimit) {
    tx_.prepare(
           "INSERT INTO productions (account_id, recipe_id, started_at, finish_at) SELECT ?1, ?2, ?3, ?4 "
           "WHERE (SELECT COUNT(*) FROM productions WHERE account_id = ?1 AND claimed_at IS NULL) < ?5")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(production.recipeId))
        .bind(3, production.startedAt)
        .bind(4, production.finishAt)
        .bind(5, static_cast<std::int64_t>(queueLimit))
        .run();
    // With a limit of 3 and three open rows, 3 < 3 fails, the SELECT yields no row and the count
    // is 0. lastInsertId() has a new id to give just when a row went in.
    if (tx_.changes() != 1) return std::nullopt;
    return tx_.lastInsertId();
}

std::int64_t ProductionStore::countUnclaimed(std::int64_t accountId) {
    Statement query = tx_.prepare("SELECT COUNT(*) FROM productions WHERE account_id = ?1 AND claimed_at IS NULL");
    query.bind(1, accountId);
    // COUNT(*) without grouping yields one row even for no matches, so the result of step() needs
    // no check.
    query.step();
    return query.integer(0);
}

std::optional<ProductionRow> ProductionStore::find(std::int64_t accountId, std::int64_t productionId) {
    Statement query = tx_.prepare(std::string("SELECT ") + kProductionColumns + "WHERE id = ?2 AND account_id = ?1");
    query.bind(1, accountId).bind(2, productionId);
    if (!query.step()) return std::nullopt;
    return readProduction(query);
}

std::vector<ProductionRow> ProductionStore::listUnclaimed(std::int64_t accountId) {
    Statement query = tx_.prepare(std::string("SELECT ") + kProductionColumns +
                                  "WHERE account_id = ?1 AND claimed_at IS NULL ORDER BY id");
    query.bind(1, accountId);
    std::vector<ProductionRow> rows;
    while (query.step()) rows.push_back(readProduction(query));
    return rows;
}

bool ProductionStore::markClaimed(std::int64_t accountId, std::int64_t productionId, std::int64_t now,
                                  std::int64_t finishedBy) {
    // The time recorded and the deadline are separate: now 100 with finishedBy 160 claims a
    // production due at 150 and stores 100.
    tx_.prepare(
           "UPDATE productions SET claimed_at = ?3 "
           "WHERE id = ?2 AND account_id = ?1 AND claimed_at IS NULL AND finish_at <= ?4")
        .bind(1, accountId)
        .bind(2, productionId)
        .bind(3, now)
        .bind(4, finishedBy)
        .run();
    return tx_.changes() == 1;
}

}  // namespace farmserver
