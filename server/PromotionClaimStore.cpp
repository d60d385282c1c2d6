// One row per player and code; the key makes a second claim, even a racing one, change nothing.
#include "server/PromotionClaimStore.h"

namespace farmserver {

bool PromotionClaimStore::claim(std::int64_t accountId, std::string_view code, std::int64_t now) {
    tx_.prepare(
           "INSERT INTO promotion_claims (account_id, code, claimed_at) VALUES (?1, ?2, ?3) "
           "ON CONFLICT (account_id, code) DO NOTHING")
        .bind(1, accountId)
        .bind(2, code)
        .bind(3, now)
        .run();
    return tx_.changes() == 1;
}

}  // namespace farmserver
