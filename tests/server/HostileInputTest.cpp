// SQL metacharacters and other hostile text in every field the server reads: each is refused or
// stored exactly as sent, and the database and the other players are untouched.
#include "server/Crypto.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

// The access key as a complete form field, ready to be joined to a body with "&".
const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

// Percent-encodes each byte outside letters, digits, "-", "_" and ".", so the "=" or "%" in a
// payload arrives as data and cannot split the form. A quote (0x27) becomes %27 and a space
// becomes %20.
std::string formEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes are needed twice: isalnum is undefined for negative values, and the shift
    // below must give an index from 0 to 15.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

const std::vector<std::string> kPayloads = {
    "' OR '1'='1",
    "x'); DROP TABLE accounts;--",
    "\" OR 1=1 --",
    "%'; DELETE FROM sessions; --",
    "1; UPDATE accounts SET coins = 999999",
    "Robert'); DROP TABLE plots;--",
    "\\'\\\"\\\\",
};

class HostileInputTest : public ::testing::Test {
protected:
    // Sends a request and reduces the reply to its code. A reply without one gives -1, which
    // counts as not successful in the "not 0" checks and fails the checks for an exact code.
    int code(const std::string& path, const std::string& body) {
        const auto reply = server.api(path, body);
        return reply.HasMember("code") ? reply["code"].GetInt() : -1;
    }
    std::string mine() { return TestServer::sessionFields(victim); }

    // Members are built in order of declaration, so the server has to stay above the two players
    // who register through it. Each test gets its own server and players.
    TestServer server;
    TestPlayer victim = server.quickRegister();
    TestPlayer attacker = server.quickRegister();
};

TEST_F(HostileInputTest, FieldsThatMustMatchSomethingRefuseThePayloads) {
    for (const std::string& payload : kPayloads) {
        const std::string x = formEncode(payload);
        // Several attempts keep their other fields valid: the real id goes with a payload as
        // session key, then the real session key with a payload as id, so a refusal can be put
        // down to the payload. The space before some "=" signs is part of the field name that is
        // sent.
        const std::vector<std::pair<std::string, std::string>> attempts = {
            {"User/login", "username=" + x + "&password=" + x + "&" + kKey},
            {"User/login", "username=" + victim.username + "&password=" + x + "&" + kKey},
            {"user/flashregister", kKey + "&token=" + x},
            {"seed/getSeedList_s", "user_id=" + std::to_string(victim.id) + "&sess_key=" + x + "&" + kKey},
            {"seed/getSeedList_s", "user_id=" + x + "&sess_key=" + victim.sessKey + "&" + kKey},
            {"Crops/getwarehouseList_s",
             "user_id=" + std::to_string(victim.id) + "&type=" + x + "&sess_key=" + victim.sessKey + "&" + kKey},
            {"Crops/get_item_list", "item_type=" + x + "&" + kKey},
            {"Status/getServerVersion", "pky=" + x},
            {"User/updataHeader", "uid=" + std::to_string(victim.id) + "&Hid=" + x + "&" + kKey + "&" + mine()},
            {"user/allocateUsernamePW_s", mine() + "&" + kKey + "&oldUsername =" + x + "&oldPassword=" + x +
                                              "&newUsername =" + x + "&newPassword=" + x},
            {"user/fireSMSVeriCode_s", mine() + "&" + kKey + "&countrycode =" + x + "&phoneno=" + x},
            {"user/confirmSMSVeriCode_s", mine() + "&" + kKey + "&codeHandle =" + x + "&code=" + x},
        };
        for (const auto& [path, body] : attempts) {
            SCOPED_TRACE(path + " with " + payload);
            // Any code but 0 will do, since the fields are refused for different reasons.
            EXPECT_NE(code(path, body), 0);
        }
    }
}

// 2147483649 is 2^31 + 1, which fits an unsigned 32-bit integer but turns negative in a signed
// one. Session fields are valid where they are sent, so the number is the reason for the refusal,
// and code 5 is required exactly.
TEST_F(HostileInputTest, NumbersTooLargeForTheClientsIntAreRefusedNotCutDown) {
    // 4294967297 is 2^32 + 1: cut down to 32 bits it would read as 1.
    const std::vector<std::pair<std::string, std::string>> attempts = {
        {"Crops/get_item_list", "item_type=4294967297&" + kKey},
        {"Crops/get_item_list", "item_type=2147483649&" + kKey},
        {"Crops/getwarehouseList_s",
         "user_id=" + std::to_string(victim.id) + "&type=4294967297&sess_key=" + victim.sessKey + "&" + kKey},
        {"User/updataHeader", "uid=" + std::to_string(victim.id) + "&Hid=4294967297&" + kKey + "&" + mine()},
    };
    for (const auto& [path, body] : attempts) {
        SCOPED_TRACE(body);
        EXPECT_EQ(code(path, body), 5);
    }
}

