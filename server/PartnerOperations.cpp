// Partner items and company status, rendered once. An item's description is its discount line,
// a line break, then the product text: the client splits it there. An exchange takes every
// criterion of the item (the client checks none and shows only the first) and sends the coupon
// as a message whose first line, all the client keeps, is the discount.
#include "server/PartnerOperations.h"

#include "server/AccountStore.h"
#include "server/MessageStore.h"
#include "server/PartnerExchangeStore.h"
#include "server/Refusal.h"
#include "server/Router.h"
#include "server/WarehouseStore.h"

namespace farmserver {
namespace {

// Serves the partner catalog and sells its coupons. Item list and company status are rendered to
// JSON strings at construction and sent unchanged to any caller, while an exchange runs for a
// verified player. The exchange checks the request, takes the item's criteria, records the
// purchase and adds a coupon message, all through the operation's one transaction.
const char* const kUnknownItemText = "找不到這項兌換商品";
const char* const kClosedText = "即將推出！";
const char* const kOneAtATimeText = "一次只能兌換一張優惠券";
const char* const kNoProductText = "加工品不足";

// The status list and the exchange both use this test, so a company shown as closed also refuses
// exchanges. One marked opened but without items counts as closed.
bool isOpen(const PartnerCompanyInfo& company) { return company.opened && !company.items.empty(); }

void takeCriterion(Transaction& tx, std::int64_t playerId, const PartnerCriterion& criterion) {
    // For factory products `criterion.id` names the product to take from the warehouse. For other
    // types the type itself says what the account pays, and the id plays no part.
    if (criterion.type != kFactoryKind) {
        AccountStore(tx).pay(playerId, criterion.type, criterion.quantity);
    } else if (!WarehouseStore(tx).take(playerId, kFactoryKind, criterion.id, criterion.quantity)) {
        throw Refusal(RefusalCode::GameRule, kNoProductText);
    }
}

// `exchangeId` must come from a row already recorded, since it becomes the message's record id.
// The sponsor code stays unset here; MessageStore::add creates one for the online partner.
MessageRow couponMessage(const GameCatalog::PartnerItemOf& bought, std::int64_t exchangeId, std::int64_t now) {
    MessageRow message;
    message.companyId = bought.company.id;
    message.itemId = bought.item.id;
    message.recordId = exchangeId;
    // Line one is the discount, line two the item name, and the description follows.
    message.text = bought.item.discount + "\n" + bought.item.name + "\n" + bought.item.description;
    message.companyName = bought.company.name;
    if (!bought.item.category.empty()) message.itemCategory = bought.item.category;
    message.expireAt = MessageStore::expiryAfter(bought.item.validDays, now);
    return message;
}

std::string renderItems(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const PartnerCompanyInfo& company : catalog.partners) {
        for (const PartnerItemInfo& item : company.items) {
            out.beginObject();
            out.digits("id", item.id);
            out.text("name", item.name);
            // Unlike the coupon text, this has no name line, because the name is sent in its own
            // field.
            out.text("description", item.discount + "\n" + item.description);
            out.text("category_description", item.category);
            out.digits("company_id", company.id);
            out.key("criteria");
            out.beginArray();
            for (const PartnerCriterion& criterion : item.criteria) {
                out.beginObject();
                out.digits("id", criterion.id);
                out.digits("type", criterion.type);
                out.digits("quantity", criterion.quantity);
                out.endObject();
            }
            out.endArray();
            out.endObject();
        }
    }
    out.endArray();
    return out.str();
}

std::string renderStatus(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const PartnerCompanyInfo& company : catalog.partners) {
        out.beginObject();
        out.digits("id", company.id);
        // Closed companies are listed too, with 0.
        out.digits("opened", isOpen(company) ? 1 : 0);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

// Both strings are fixed from here on; requests only copy them into the reply.
PartnerOperations::PartnerOperations(ServerServices& services)
    : services_(services), itemData_(renderItems(services.catalog)), statusData_(renderStatus(services.catalog)) {}

void PartnerOperations::addTo(Router& router) {
    const OperationOptions open{true, Access::Public};
    router.addOperation("Ame/get_item_list", open, [this](Operation& op) { op.data.rawValue(itemData_); });
    router.addOperation("ame/getCompanysInfo", open, [this](Operation& op) { op.data.rawValue(statusData_); });
    router.addOperation("Ame/exchange_item_s", {true, Access::Player}, [this](Operation& op) { exchange(op); });
}

void PartnerOperations::exchange(Operation& op) const {
    const auto bought = services_.catalog.partnerItem(op.form.positiveInt("item_id"));
    // The quantity is judged before the lookup result, so an unknown item with quantity 2 is
    // refused with the one-at-a-time text.
    if (op.form.number("quantity") != 1) throw Refusal(RefusalCode::GameRule, kOneAtATimeText);
    if (!bought) throw Refusal(RefusalCode::GameRule, kUnknownItemText);
    if (!isOpen(bought->company)) throw Refusal(RefusalCode::GameRule, kClosedText);
    // A refusal at the second criterion comes after the first was already taken, so the exchange
    // relies on the transaction not being committed when a Refusal leaves this handler.
    for (const PartnerCriterion& criterion : bought->item.criteria) {
        takeCriterion(op.transaction(), op.playerId, criterion);
    }
    // Recorded before the message is added, because the message carries this id.
    const std::int64_t exchangeId =
        PartnerExchangeStore(op.transaction()).record(op.playerId, bought->company.id, bought->item.id, op.now);
    MessageStore(op.transaction()).add(op.playerId, couponMessage(*bought, exchangeId, op.now), op.now);

    op.data.beginObject();
    op.data.digits("id", exchangeId);
    // The account is loaded again after the payments, so the balance sent already includes them.
    op.data.digits("ame_point", AccountStore(op.transaction()).load(op.playerId).amePoints);
    op.data.endObject();
}

}  // namespace farmserver
