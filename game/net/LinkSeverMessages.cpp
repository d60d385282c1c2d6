// Messages and partners: the message list (for the loader and the message panel), the partner item
// catalog and the partner companies' opened status.
#include <memory>

#include <rapidjson/document.h>

#include "game/app/NotificationNames.h"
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

constexpr const char* kMessageListPath = "Message/get_exchange_message_s";
constexpr const char* kPartnerItemsPath = "Ame/get_item_list";
constexpr const char* kPartnerStatusPath = "ame/getCompanysInfo";

constexpr int kMessageUnread = 0;
constexpr int kCompanyOpened = 1;

}  // namespace

// [SECTION] messages

void LinkSever::onHttpMessageExchangeRequestNoStartLayer() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("is_deleted", "false");
    body.field("sess_key", user.sessKey).field("pky", accessKey());
    sendToApi(kMessageListPath, body, &LinkSever::onHttpMessageExchangeResponse);
}

void LinkSever::onHttpMessageExchangeResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kMessageListPath)) return;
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
    sendToApi(kPartnerItemsPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpPartnerItemResponse);
}

void LinkSever::onHttpPartnerItemResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kPartnerItemsPath)) return;
    reply.forEachDataElement([](const rapidjson::Value& element) {
        if (std::shared_ptr<CouponPartnerItemStaticData> item = CouponPartnerItemStaticData::fromPartnerItem(element))
            store()->setPartnerItemStaticData(std::move(item), json::atoiMember(element, "company_id"));
    });
    onHttpGetPartnerStatusRequest();
    advanceLoader();
}

void LinkSever::onHttpGetPartnerStatusRequest() {
    sendToApi(kPartnerStatusPath, FormBody().field("pky", accessKey()), &LinkSever::onHttpGetPartnerStatusResponse);
}

void LinkSever::onHttpGetPartnerStatusResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kPartnerStatusPath)) return;
    // A company opens only once it has items, and is never closed again.
    reply.forEachDataElement([](const rapidjson::Value& element) {
        if (!json::hasMembers(element, {"id", "opened"})) return;
        std::shared_ptr<CouponPartnerGroupStaticData> group =
            store()->getPartnerItemStaticData(json::atoiMember(element, "id"));
        if (group && json::atoiMember(element, "opened") == kCompanyOpened) group->opened = true;
    });
}
