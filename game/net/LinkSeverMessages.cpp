// Messages, partners and promotion codes: the message list (for the loader and the message panel)
// with the read and deleted marks, the partner item catalog, the companies' opened status, the
// exchange of a partner item and the claim of a promotion code.
#include <memory>

#include <rapidjson/document.h>

#include "engine/platform/HttpClient.h"
#include "game/data/NotificationNames.h"
#include "game/data/CouponPartnerGroupStaticData.h"
#include "game/data/CouponPartnerItemStaticData.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/JsonFields.h"
#include "game/data/MessageExchangeStaticData.h"
#include "game/data/UserData.h"
#include "game/net/AlertPort.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ServerReply.h"

namespace {

constexpr int kMessageUnread = 0;
constexpr int kCompanyOpened = 1;
constexpr const char* kExchangeDone = "兌換成功";
// The reply type of the welcome code, which the player is not told about.
constexpr const char* kSilentPromotionType = "OPRP_YYGJRVI";

}  // namespace

std::span<const LinkSever::Operation> LinkSever::messageOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpMessageExchangeResponse, "Message/get_exchange_message_s"},
        {&LinkSever::onHttpMessageExchangeReadResponse, "Message/mark_exchange_message_read_status", Blocking::No,
         OnRefusal::BodyNotRead},
        // A deletion also redeems a coupon at a shop's counter: its refusal is shown over the coupon.
        {&LinkSever::onHttpMessageExchangeDeleteResponse, "Message/mark_exchange_message_deleted_status"},
        {&LinkSever::onHttpPartnerItemResponse, "Ame/get_item_list"},
        {&LinkSever::onHttpGetPartnerStatusResponse, "ame/getCompanysInfo"},
        {.handler = &LinkSever::onHttpAmeItemExchangeResponse,
         .path = "Ame/exchange_item_s",
         .repeat = Repeat::Dropped},
        {.handler = &LinkSever::onHttpPromotionCodeResponse,
         .path = "promotion/claim_promotion_code_s",
         .repeat = Repeat::Dropped},
    };
    return kRows;
}

// [SECTION] messages

void LinkSever::onHttpMessageExchangeRequestNoStartLayer() {
    if (messageDeletesInFlight_ > 0) {
        messageListWaiting_ = true;
        return;
    }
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

// The marks carry the message id alone; the session fields follow, so that the server can tell whose
// message it is.
void LinkSever::onHttpMessageExchangeReadRequest(int messageId) {
    FormBody body;
    body.field("message_id", messageId).field("is_read", "1").field("pky", accessKey()).append(sessionFields());
    request(&LinkSever::onHttpMessageExchangeReadResponse, body);
}

void LinkSever::onHttpMessageExchangeDeleteRequest(int messageId) {
    FormBody body;
    body.field("message_id", messageId).field("is_deleted", "1").field("pky", accessKey()).append(sessionFields());
    const Operation& operation = operationOf(&LinkSever::onHttpMessageExchangeDeleteResponse);
    ++messageDeletesInFlight_;
    // Counted whatever the outcome, a failed transfer and a reply that never came included.
    send(apiBaseUrl + operation.path, body.text(),
         [this, &operation](const engine::HttpResponse* response) {
             ServerReply reply;
             if (receive(operation, response, reply)) onHttpMessageExchangeDeleteResponse(reply);
             messageDeleteAnswered();
         },
         operation.blocking);
}

void LinkSever::messageDeleteAnswered() {
    if (messageDeletesInFlight_ > 0) --messageDeletesInFlight_;
    if (messageDeletesInFlight_ > 0 || !messageListWaiting_) return;
    messageListWaiting_ = false;
    onHttpMessageExchangeRequestNoStartLayer();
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

void LinkSever::onHttpAmeItemExchangeRequest(int itemId, int quantity) {
    if (itemId <= 0 || quantity <= 0) return;
    FormBody between;
    between.field("item_id", itemId).field("quantity", quantity);
    request(&LinkSever::onHttpAmeItemExchangeResponse, sessionFields(between).field("pky", accessKey()));
}

// The coupon comes as a message; the points left come at once, the products and the rest of the
// player with the reloads.
void LinkSever::onHttpAmeItemExchangeResponse(const ServerReply& reply) {
    showAlert(AlertMessage, kExchangeDone, 0);
    const rapidjson::Value* data = reply.data();
    if (!data || !json::hasMembers(*data, {"id", "ame_point"})) return;
    store()->modifyAmePoint(json::atoiMember(*data, "ame_point"));
    onHttpMessageExchangeRequestNoStartLayer();
    store()->updateWareHouseDynamicData(kItemFactoryOutCome);
}

// [SECTION] promotion codes

void LinkSever::onHttpPromotionCodeRequest(const std::string& code) {
    request(&LinkSever::onHttpPromotionCodeResponse,
            sessionFields().playerText("code", code).field("pky", accessKey()));
}

// What a code grants arrives with the player record, the stock of the kinds a code can give and the
// message list.
void LinkSever::onHttpPromotionCodeResponse(const ServerReply& reply) {
    const rapidjson::Value* data = reply.data();
    if (!data) return;
    if (json::textMember(*data, "type") != kSilentPromotionType) showAlert(AlertMessage, kExchangeDone, 0);
    store()->updateWareHouseDynamicData({kItemSeed, kItemOutCome, kItemConsume});
    onHttpMessageExchangeRequestNoStartLayer();
}
