// The player record as the client reads it: the seven "u_" members of the registration, refresh,
// nickname and avatar replies, and the login reply's "user" object. Every value is a string.
#pragma once

#include "server/AccountStore.h"
#include "server/JsonWriter.h"
#include "server/SignInCalendar.h"

namespace farmserver {

class PlayerReplies {
public:
    // How u_DiamondsNumber and u_goldNumber are written: strings of digits in most replies, bare
    // integers in the coin exchange's.
    enum class Balances { Digits, Integers };
    // Members of the current object: u_id, u_nickname, u_head_portrait_path, u_grade, u_experience,
    // u_DiamondsNumber, u_goldNumber.
    static void writeProfile(JsonWriter& out, const PlayerRecord& player, Balances balances = Balances::Digits);
    // Members of the current object: the sign-in pair the refresh and registrations carry.
    static void writeSignIn(JsonWriter& out, const SignInStatus& signIn);
    // The login reply's "user" object.
    static void writeLoginUser(JsonWriter& out, const PlayerRecord& player, const SignInStatus& signIn,
                               bool firstLoginToday);
};

}  // namespace farmserver
