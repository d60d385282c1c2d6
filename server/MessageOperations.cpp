// The message list: deleted and expired messages are left out (the client asks for
// "is_deleted=false"); the text's first line is what the list shows. The marks name a message by
// its id alone: the session fields the client appends say whose it must be. Each request sets
// its one mark (the client always sends 1); the client shows only a refused deletion, the
// redemption of a coupon already used.
#include "server/MessageOperations.h"

#include "server/MessageStore.h"
#include "server/Refusal.h"
#include "server/Router.h"

namespace farmserver {
namespace {

const char* const kNoMessageText = "找不到這封郵件";
const char* const kGoneText = "這封郵件已經刪除或不存在";

}  // namespace

void MessageOperations::addTo(Router& router) {
    const OperationOptions player{true, Access::Player};
    router.addOperation("Message/get_exchange_message_s", {.access = Access::Player, .readOnly = true},
                        [this](Operation& op) { messageList(op); });
    router.addOperation("Message/mark_exchange_message_read_status", player, [this](Operation& op) { markRead(op); });
    router.addOperation("Message/mark_exchange_message_deleted_status", player,
                        [this](Operation& op) { markDeleted(op); });
}

void MessageOperations::messageList(Operation& op) const {
    op.data.beginArray();
    for (const MessageRow& message : MessageStore(op.transaction()).listActive(op.playerId, op.now)) {
        op.data.beginObject();
        op.data.digits("message_id", message.id);
        op.data.digits("company_id", message.companyId);
        op.data.digits("item_id", message.itemId);
        op.data.digits("record_id", message.recordId);
        op.data.text("message", message.text);
        op.data.digitsOrNull("sponsor_code_id", message.sponsorCodeId);
        op.data.digits("post_read_action", message.postReadAction);
        op.data.digits("is_read", message.read ? 1 : 0);
        op.data.digits("is_deleted", message.deleted ? 1 : 0);
        op.data.digits("expire_time", message.expireAt);
        op.data.text("company_name", message.companyName);
        op.data.textOrNull("item_category", message.itemCategory);
        op.data.textOrNull("sponsor_code", message.sponsorCode);
        op.data.endObject();
    }
    op.data.endArray();
}

void MessageOperations::markRead(Operation& op) const {
    if (!MessageStore(op.transaction()).markRead(op.playerId, op.form.number("message_id"))) {
        throw Refusal(RefusalCode::GameRule, kNoMessageText);
    }
    op.data.beginObject();
    op.data.endObject();
}

void MessageOperations::markDeleted(Operation& op) const {
    if (!MessageStore(op.transaction()).markDeleted(op.playerId, op.form.number("message_id"))) {
        throw Refusal(RefusalCode::GameRule, kGoneText);
    }
    op.data.beginObject();
    op.data.endObject();
}

}  // namespace farmserver
