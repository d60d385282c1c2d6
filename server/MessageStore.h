// The player's in-game messages (coupons, notices) with their read and deleted marks.
#pragma once

#include "server/Database.h"
#include "server/GameCatalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace farmserver {

struct MessageRow {
    std::int64_t id = 0;
    int companyId = 0;
    int itemId = 0;
    std::int64_t recordId = 0;
    std::string text;
    std::string companyName;
    std::optional<std::string> itemCategory;
    std::optional<std::string> sponsorCode;  // the online code of a company-3 coupon
    std::optional<std::int64_t> sponsorCodeId;
    int postReadAction = 0;
    bool read = false;
    bool deleted = false;
    std::int64_t expireAt = 0;  // Unix seconds; 0 never expires
};

class MessageStore {
public:
    // The partner whose coupons are redeemed online, with a code, rather than at a counter.
    static constexpr int kOnlineCouponCompany = 3;

    explicit MessageStore(Transaction& tx) : tx_(tx) {}

    // A message of the online partner without a code gets a fresh random one.
    std::int64_t add(std::int64_t accountId, const MessageRow& message, std::int64_t now);
    // When a message valid for `validDays` from now expires (0, never, for 0 days).
    static std::int64_t expiryAfter(int validDays, std::int64_t now);

    // A message of the data file, valid for its days from now.
    std::int64_t add(std::int64_t accountId, const MessageTemplate& message, std::int64_t now);
    // Not deleted and not expired, by message id.
    std::vector<MessageRow> listActive(std::int64_t accountId, std::int64_t now);
    // Marks one of the player's messages read (again, if it was); false when the player has no
    // such message. A deleted one can still be marked: a redeemed coupon is deleted, then read.
    bool markRead(std::int64_t accountId, std::int64_t messageId);
    // Marks one of the player's messages deleted; false when it is not the player's or already
    // deleted. Deleting a coupon is its redemption, so it happens once.
    bool markDeleted(std::int64_t accountId, std::int64_t messageId);

private:
    Transaction& tx_;
};

}  // namespace farmserver