TEST_F(HostileInputTest, TextThePlayerChoosesIsStoredExactlyAsSent) {
    // Nicknames hold at most 12 characters.
    for (const std::string& payload : {std::string("x');DROP--"), std::string("' OR '1'='1")}) {
        SCOPED_TRACE(payload);
        const auto nickname =
            server.api("User/addUserNickname", "uid=" + std::to_string(victim.id) + "&nickname=" + formEncode(payload) +
                                                   "&" + kKey + "&" + mine());
        // Stops here on a refusal, because the next line reads members of data. The two payloads
        // have 10 and 11 characters and so fit the nickname limit.
        ASSERT_EQ(nickname["code"].GetInt(), 0);
        EXPECT_EQ(std::string(nickname["data"]["u_nickname"].GetString()), payload);
    }
    // A registration name may hold quotes and semicolons; it logs in as itself and nothing else.
    const std::string name = "o'brien;--";
    // The password travels as an MD5 hex string, in registration and login alike.
    const std::string password = crypto::md5Hex("pw");
    ASSERT_EQ(code("User/register", "userName=" + formEncode(name) + "&password=" + password), 0);
    EXPECT_EQ(code("User/login", "username=" + formEncode(name) + "&password=" + password + "&" + kKey), 0);
    // The name without its ";--" tail must not open the account, which shows that the stored name
    // was not cut at the semicolon.
    EXPECT_NE(code("User/login", "username=" + formEncode("o'brien") + "&password=" + password + "&" + kKey), 0);
}

// The replies in the loop are ignored on purpose: a payload may be refused or stored, and what
// counts is the state checked afterwards.
TEST_F(HostileInputTest, AfterEveryAttemptTheDatabaseAndTheOtherPlayersAreIntact) {
    for (const std::string& payload : kPayloads) {
        const std::string x = formEncode(payload);
        code("User/login", "username=" + x + "&password=" + x + "&" + kKey);
        code("User/register", "userName=" + x + "&password=" + x);
        // Sent with the second player's own valid session, so the payload gets past the session
        // check and reaches the nickname handling.
        code("User/addUserNickname", "uid=" + std::to_string(attacker.id) + "&nickname=" + x + "&" + kKey + "&" +
                                         TestServer::sessionFields(attacker));
        code("seed/getSeedList_s", "user_id=" + std::to_string(victim.id) + "&sess_key=" + x + "&" + kKey);
    }
    // The first player can still log in, so the account and its password survived the payloads
    // that drop or change accounts.
    EXPECT_EQ(code("User/login", "username=" + victim.username + "&password=" + victim.password + "&" + kKey), 0);
    // Registering a new player and listing 15 plots shows that the accounts, sessions and plots
    // named in the payloads still work for reading and writing.
    const TestPlayer fresh = server.quickRegister();
    const auto plots = server.api("seed/getSeedList_s", TestServer::sessionFields(fresh) + "&" + kKey);
    ASSERT_TRUE(plots["data"].IsArray());
    EXPECT_EQ(plots["data"].Size(), 15u);
    const auto view = server.api(
        "User/view_s", "user_id=" + std::to_string(attacker.id) + "&" + kKey + "&sess_key=" + attacker.sessKey);
    // The coins are sent as a string. One payload tries to set them to 999999, so an unchanged
    // 1000 shows that it did not run.
    EXPECT_STREQ(view["data"]["userInfo"]["u_goldNumber"].GetString(), "1000");
}

TEST_F(HostileInputTest, OversizedBodiesAreRefusedBeforeAnyWork) {
    // 200 * 1024 is 204800 bytes of user name, and the access key is valid, so size is what sets
    // this request apart.
    const std::string huge = "username=" + std::string(200 * 1024, 'a') + "&password=x&" + kKey;
    // Uses send and not api because the refusal is an HTTP status (413), not a code in a JSON
    // reply.
    const auto result = server.send("POST", "/v3/www/index.php/api/User/login", huge);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 413);
}

}  // namespace
}  // namespace farmserver::testing
