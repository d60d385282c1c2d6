// The accounts table: credentials, the player record (balances, grade, profile) and sign-in state.
// Balances change only through these calls, inside the action's transaction.
#pragma once

#include "server/Database.h"
#include "server/PasswordHasher.h"

#include <cstdint>
#include <optional>
#include <string>

namespace farmserver {

struct PlayerRecord {
    std::int64_t id = 0;
    std::string username;
    std::string nickname;
    int avatar = 1;
    int grade = 1;
    std::int64_t experience = 0;
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::int64_t amePoints = 0;
    bool usernameBound = false;
    bool smsVerified = false;
    int signInStreak = 0;                       // consecutive days claimed, up to the last claim
    std::optional<std::int64_t> lastSignInDay;  // game day of the last claim
    std::optional<std::int64_t> lastLoginDay;
};

struct NewAccount {
    std::string username;
    StoredPassword password;
    std::string nicknamePrefix;  // the nickname is the prefix and the account id
    int avatar = 1;
    int grade = 1;
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    bool usernameBound = false;
};

class AccountStore {
public:
    explicit AccountStore(Transaction& tx) : tx_(tx) {}

    std::int64_t create(const NewAccount& account, std::int64_t now);
    std::optional<PlayerRecord> find(std::int64_t id);
    // Throws a database error when the id is gone (the session check runs first).
    PlayerRecord load(std::int64_t id);

    struct Login {
        std::int64_t id = 0;
        StoredPassword password;
    };
    std::optional<Login> findLogin(std::string_view username);
    std::optional<StoredPassword> storedPassword(std::int64_t id);
    bool usernameTaken(std::string_view username, std::int64_t exceptId = 0);

    // Balances by currency (coins, diamonds, plant essence). Spending is one conditional UPDATE,
    // so a balance never goes below zero, even when two actions of one player race.
    // Takes `amount` when the player holds that much; false, with nothing taken, otherwise.
    bool spend(std::int64_t id, int currency, std::int64_t amount);
    // As spend, but refuses the action with the shortage text ("金幣不足", ...) instead.
    void pay(std::int64_t id, int currency, std::int64_t amount);
    void credit(std::int64_t id, int currency, std::int64_t amount);

    void setNickname(std::int64_t id, std::string_view nickname);
    void setAvatar(std::int64_t id, int avatar);
    void setCredentials(std::int64_t id, std::string_view username, const StoredPassword& password);
    void setPhoneVerified(std::int64_t id, std::string_view phone);
    void setLastLoginDay(std::int64_t id, std::int64_t day);
    // Records today's sign-in claim with the streak it makes; false, changing nothing, when
    // today's claim is already recorded.
    bool recordSignIn(std::int64_t id, int streak, std::int64_t day);

private:
    Transaction& tx_;
};

}  // namespace farmserver
