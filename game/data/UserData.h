// The logged-in player: balances, grade, session key, sign-in state and the server clock offset.
// One reader per reply that carries a player; each answers null when a member it requires is missing.
#pragma once

#include <memory>
#include <string>

#include <rapidjson/fwd.h>

#include "game/data/GameData.h"

class UserData final : public GameRecord<UserData> {
public:
    static constexpr int kMaxConsecutiveSignInDay = 7;

    int getId() const override { return id; }

    // Login: the player object "user" of "data", with "sess_key" beside it; the day count is capped at 7.
    static std::shared_ptr<UserData> fromLoginReply(const rapidjson::Value& data);
    // Registration with a name and password: the "u_" members of "data"; a new player.
    static std::shared_ptr<UserData> fromRegisterReply(const rapidjson::Value& data);
    // Quick registration: the "u_" members and the account flags of "data", none of them required.
    static std::shared_ptr<UserData> fromFlashRegisterReply(const rapidjson::Value& data);
    // Player-record refresh: the object "userInfo" of "data".
    static std::shared_ptr<UserData> fromUserInfoReply(const rapidjson::Value& data);
    // Nickname and avatar changes: the seven "u_" members of "data".
    static std::shared_ptr<UserData> fromAccountReply(const rapidjson::Value& data);
    // Coin purchase: as the account reply, but coins and diamonds arrive as JSON integers.
    static std::shared_ptr<UserData> fromBuyCoinReply(const rapidjson::Value& data);

    int id = -1;
    std::string nickname;
    int avatar = 0;
    std::string sessKey;
    int grade = 0;
    int coin = 0;
    int diamond = 0;
    int experience = 0;
    int isFirstSignInToday = 0;
    int consecutiveSignInDay = 0;
    int amePoint = 0;
    int claimedSignInReward = 0;
    bool isNewPlayer = false;
    int unreadMessageCount = 0;
    int serverTimeOffset = 0;
    int smsVerified = 0;
    int usernameBound = 0;
    bool promoCodeEnabled = true;
    std::string codeHandle;
};
