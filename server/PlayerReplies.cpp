// Player record members; the key names are the client's.
#include "server/PlayerReplies.h"

namespace farmserver {

void PlayerReplies::writeProfile(JsonWriter& out, const PlayerRecord& player, Balances balances) {
    out.digits("u_id", player.id);
    out.text("u_nickname", player.nickname);
    out.digits("u_head_portrait_path", player.avatar);
    out.digits("u_grade", player.grade);
    out.digits("u_experience", player.experience);
    if (balances == Balances::Integers) {
        out.integer("u_DiamondsNumber", player.diamonds);
        out.integer("u_goldNumber", player.coins);
    } else {
        out.digits("u_DiamondsNumber", player.diamonds);
        out.digits("u_goldNumber", player.coins);
    }
}

void PlayerReplies::writeSignIn(JsonWriter& out, const SignInStatus& signIn) {
    out.digits("consecutive_sign_in_day", signIn.calendarDay);
    out.digits("claimed_sign_in_reward", signIn.claimedToday ? 1 : 0);
}

void PlayerReplies::writeLoginUser(JsonWriter& out, const PlayerRecord& player, const SignInStatus& signIn,
                                   bool firstLoginToday) {
    out.key("user");
    out.beginObject();
    out.digits("id", player.id);
    out.text("nickname", player.nickname);
    out.digits("avatar", player.avatar);
    out.digits("grade", player.grade);
    out.digits("experience", player.experience);
    out.digits("diamond", player.diamonds);
    out.digits("gold", player.coins);
    out.digits("is_first_sign_in_today", firstLoginToday ? 1 : 0);
    out.digits("ame_point", player.amePoints);
    writeSignIn(out, signIn);
    out.endObject();
}

}  // namespace farmserver
