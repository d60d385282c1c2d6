// The message list: deleted and expired messages are left out (the client asks for
// "is_deleted=false"); the text's first line is what the list shows.
#include "server/MessageOperations.h"

#include "server/MessageStore.h"
#include "server/Router.h"

namespace farmserver {

void MessageOperations::addTo(Router& router) {
    router.addOperation("Message/get_exchange_message_s", {true, Access::Player},
                        [this](Operation& op) { messageList(op); });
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

}  // namespace farmserver
