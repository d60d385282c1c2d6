// Grants a reward (a sign-in day, a dial slot, a task's reward line, a promotion code): stock of
// kind 1, 2 or 5 into the warehouse, coins or diamonds onto the balance, in the caller's transaction.
#pragma once

#include "server/Database.h"
#include "server/GameCatalog.h"

#include <cstdint>

namespace farmserver {

class RewardGrant {
public:
    explicit RewardGrant(Transaction& tx) : tx_(tx) {}

    // The data file's checks guarantee a known kind and item.
    void grant(std::int64_t accountId, const RewardInfo& reward);

    // A task's reward line ("gold" coins, "diamond" diamonds) as a reward.
    static RewardInfo ofTaskLine(const TaskLine& line);

private:
    Transaction& tx_;
};

}  // namespace farmserver
