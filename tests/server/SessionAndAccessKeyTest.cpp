// Every player's action needs that player's valid session, and every request that carries the
// access key needs the right one. Refusals carry no data, so nothing of another player leaks.
#include "server/TestServer.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

// One request that acts for a player, without the session fields, which the test appends.
struct PlayerRoute {
    const char* path;
    std::string fields;  // the operation's own fields; {uid} is the named player
};

// The requests tried with bad sessions. A path that is not listed here gets no session check from
// this test, so a new player action needs a row. The key is part of each row that needs it, so
// that a refusal comes from the session and not from the key; Plant/Pyrethrum and User/addGold
// send none.
std::vector<PlayerRoute> playerRoutes() {
    const std::string key = std::string("pky=") + TestServer::kAccessKey;
    // The spaces before some equals signs belong to the field names as sent, so they must stay.
    return {
        {"User/view_s", key},
        {"User/addUserNickname", "uid={uid}&nickname=Mallory&" + key},
        {"User/updataHeader", "uid={uid}&Hid=2&" + key},
        {"user/allocateUsernamePW_s", key + "&oldUsername =x&oldPassword=y&newUsername =stolen&newPassword=z"},
        {"user/fireSMSVeriCode_s", key + "&countrycode =&phoneno=0912345678"},
        {"user/confirmSMSVeriCode_s", key + "&codeHandle =abc&code=123456"},
        {"seed/getSeedList_s", key},
        {"Plant/getcrop", key},
        {"Crops/getwarehouseList_s", "type=1&" + key},
        {"Make/get_existing_process_s", "is_claimed=0&is_enabled=1&" + key},
        {"Research/get_user_research_info_s", key},
        {"task/auto_start_task_s", key},
        {"task/get_user_task_progress_s", key},
        {"Message/get_exchange_message_s", "is_deleted=false&" + key},
        {"Plant/plants", "landID=1&seedID=1&fid=1&" + key},
        {"Seed/ReclaimedLand", "lid=7&" + key},
        {"Plant/Pyrethrum", "pid=1&tid=4"},
        {"Plant/harvestCrops", "pid=1&" + key},
        {"Crops/buyitems_s", "i_type=1&itemID=1&itemN=1&" + key},
        {"Crops/sellCrops_s", "type=1&cid=1&cNumber=1&" + key},
        {"User/addGold", "uid={uid}&glodN=320"},
        {"Make/start_product_process_s", "product_id=2&" + key},
        {"Make/claim_done_process", "process_id=1&" + key},
        {"Research/upgrade_research", "research_id=2&" + key},
        {"task/claim_task_s", "task_id=21&" + key},
        {"user/claimsigninreward_s", key},
        {"Message/mark_exchange_message_read_status", "message_id=1&is_read=1&" + key},
        {"Message/mark_exchange_message_deleted_status", "message_id=1&is_deleted=1&" + key},
        {"Ame/exchange_item_s", "item_id=2&quantity=1&" + key},
        {"promotion/claim_promotion_code_s", "code=ZKTRQB7&" + key},
        {"Prize/getPrice_s", key},
    };
}

// Fills in the first mark only, which is enough because no row has more than one; fields without a
// mark come back unchanged. With id 7, "uid={uid}&Hid=2" becomes "uid=7&Hid=2".
std::string withPlayer(const std::string& fields, std::int64_t id) {
    std::string body = fields;
    const std::string mark = "{uid}";
    if (const auto at = body.find(mark); at != std::string::npos) body.replace(at, mark.size(), std::to_string(id));
    return body;
}

// The data member must be absent altogether, so even a null or empty one fails.
void expectRefusedWithoutData(const rapidjson::Document& reply, int code) {
    // Guards the lookup below, as rapidjson does not allow reading a member that is missing. A
    // failure leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(reply.HasMember("code"));
    EXPECT_EQ(reply["code"].GetInt(), code);
    EXPECT_TRUE(reply["message"].IsString());
    EXPECT_FALSE(reply.HasMember("data"));
}

// Each test gets a fresh server with two registered players. The members are initialised in the
// order written, so the server has to stay first: both registrations call it.
class SessionTest : public ::testing::Test {
protected:
    TestServer server;
    TestPlayer alice = server.quickRegister();
    TestPlayer bob = server.quickRegister();
};

