// The reward table: an array of days, each an array of its items (one each: the client shows and
// grants only the first).
#include "server/SignInOperations.h"

#include "server/Router.h"

namespace farmserver {
namespace {

std::string renderDays(const GameCatalog& catalog) {
    JsonWriter out;
    out.beginArray();
    for (const RewardInfo& reward : catalog.signInDays) {
        out.beginArray();
        out.beginObject();
        out.digits("item_id", reward.itemId.value_or(0));
        out.digits("p_type", reward.type);
        out.digits("quantity", reward.quantity);
        out.endObject();
        out.endArray();
    }
    out.endArray();
    return out.str();
}

}  // namespace

SignInOperations::SignInOperations(ServerServices& services) : rewardData_(renderDays(services.catalog)) {}

void SignInOperations::addTo(Router& router) {
    router.addOperation("user/get_sign_in_reward_list", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(rewardData_); });
}

}  // namespace farmserver
