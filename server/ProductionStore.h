// The player's factory productions; a claimed one keeps its row with the claim time.
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace farmserver {

struct ProductionRow {
    std::int64_t id = 0;
    int recipeId = 0;
    std::int64_t startedAt = 0;
    std::int64_t finishAt = 0;
    std::optional<std::int64_t> claimedAt;
};

class ProductionStore {
public:
    explicit ProductionStore(Transaction& tx) : tx_(tx) {}

    // Starts a production when the player holds fewer than `queueLimit` unclaimed ones (finished
    // or not): the new production's id, or nothing when the queue is full.
    std::optional<std::int64_t> create(std::int64_t accountId, const ProductionRow& production, int queueLimit);
    std::int64_t countUnclaimed(std::int64_t accountId);
    // One of the player's productions, claimed or not; nothing for another player's.
    std::optional<ProductionRow> find(std::int64_t accountId, std::int64_t productionId);
    // Not yet claimed (finished or not), by production id.
    std::vector<ProductionRow> listUnclaimed(std::int64_t accountId);
    // Claims an unclaimed production that finishes by `finishedBy`; false (nothing changed) otherwise.
    bool markClaimed(std::int64_t accountId, std::int64_t productionId, std::int64_t now, std::int64_t finishedBy);

private:
    Transaction& tx_;
};

}  // namespace farmserver
