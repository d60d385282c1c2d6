// One in-game message, usually carrying a partner coupon: its company, item, codes, read and expiry
// state, and the first line of its text.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class MessageExchangeStaticData final : public GameRecord<MessageExchangeStaticData> {
public:
    int getId() const override { return id; }

    // An element of the message list; null without "message_id", "company_id", "item_id", "record_id"
    // or "message".
    static std::shared_ptr<MessageExchangeStaticData> fromMessageList(const rapidjson::Value& element);

    int id = -1;
    int companyId = -1;
    int itemId = -1;
    int recordId = -1;
    int sponsorCodeId = -1;
    int postReadAction = -1;
    int isRead = -1;
    int isDeleted = -1;
    int expireTime = 0;
    std::string message = "N/A";
    std::string companyName;
    std::string itemCategory;
    std::string sponsorCode;
};
