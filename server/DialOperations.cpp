// The prize list in slot order (slot n fills wheel picture n); coin and diamond prizes have no item.
#include "server/DialOperations.h"

#include "server/Router.h"

namespace farmserver {
namespace {

std::string renderPrizes(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const DialPrizeInfo& prize : catalog.dialPrizes) {
        out.beginObject();
        out.digits("p_id", prize.id);
        out.text("p_name", prize.name);
        out.digits("p_number", prize.reward.quantity);
        out.digits("p_type", prize.reward.type);
        out.digitsOrNull("p_itemID", prize.reward.itemId);
        out.endObject();
    }
    out.endArray();
    return out.str();
}

}  // namespace

DialOperations::DialOperations(ServerServices& services) : prizeData_(renderPrizes(services.catalog)) {}

void DialOperations::addTo(Router& router) {
    router.addOperation("Prize/getPriceList", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(prizeData_); });
}

}  // namespace farmserver
