// The prize list in slot order (slot n fills wheel picture n); coin and diamond prizes have no item.
// A spin answers code 2 with the diamonds held when they do not cover the cost (the client then
// corrects its count silently); otherwise the reply's diamonds are those left after the cost and
// any diamond prize, since the client adds nothing for a diamond prize itself.
#include "server/DialOperations.h"

#include "server/AccountStore.h"
#include "server/Crypto.h"
#include "server/Refusal.h"
#include "server/RewardGrant.h"
#include "server/Router.h"
#include "server/TaskProgressStore.h"

namespace farmserver {
namespace {

const char* const kNoDiamondsText = "鑽石不足";

// What the prize list and a spin's reply say of a slot.
void writePrize(JsonWriter& out, const DialPrizeInfo& prize) {
    out.digits("p_id", prize.id);
    out.digits("p_number", prize.reward.quantity);
    out.digits("p_type", prize.reward.type);
    out.digitsOrNull("p_itemID", prize.reward.itemId);
}

std::string renderPrizes(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const DialPrizeInfo& prize : catalog.dialPrizes) {
        out.beginObject();
        out.text("p_name", prize.name);
        writePrize(out, prize);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

std::uint32_t totalWeightOf(const std::vector<DialPrizeInfo>& prizes) {
    std::uint32_t total = 0;
    for (const DialPrizeInfo& prize : prizes) total += static_cast<std::uint32_t>(prize.weight);
    return total;
}

}  // namespace

DialOperations::DialOperations(ServerServices& services)
    : services_(services),
      prizeData_(renderPrizes(services.catalog)),
      totalWeight_(totalWeightOf(services.catalog.dialPrizes)) {}

void DialOperations::addTo(Router& router) {
    router.addOperation("Prize/getPriceList", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(prizeData_); });
    router.addOperation("Prize/getPrice_s", {true, Access::Player}, [this](Operation& op) { spin(op); });
}

const DialPrizeInfo& DialOperations::prizeForTicket(const std::vector<DialPrizeInfo>& prizes, std::uint32_t ticket) {
    for (const DialPrizeInfo& prize : prizes) {
        const auto weight = static_cast<std::uint32_t>(prize.weight);
        if (ticket < weight) return prize;
        ticket -= weight;
    }
    return prizes.back();
}

void DialOperations::spin(Operation& op) const {
    AccountStore accounts(op.transaction());
    if (!accounts.spend(op.playerId, kDiamondCurrency, services_.catalog.rules.dialCost)) {
        JsonWriter data;
        data.beginObject();
        data.digits("p_remain_diamond", accounts.load(op.playerId).diamonds);
        data.endObject();
        throw Refusal(RefusalCode::DialNoDiamonds, kNoDiamondsText, data.str());
    }
    const DialPrizeInfo& prize = prizeForTicket(services_.catalog.dialPrizes, crypto::randomBelow(totalWeight_));
    RewardGrant(op.transaction()).grant(op.playerId, prize.reward);
    TaskProgressStore(op.transaction(), services_.catalog)
        .record(op.playerId, "dial", prize.id, 1, services_.catalog.dayOf(op.now));

    op.data.beginObject();
    writePrize(op.data, prize);
    op.data.digits("p_remain_diamond", accounts.load(op.playerId).diamonds);
    op.data.endObject();
}

}  // namespace farmserver
