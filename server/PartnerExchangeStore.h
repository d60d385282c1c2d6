// The record of each partner exchange: what was bought and when. Its id is the exchange's id in
// the reply and the record id of the coupon message it sent.
#pragma once

#include "server/Database.h"

#include <cstdint>

namespace farmserver {

class PartnerExchangeStore {
public:
    explicit PartnerExchangeStore(Transaction& tx) : tx_(tx) {}

    std::int64_t record(std::int64_t accountId, int companyId, int itemId, std::int64_t now);

private:
    Transaction& tx_;
};

}  // namespace farmserver
