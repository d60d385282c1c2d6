// Messages and partners: the message list (for the loader and the message panel), the partner item
// catalog and the partner companies' opened status.
#include <memory>

#include <rapidjson/document.h>

#include "game/data/NotificationNames.h"
#include "game/data/CouponPartnerGroupStaticData.h"
#include "game/data/CouponPartnerItemStaticData.h"
#include "game/data/GameDataManage.h"
#include "game/data/JsonFields.h"
#include "game/data/MessageExchangeStaticData.h"
#include "game/data/UserData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ServerReply.h"

namespace {

constexpr int kMessageUnread = 0;
constexpr int kCompanyOpened = 1;

}  // namespace

std::span<const LinkSever::Operation> LinkSever::messageOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpMessageExchangeResponse, "Message/get_exchange_message_s"},
        {&LinkSever::onHttpPartnerItemResponse, "Ame/get_item_list"},
        {&LinkSever::onHttpGetPartnerStatusResponse, "ame/getCompanysInfo"},
    };
    return kRows;
}

// [SECTION] messages

void LinkSever::onHttpMessageExchangeRequestNoStartLayer() {
    FormBody notDeleted;
    notDeleted.field("is_deleted", "false");
    request(&LinkSever::onHttpMessageExchangeResponse, sessionFields(notDeleted).field("pky", accessKey()));
}

void LinkSever::onHttpMessageExchangeResponse(const ServerReply& reply) {
    if (reply.dataArray()) {
        int unread = 0;
        reply.forEachDataElement([&unread](const rapidjson::Value& element) {
            std::shared_ptr<MessageExchangeStaticData> message = MessageExchangeStaticData::fromMessageList(element);
            if (!message) return;
            if (message->isRead == kMessageUnread) ++unread;
            store()->setMessageExchangeStaticData(std::move(message));
        });
        if (std::shared_ptr<UserData> user = store()->getUserDynamicData()) user->unreadMessageCount = unread;
    }
    post(kReadEmailNotify);
    post(kEmailChangedNotify);
}

// [SECTION] partners

void LinkSever::onHttpPartnerItemRequest() {
    request(&LinkSever::onHttpPartnerItemResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpPartnerItemResponse(const ServerReply& reply) {
    reply.forEachDataElement([](const rapidjson::Value& element) {
        if (std::shared_ptr<CouponPartnerItemStaticData> item = CouponPartnerItemStaticData::fromPartnerItem(element))
            store()->setPartnerItemStaticData(std::move(item), json::atoiMember(element, "company_id"));
    });
    onHttpGetPartnerStatusRequest();
    advanceLoader();
}

void LinkSever::onHttpGetPartnerStatusRequest() {
    request(&LinkSever::onHttpGetPartnerStatusResponse, FormBody().field("pky", accessKey()));
}

void LinkSever::onHttpGetPartnerStatusResponse(const ServerReply& reply) {
    // A company opens only once it has items, and is never closed again.
    reply.forEachDataElement([](const rapidjson::Value& element) {
        if (!json::hasMembers(element, {"id", "opened"})) return;
        std::shared_ptr<CouponPartnerGroupStaticData> group =
            store()->getPartnerItemStaticData(json::atoiMember(element, "id"));
        if (group && json::atoiMember(element, "opened") == kCompanyOpened) group->opened = true;
    });
}