// Tries every route with every attempt. All of them name Alice where the route has a uid, so the
// uid never explains a refusal by being someone else's, and only the session part varies.
TEST_F(SessionTest, EveryPlayerRouteRefusesAMissingWrongOrBorrowedSession) {
    struct Attempt {
        const char* what;
        std::string appended;
    };
    // Each text is glued to the end of a body, hence the leading ampersand. The unknown player and
    // the malformed id are paired with a key that is valid for Alice, so the id alone must cause
    // the refusal. The last id decodes to "1 OR 1", which must not be read as 1.
    const std::vector<Attempt> attempts = {
        {"no session fields", ""},
        {"a player id without a key", "&user_id=" + std::to_string(alice.id)},
        {"an empty key", "&user_id=" + std::to_string(alice.id) + "&sess_key="},
        {"a made-up key", "&user_id=" + std::to_string(alice.id) + "&sess_key=" + std::string(64, 'a')},
        {"another player's key", "&user_id=" + std::to_string(alice.id) + "&sess_key=" + bob.sessKey},
        {"an unknown player", "&user_id=999999&sess_key=" + alice.sessKey},
        {"a player id that is not a number", "&user_id=1%20OR%201&sess_key=" + alice.sessKey},
    };
    for (const PlayerRoute& route : playerRoutes()) {
        for (const Attempt& attempt : attempts) {
            SCOPED_TRACE(std::string(route.path) + " with " + attempt.what);
            const auto reply = server.api(route.path, withPlayer(route.fields, alice.id) + attempt.appended);
            // The one exception is this route with no session fields at all. As soon as any are
            // sent, even bad ones, it must refuse like the others.
            if (std::string(route.path) == "User/view_s" && attempt.appended.empty()) {
                // The refresh the start screen sends before anyone has logged in: nothing to show.
                EXPECT_EQ(reply["code"].GetInt(), 0);
                EXPECT_FALSE(reply.HasMember("data"));
                continue;
            }
            expectRefusedWithoutData(reply, 4);
        }
    }
}

// Covers the two ways to mix identities: a session that is valid but belongs to someone other than
// the uid, and a user_id that matches the uid but comes with another player's key. Both must end
// in code 4.
TEST_F(SessionTest, BorrowedSessionsChangeNothing) {
    const std::string aliceBody = "uid=" + std::to_string(alice.id) + "&nickname=Mallory&pky=" + TestServer::kAccessKey;
    // Bob's valid session, but Alice's id in "uid": the two ids disagree.
    expectRefusedWithoutData(server.api("User/addUserNickname", aliceBody + "&" + TestServer::sessionFields(bob)), 4);
    expectRefusedWithoutData(server.api("User/addUserNickname", aliceBody + "&user_id=" + std::to_string(alice.id) +
                                                                    "&sess_key=" + bob.sessKey),
                             4);

    // A refusal code alone would not show that nothing was written, so Alice's profile is read
    // back with her own session, which must still work after the refused calls.
    const auto view = server.api("User/view_s", "user_id=" + std::to_string(alice.id) +
                                                    "&pky=" + TestServer::kAccessKey + "&sess_key=" + alice.sessKey);
    EXPECT_STRNE(view["data"]["userInfo"]["u_nickname"].GetString(), "Mallory");
}

// The fixture's copy of Alice keeps the key from her registration, and logging in does not update
// it. That leaves both the old and the new key at hand to try on the same route.
TEST_F(SessionTest, ALaterLoginReplacesTheEarlierSessionKey) {
    const auto login = server.api(
        "User/login", "username=" + alice.username + "&password=" + alice.password + "&pky=" + TestServer::kAccessKey);
    const std::string newKey = login["data"]["sess_key"].GetString();
    EXPECT_NE(newKey, alice.sessKey);
    // Stops short of sess_key, so the two requests below differ in nothing but the key.
    const std::string fields = std::string("pky=") + TestServer::kAccessKey + "&user_id=" + std::to_string(alice.id);
    expectRefusedWithoutData(server.api("seed/getSeedList_s", fields + "&sess_key=" + alice.sessKey), 4);
    EXPECT_EQ(server.api("seed/getSeedList_s", fields + "&sess_key=" + newKey)["code"].GetInt(), 0);
}

// The limit counts from the last use, not from the login. The second request comes 58 days after
// registration and still works because the first one, 29 days earlier, renewed the session. The
// third follows 31 idle days and is refused, so the limit lies between 29 and 31 days.
TEST_F(SessionTest, AnIdleSessionExpires) {
    const std::string body = std::string("pky=") + TestServer::kAccessKey + "&" + TestServer::sessionFields(alice);
    // Moves the server's clock by seconds: 29 days are 2505600. The request after each jump
    // matters as much as the jump, since it restarts the idle period.
    server.advance(29LL * 24 * 3600);
    EXPECT_EQ(server.api("seed/getSeedList_s", body)["code"].GetInt(), 0);
    server.advance(29LL * 24 * 3600);  // still within the idle limit of the last use
    EXPECT_EQ(server.api("seed/getSeedList_s", body)["code"].GetInt(), 0);
    server.advance(31LL * 24 * 3600);
    expectRefusedWithoutData(server.api("seed/getSeedList_s", body), 4);
}

