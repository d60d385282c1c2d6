// The reward table: an array of days, each an array of its items (one each: the client shows and
// grants only the first). A claim grants the day the calendar shows, once a game day.
#include "server/SignInOperations.h"

#include "server/AccountStore.h"
#include "server/Refusal.h"
#include "server/RewardGrant.h"
#include "server/Router.h"
#include "server/SignInCalendar.h"

namespace farmserver {
namespace {

const char* const kAlreadySignedInText = "今天已經簽到過了，明天再來吧";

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

SignInOperations::SignInOperations(ServerServices& services)
    : services_(services), rewardData_(renderDays(services.catalog)) {}

void SignInOperations::addTo(Router& router) {
    router.addOperation("user/get_sign_in_reward_list", {true, Access::Public},
                        [this](Operation& op) { op.data.rawValue(rewardData_); });
    router.addOperation("user/claimsigninreward_s", {true, Access::Player}, [this](Operation& op) { claim(op); });
}

void SignInOperations::claim(Operation& op) const {
    AccountStore accounts(op.transaction());
    const std::int64_t today = services_.catalog.dayOf(op.now);
    const SignInStatus status = SignInCalendar::status(accounts.load(op.playerId), today);
    if (status.claimedToday || !accounts.recordSignIn(op.playerId, status.streak, today)) {
        throw Refusal(RefusalCode::GameRule, kAlreadySignedInText);
    }
    RewardGrant(op.transaction())
        .grant(op.playerId, services_.catalog.signInDays[static_cast<std::size_t>(status.calendarDay - 1)]);
    op.data.beginObject();
    op.data.endObject();
}

}  // namespace farmserver
