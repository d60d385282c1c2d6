// Player readers. The "u_" member set is shared by registration, refresh, nickname, avatar and coin
// replies; the login reply names the same values without the prefix.
#include "game/data/UserData.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "game/data/JsonFields.h"

namespace {

// The presence test is kept apart from the reading below because quick registration reads the same
// members without requiring them.
bool hasAccountMembers(const rapidjson::Value& object) {
    return json::hasMembers(object, {"u_id", "u_nickname", "u_head_portrait_path", "u_grade", "u_experience",
                                     "u_DiamondsNumber", "u_goldNumber"});
}

// Does no checking of its own; callers that need the members present must call hasAccountMembers
// first. It fills just these seven values, so session key, sign-in state and clock offset are
// still at their defaults when it returns.
std::shared_ptr<UserData> readAccountMembers(const rapidjson::Value& object) {
    auto user = std::make_shared<UserData>();
    user->id = json::atoiMember(object, "u_id", user->id);
    user->nickname = json::textMember(object, "u_nickname");
    user->avatar = json::atoiMember(object, "u_head_portrait_path");
    user->grade = json::atoiMember(object, "u_grade");
    user->experience = json::atoiMember(object, "u_experience");
    user->diamond = json::atoiMember(object, "u_DiamondsNumber");
    user->coin = json::atoiMember(object, "u_goldNumber");
    return user;
}

}  // namespace

std::shared_ptr<UserData> UserData::fromLoginReply(const rapidjson::Value& data) {
    const rapidjson::Value* object = json::member(data, "user");
    // The null test must come first, because the member test dereferences the pointer.
    if (!object || !json::hasMembers(*object, {"id", "nickname", "avatar", "grade", "experience", "diamond", "gold",
                                                "is_first_sign_in_today", "consecutive_sign_in_day"}))
        return nullptr;
    auto user = std::make_shared<UserData>();
    user->id = json::atoiMember(*object, "id", user->id);
    user->nickname = json::textMember(*object, "nickname");
    user->avatar = json::atoiMember(*object, "avatar");
    user->grade = json::atoiMember(*object, "grade");
    user->experience = json::atoiMember(*object, "experience");
    user->diamond = json::atoiMember(*object, "diamond");
    user->coin = json::atoiMember(*object, "gold");
    user->isFirstSignInToday = json::atoiMember(*object, "is_first_sign_in_today");
    // A streak of 12 days becomes 7, while 3 stays 3. The cap keeps the count within the seven-day
    // reward calendar.
    user->consecutiveSignInDay = std::min(json::atoiMember(*object, "consecutive_sign_in_day"), kMaxConsecutiveSignInDay);
    // This value and the next are not in the required list above, so a reply without them still
    // logs the player in.
    user->amePoint = json::atoiMember(*object, "ame_point");
    user->claimedSignInReward = json::atoiMember(*object, "claimed_sign_in_reward");
    user->isNewPlayer = false;
    // Read from the outer object, because the key lies beside "user" and not inside it. It is not
    // required either, so a record can come back without a usable key.
    user->sessKey = json::textMember(data, "sess_key");
    return user;
}

std::shared_ptr<UserData> UserData::fromRegisterReply(const rapidjson::Value& data) {
    // Beyond the seven shared members only "u_isSign_today" is demanded; the day count and session
    // key are read without a presence test.
    if (!hasAccountMembers(data) || !json::hasMembers(data, {"u_isSign_today"})) return nullptr;
    auto user = readAccountMembers(data);
    user->isFirstSignInToday = json::atoiMember(data, "u_isSign_today");
    user->consecutiveSignInDay = json::atoiMember(data, "consecutive_sign_in_day");
    user->sessKey = json::textMember(data, "sess_key");
    // Must be set explicitly, since the field starts as false and the shared reader does not touch
    // it.
    user->isNewPlayer = true;
    return user;
}

std::shared_ptr<UserData> UserData::fromFlashRegisterReply(const rapidjson::Value& data) {
    // With only the object test, a reply without "u_id" gives a record whose id is still -1. A
    // non-null result therefore does not prove that an account came with it.
    if (!data.IsObject()) return nullptr;
    auto user = readAccountMembers(data);
    user->isFirstSignInToday = json::atoiMember(data, "claimed_sign_in_reward");
    user->consecutiveSignInDay = json::atoiMember(data, "consecutive_sign_in_day");
    user->usernameBound = json::atoiMember(data, "username_binded");
    user->smsVerified = json::atoiMember(data, "sms_verified");
    user->sessKey = json::textMember(data, "sess_key");
    user->isNewPlayer = true;
    return user;
}

std::shared_ptr<UserData> UserData::fromUserInfoReply(const rapidjson::Value& data) {
    const rapidjson::Value* object = json::member(data, "userInfo");
    if (!object || !hasAccountMembers(*object) ||
        !json::hasMembers(*object, {"claimed_sign_in_reward", "consecutive_sign_in_day"}))
        return nullptr;
    // The result carries only the seven shared values. The session key and clock offset are not in
    // it, so storing it in place of the logged-in player would lose them.
    return readAccountMembers(*object);
}

// The same gate and reader as above, but applied to "data" itself instead of a nested object.
std::shared_ptr<UserData> UserData::fromAccountReply(const rapidjson::Value& data) {
    return hasAccountMembers(data) ? readAccountMembers(data) : nullptr;
}

std::shared_ptr<UserData> UserData::fromBuyCoinReply(const rapidjson::Value& data) {
    if (!hasAccountMembers(data)) return nullptr;
    auto user = readAccountMembers(data);
    // These two reads must follow the shared reader, which has already filled both fields through
    // its text-to-number path; the integer reads replace those results.
    user->diamond = json::intMember(data, "u_DiamondsNumber");
    user->coin = json::intMember(data, "u_goldNumber");
    return user;
}
