// Currencies go onto the balance, everything else into the warehouse.
#include "server/RewardGrant.h"

#include "server/AccountStore.h"
#include "server/WarehouseStore.h"

namespace farmserver {

// Routes a reward by its type to the account balance or the warehouse, where a reward without an
// item id is stored under 0.
void RewardGrant::grant(std::int64_t accountId, const RewardInfo& reward) {
    if (reward.type == kCoinCurrency || reward.type == kDiamondCurrency) {
        AccountStore(tx_).credit(accountId, reward.type, reward.quantity);
    } else {
        WarehouseStore(tx_).add(accountId, reward.type, reward.itemId.value_or(0), reward.quantity);
    }
}

// A category other than "diamond" is paid in coins, and the reward carries no item id.
RewardInfo RewardGrant::ofTaskLine(const TaskLine& line) {
    return {line.category == "diamond" ? kDiamondCurrency : kCoinCurrency, std::nullopt, line.quantity};
}

}  // namespace farmserver
