// Exchange rows; kept after the coupon is redeemed or expires.
#include "server/PartnerExchangeStore.h"

namespace farmserver {

std::int64_t PartnerExchangeStore::record(std::int64_t accountId, int companyId, int itemId, std::int64_t now) {
    tx_.prepare("INSERT INTO partner_exchanges (account_id, company_id, item_id, created_at) VALUES (?1, ?2, ?3, ?4)")
        .bind(1, accountId)
        .bind(2, static_cast<std::int64_t>(companyId))
        .bind(3, static_cast<std::int64_t>(itemId))
        .bind(4, now)
        .run();
    return tx_.lastInsertId();
}

}  // namespace farmserver