// Sends a valid session each time, so code 3 can only be about the key. Many bodies also lack
// fields that their route needs, so the key has to be checked before those. The list includes
// routes that need no player, such as the login and the catalogues, and a new route that carries
// the key belongs here too.
TEST(AccessKey, EveryRouteThatCarriesTheKeyRefusesAWrongOrMissingOne) {
    TestServer server;
    const std::vector<std::string> keyedPaths = {"Status/getServerVersion",
                                                 "User/login",
                                                 "User/view_s",
                                                 "User/addUserNickname",
                                                 "User/updataHeader",
                                                 "user/requestRegisterToken",
                                                 "user/flashregister",
                                                 "user/allocateUsernamePW_s",
                                                 "user/fireSMSVeriCode_s",
                                                 "user/confirmSMSVeriCode_s",
                                                 "Crops/get_item_list",
                                                 "seed/getSeedList_s",
                                                 "Plant/getcrop",
                                                 "Crops/getwarehouseList_s",
                                                 "Make/get_all_product_recipe_list",
                                                 "Make/get_existing_process_s",
                                                 "Plant/plants",
                                                 "Seed/ReclaimedLand",
                                                 "Plant/harvestCrops",
                                                 "Crops/buyitems_s",
                                                 "Crops/sellCrops_s",
                                                 "Make/start_product_process_s",
                                                 "Make/claim_done_process",
                                                 "Research/get_research_list",
                                                 "Research/get_user_research_info_s",
                                                 "task/get_task_list",
                                                 "task/auto_start_task_s",
                                                 "task/get_user_task_progress_s",
                                                 "user/get_sign_in_reward_list",
                                                 "Config/grade_config",
                                                 "Message/get_exchange_message_s",
                                                 "Ame/get_item_list",
                                                 "ame/getCompanysInfo",
                                                 "Prize/getPriceList",
                                                 "Research/upgrade_research",
                                                 "task/claim_task_s",
                                                 "user/claimsigninreward_s",
                                                 "Message/mark_exchange_message_read_status",
                                                 "Message/mark_exchange_message_deleted_status",
                                                 "Ame/exchange_item_s",
                                                 "promotion/claim_promotion_code_s",
                                                 "Prize/getPrice_s"};
    const TestPlayer player = server.quickRegister();
    for (const std::string& path : keyedPaths) {
        // In order: a wrong key of the right length, an empty one, the default key in lower case,
        // which shows that case counts, and no key field at all. The ampersand is part of each
        // value because the rest of the body follows directly.
        for (const std::string key : {"pky=AAAAAAAAAAAAAAA&", "pky=&", "pky=qwzkplvbnxjytcd&", ""}) {
            SCOPED_TRACE(path + " with " + key);
            const auto reply = server.api(path, key + "item_type=1&type=1&" + TestServer::sessionFields(player));
            expectRefusedWithoutData(reply, 3);
        }
    }
    // The notice page is reached by its full path through send() and judged by its raw body: with
    // a wrong key the announcements must not appear in it.
    const auto notice = server.send("POST", "/webadmin/announce/current.php", "pky=WRONGWRONGWRONG");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->body.find("announcements"), std::string::npos);
}

// The function passed in changes the config of this one server. The usual key is then refused with
// code 3, so the setting replaces it and does not merely add a second one.
TEST(AccessKey, TheKeyIsASetting) {
    TestServer server(":memory:", [](ServerConfig& config) { config.accessKey = "ZYXWVUTSRQPONML"; });
    EXPECT_EQ(server.api("Status/getServerVersion", "pky=ZYXWVUTSRQPONML")["code"].GetInt(), 0);
    EXPECT_EQ(server.api("Status/getServerVersion", std::string("pky=") + TestServer::kAccessKey)["code"].GetInt(), 3);
}

// Unlike user/flashregister in the list above, this route must succeed without a key, so it must
// not be added to that list.
TEST(AccessKey, RegistrationWithANameNeedsNoKey) {
    TestServer server;
    const auto reply = server.api("User/register", "userName=keyless&password=0123456789abcdef0123456789abcdef");
    EXPECT_EQ(reply["code"].GetInt(), 0);
}

}  // namespace
}  // namespace farmserver::testing
