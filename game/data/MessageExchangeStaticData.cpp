// Message list reader. Null members keep the field's default, except a null company name, which names
// the game's own company.
#include "game/data/MessageExchangeStaticData.h"

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

namespace {

// Builds one message record from a list element, reading its numbers from decimal text. The
// required members are tested for presence only, so a null "message_id" passes and leaves the id
// at -1. This name stands in when the company name is JSON null.
constexpr const char* kOwnCompanyName = "Tillora";

}  // namespace

std::shared_ptr<MessageExchangeStaticData> MessageExchangeStaticData::fromMessageList(const rapidjson::Value& element) {
    if (!json::hasMembers(element, {"message_id", "company_id", "item_id", "record_id", "message"})) return nullptr;
    auto message = std::make_shared<MessageExchangeStaticData>();
    message->id = json::atoiMember(element, "message_id", message->id);
    message->companyId = json::atoiMember(element, "company_id", message->companyId);
    message->itemId = json::atoiMember(element, "item_id", message->itemId);
    message->recordId = json::atoiMember(element, "record_id", message->recordId);
    // From here to the expiry time the members are optional: a message without them is still
    // built, with the fields' defaults.
    message->sponsorCodeId = json::atoiMember(element, "sponsor_code_id", message->sponsorCodeId);
    message->postReadAction = json::atoiMember(element, "post_read_action", message->postReadAction);
    message->isRead = json::atoiMember(element, "is_read", message->isRead);
    message->isDeleted = json::atoiMember(element, "is_deleted", message->isDeleted);
    message->expireTime = json::atoiMember(element, "expire_time", message->expireTime);
    // "Sale\r\nToday" is kept as "Sale". Null text gives "N/A", but an empty string stays empty.
    message->message = json::firstLine(json::textMember(element, "message", message->message));
    const rapidjson::Value* company = json::member(element, "company_name");
    // Null has to be tested here because textMember treats it like an absent member, which gives
    // an empty name.
    message->companyName = company && company->IsNull() ? kOwnCompanyName : json::textMember(element, "company_name");
    message->itemCategory = json::textMember(element, "item_category");
    message->sponsorCode = json::textMember(element, "sponsor_code");
    return message;
}
