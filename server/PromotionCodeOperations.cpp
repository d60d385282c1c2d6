// A wrong code and one already used get the same answer, so the reply does not tell a guesser
// which codes exist. The reply's type decides whether the client shows "兌換成功".
#include "server/PromotionCodeOperations.h"

#include "server/MessageStore.h"
#include "server/PromotionClaimStore.h"
#include "server/Refusal.h"
#include "server/RewardGrant.h"
#include "server/Router.h"

namespace farmserver {
namespace {

const char* const kWrongOrUsedText = "推廣碼錯誤或已被使用";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

void PromotionCodeOperations::addTo(Router& router) {
    router.addOperation("promotion/claim_promotion_code_s", {true, Access::Player},
                        [this](Operation& op) { claim(op); });
}

std::string PromotionCodeOperations::normalised(std::string_view typed) {
    while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
    std::string code(typed);
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return code;
}

void PromotionCodeOperations::claim(Operation& op) const {
    const PromotionCodeInfo* code = services_.catalog.promotionCode(normalised(op.form.text("code")));
    if (!code || !PromotionClaimStore(op.transaction()).claim(op.playerId, code->code, op.now)) {
        throw Refusal(RefusalCode::GameRule, kWrongOrUsedText);
    }
    RewardGrant rewards(op.transaction());
    for (const RewardInfo& reward : code->rewards) rewards.grant(op.playerId, reward);
    MessageStore messages(op.transaction());
    for (const MessageTemplate& message : code->messages) messages.add(op.playerId, message, op.now);
    op.data.beginObject();
    op.data.text("type", code->replyType);
    op.data.endObject();
}

}  // namespace farmserver
