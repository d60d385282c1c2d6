// Which promotion codes each player has claimed: a code grants once per player.
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <string_view>

namespace farmserver {

class PromotionClaimStore {
public:
    explicit PromotionClaimStore(Transaction& tx) : tx_(tx) {}

    // Records the claim; false, changing nothing, when the player has claimed the code before.
    bool claim(std::int64_t accountId, std::string_view code, std::int64_t now);

private:
    Transaction& tx_;
};

}  // namespace farmserver
