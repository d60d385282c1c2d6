// Registration, quick registration, login and its refusals, profile changes, account binding and
// phone verification, each through the client's own request bodies.
#include "server/Crypto.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

// Drives account requests against an in-process style test server and judges them by the reply's
// code, its data and, above all, by whether a login works afterwards. Each test has its own server
// and moves that server's clock instead of waiting. The fixtures add a registered player to the
// server, and those for binding and phone checks build on the profile one. Names and nicknames
// stand in the bodies already percent-encoded, and passwords are sent as MD5 digests or as the
// value quick registration returned.
const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

// A reply without a code gives -1, which keeps it apart from success (0) and from the refusal
// codes the tests name.
int codeOf(const rapidjson::Document& reply) { return reply.HasMember("code") ? reply["code"].GetInt() : -1; }
std::string messageOf(const rapidjson::Document& reply) {
    // On success the message can be a number, as registration shows, so the type is checked before
    // it is read as text.
    return reply.HasMember("message") && reply["message"].IsString() ? reply["message"].GetString() : "";
}

// Sends the password as given; the caller does the hashing, which lets a test choose between the
// stored value and a digest of it.
rapidjson::Document login(TestServer& server, const std::string& name, const std::string& password) {
    return server.api("User/login", "username=" + name + "&password=" + password + "&" + kKey);
}

TEST(Registration, ANamedAccountCanLogInWithThePasswordItRegisteredWith) {
    TestServer server;
    const std::string digest = crypto::md5Hex("farm123");
    const auto reply = server.api("User/register", "userName=meadow&password=" + digest);
    ASSERT_EQ(codeOf(reply), 0);
    // A successful registration carries the server's time as a number in the message field, where
    // a refusal carries text.
    EXPECT_EQ(reply["message"].GetInt64(), server.now());
    EXPECT_STREQ(reply["data"]["u_goldNumber"].GetString(), "1000");
    EXPECT_STREQ(reply["data"]["consecutive_sign_in_day"].GetString(), "1");

    const auto again = login(server, "meadow", digest);
    ASSERT_EQ(codeOf(again), 0);
    EXPECT_STREQ(again["data"]["user"]["id"].GetString(), reply["data"]["u_id"].GetString());
    // The same account gets a different session key at login from the one registration gave it.
    EXPECT_STRNE(again["data"]["sess_key"].GetString(), reply["data"]["sess_key"].GetString());
}

TEST(Registration, RefusesTakenAndMalformedNames) {
    TestServer server;
    const std::string password = "&password=" + crypto::md5Hex("x");
    // This account must exist before the loop, since the first and last entries are refused for
    // clashing with it.
    ASSERT_EQ(codeOf(server.api("User/register", "userName=meadow" + password)), 0);
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"meadow", "taken"},
        {"ab", "too short"},
        {std::string(33, 'a'), "too long"},
        {"two%20words", "a space"},
        {"tab%09bed", "a control character"},
        {"bad%FFutf8", "not UTF-8"},
        {"", "empty"},
        {"zero%E2%80%8Bwidth", "a zero-width space"},
        {"join%E2%80%8Ders", "a zero-width joiner"},
        {"no%C2%A0break", "a no-break space"},
        {"full%E3%80%80width", "an ideographic space"},
        {"evil%E2%80%AEtxt.exe", "a right-to-left override"},
        {"iso%E2%81%A6late", "a direction isolate"},
        {"%EF%BB%BFbommed", "a byte-order mark"},
        {"soft%C2%ADhyphen", "a soft hyphen"},
        {"fill%E3%85%A4er", "a Hangul filler"},
        {"private%EE%80%80use", "a private-use character"},
        {"%EF%BD%8D%EF%BD%85%EF%BD%81%EF%BD%84%EF%BD%8F%EF%BD%97", "the same name in full-width letters"},
    };
    for (const auto& [name, why] : refused) {
        SCOPED_TRACE(why);
        const auto reply = server.api("User/register", "userName=" + name + password);
        EXPECT_NE(codeOf(reply), 0);
        // The refusal must bring text to show, not the number that a success puts here.
        EXPECT_TRUE(reply["message"].IsString());
    }
    // The name is free and well formed, so the empty password is what gets this refused.
    EXPECT_NE(codeOf(server.api("User/register", "userName=nopassword&password=")), 0);
}

TEST(Registration, NamesAreKeptInTheirNormalFormAndAreCaseSensitive) {
    TestServer server;
    const std::string password = crypto::md5Hex("x");
    // "ｆａｒｍｅｒ" (full-width) and "ﬁeld" (a ligature) are the names they look like.
    const auto fullWidth =
        server.api("User/register", "userName=%EF%BD%86%EF%BD%81%EF%BD%92%EF%BD%8D%EF%BD%85%EF%BD%92&password=" + password);
    ASSERT_EQ(codeOf(fullWidth), 0);
    // The plain spelling is taken although only the full-width one was registered, so the name is
    // compared in its normal form.
    EXPECT_EQ(messageOf(server.api("User/register", "userName=farmer&password=" + password)), "此帳號已被使用");
    EXPECT_EQ(codeOf(server.api("User/register", "userName=%EF%AC%81eld&password=" + password)), 0);
    // Both spellings of "farmer" reach the same account, so login normalises the name as
    // registration does. "field" was registered with the ligature and is found without it.
    for (const char* name : {"farmer", "%EF%BD%86%EF%BD%81%EF%BD%92%EF%BD%8D%EF%BD%85%EF%BD%92", "field"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(codeOf(login(server, name, password)), 0);
    }
    // Normalising does not fold case: "Farmer" finds no account here, and the next line can still
    // register it as a separate one.
    EXPECT_NE(codeOf(login(server, "Farmer", password)), 0);
    EXPECT_EQ(codeOf(server.api("User/register", "userName=Farmer&password=" + password)), 0);
}

TEST(QuickRegistration, CreatesAStartingAccountWhoseStoredPasswordLogsIn) {
    TestServer server;
    const TestPlayer player = server.quickRegister();
    ASSERT_GT(player.id, 0);
    // No position found means that no character lies outside the set. The three checks fix the
    // alphabets: digits and lower-case letters for the name, lower-case hex for the password and
    // the session key.
    EXPECT_EQ(player.username.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    EXPECT_EQ(player.password.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(player.sessKey.find_first_not_of("0123456789abcdef"), std::string::npos);

    // Auto-login sends the stored value as it is; a typed login sends the MD5 of what is typed,
    // which for a prefilled password field is the stored value.
    EXPECT_EQ(codeOf(login(server, player.username, player.password)), 0);
    EXPECT_EQ(codeOf(login(server, player.username, crypto::md5Hex(player.password))), 0);
    // A second round of MD5 is refused, so just the stored value and its single digest are
    // accepted.
    EXPECT_NE(codeOf(login(server, player.username, crypto::md5Hex(crypto::md5Hex(player.password)))), 0);
}

TEST(QuickRegistration, ATokenWorksOnceAndOnlyWhileFresh) {
    TestServer server;
    const auto first = server.api("user/requestRegisterToken", kKey);
    const std::string token = first["data"]["token"].GetString();
    EXPECT_EQ(codeOf(server.api("user/flashregister", kKey + "&token=" + token)), 0);
    // The clock has not moved since the first use, so this refusal comes from the token being
    // spent and not from its age.
    EXPECT_EQ(codeOf(server.api("user/flashregister", kKey + "&token=" + token)), 7);

    const auto second = server.api("user/requestRegisterToken", kKey);
    // The second token is never used before this, so its age of 301 seconds is what makes it
    // invalid. An empty and an invented token get the same code.
    server.advance(301);
    EXPECT_EQ(codeOf(server.api("user/flashregister", kKey + "&token=" + second["data"]["token"].GetString())), 7);
    EXPECT_EQ(codeOf(server.api("user/flashregister", kKey + "&token=")), 7);
    EXPECT_EQ(codeOf(server.api("user/flashregister", kKey + "&token=notatoken")), 7);
}

TEST(Login, RefusesWrongPasswordsUnknownNamesAndEmptyFieldsWithTheSameKindOfText) {
    TestServer server;
    const TestPlayer player = server.quickRegister();
    const std::vector<std::pair<std::string, std::string>> attempts = {
        {player.username, crypto::md5Hex("guess")},
        {"nobody", player.password},
        {player.username, ""},
        {"", player.password},
        {player.username.substr(0, player.username.size() - 1), player.password},
    };
    for (const auto& [name, password] : attempts) {
        SCOPED_TRACE(name + " / " + password);
        const auto reply = login(server, name, password);
        // Whether the name or the password is wrong, the code is the same, so it does not tell a
        // caller which names exist.
        EXPECT_EQ(codeOf(reply), 7);
        EXPECT_TRUE(reply["message"].IsString());
        EXPECT_FALSE(reply.HasMember("data"));
    }
}

TEST(Login, ReportsTheFirstLoginOfTheDayAndTheSignInState) {
    TestServer server;
    const TestPlayer player = server.quickRegister();
    const auto sameDay = login(server, player.username, player.password);
    // Registration already counted as the day's first sign-in, so a login on the same day reports
    // "0" while the run of days stands at 1.
    EXPECT_STREQ(sameDay["data"]["user"]["is_first_sign_in_today"].GetString(), "0");
    EXPECT_STREQ(sameDay["data"]["user"]["claimed_sign_in_reward"].GetString(), "0");
    EXPECT_STREQ(sameDay["data"]["user"]["consecutive_sign_in_day"].GetString(), "1");
    // A full day always crosses midnight, whatever hour the test's clock starts at.
    server.advance(24 * 3600);
    const auto nextDay = login(server, player.username, player.password);
    EXPECT_STREQ(nextDay["data"]["user"]["is_first_sign_in_today"].GetString(), "1");
}

class ProfileTest : public ::testing::Test {
protected:
    // The field comes as a ready "name=value" pair with its value encoded; the player's id and
    // session are added around it.
    rapidjson::Document change(const std::string& path, const std::string& field) {
        return server.api(path, "uid=" + std::to_string(player.id) + "&" + field + "&" + kKey + "&" +
                                    TestServer::sessionFields(player));
    }
    TestServer server;
    // Declared after the server because its initialiser registers through it; members are built in
    // declaration order.
    TestPlayer player = server.quickRegister();
};

TEST_F(ProfileTest, NicknamesAreTrimmedCheckedAndStored) {
    const std::vector<std::pair<std::string, std::string>> accepted = {
        {"%E5%B0%8F%E8%BE%B2%E5%A4%AB", "小農夫"},
        {"+Farmer+Joe+", "Farmer Joe"},
        {"%E4%B8%80%E4%BA%8C%E4%B8%89%E5%9B%9B%E4%BA%94%E5%85%AD%E4%B8%83%E5%85%AB%E4%B9%9D%E5%8D%81%E4%B8%80%E4%BA%8C",
         "一二三四五六七八九十一二"},
    };
    for (const auto& [sent, stored] : accepted) {
        SCOPED_TRACE(stored);
        const auto reply = change("User/addUserNickname", "nickname=" + sent);
        ASSERT_EQ(codeOf(reply), 0);
        EXPECT_EQ(std::string(reply["data"]["u_nickname"].GetString()), stored);
    }
    // Empty, only spaces, 13 characters, a line break, not UTF-8.
    for (const std::string refused : {"", "+++", "abcdefghijklm", "bad%0Aline", "bad%FF"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(codeOf(change("User/addUserNickname", "nickname=" + refused)), 1);
    }
    // Read back after the refusals, so this shows both that the last accepted nickname was stored
    // and that no refused one replaced it.
    const auto view =
        server.api("User/view_s", "user_id=" + std::to_string(player.id) + "&" + kKey + "&sess_key=" + player.sessKey);
    EXPECT_STREQ(view["data"]["userInfo"]["u_nickname"].GetString(), "一二三四五六七八九十一二");
}

TEST_F(ProfileTest, AvatarsOneToEightAreAcceptedAndOthersRefused) {
    // Both ends of the range come first and 5 last, so the value read back at the end can come
    // only from the latest accepted change.
    for (int avatar : {1, 8, 5}) {
        const auto reply = change("User/updataHeader", "Hid=" + std::to_string(avatar));
        ASSERT_EQ(codeOf(reply), 0);
        EXPECT_EQ(std::string(reply["data"]["u_head_portrait_path"].GetString()), std::to_string(avatar));
    }
    for (const std::string refused : {"0", "9", "-1", "x", ""}) {
        SCOPED_TRACE(refused);
        EXPECT_NE(codeOf(change("User/updataHeader", "Hid=" + refused)), 0);
    }
    const auto view =
        server.api("User/view_s", "user_id=" + std::to_string(player.id) + "&" + kKey + "&sess_key=" + player.sessKey);
    EXPECT_STREQ(view["data"]["userInfo"]["u_head_portrait_path"].GetString(), "5");
}

class BindTest : public ProfileTest {
protected:
    // The keys "oldUsername " and "newUsername " have a space before the equals sign, and in a
    // form body that space belongs to the key. Tidying it away would send different fields.
    rapidjson::Document bind(const std::string& oldName, const std::string& oldPassword, const std::string& newName,
                             const std::string& newPassword) {
        return server.api("user/allocateUsernamePW_s", TestServer::sessionFields(player) + "&" + kKey +
                                                           "&oldUsername =" + oldName + "&oldPassword=" + oldPassword +
                                                           "&newUsername =" + newName + "&newPassword=" + newPassword);
    }
};

TEST_F(BindTest, MovesTheAccountToTheNewNameAndPassword) {
    const std::string newPassword = crypto::md5Hex("my own password");
    ASSERT_EQ(codeOf(bind(player.username, player.password, "green_acres", newPassword)), 0);
    // Together these logins show that name and password both moved: the old pair fails, and so
    // does the new name with the old password.
    EXPECT_EQ(codeOf(login(server, "green_acres", newPassword)), 0);
    EXPECT_NE(codeOf(login(server, player.username, player.password)), 0);
    EXPECT_NE(codeOf(login(server, "green_acres", player.password)), 0);
}

TEST_F(BindTest, NeedsTheOldCredentialsAndAFreeName) {
    const TestPlayer other = server.quickRegister();
    const std::string newPassword = crypto::md5Hex("pw");
    EXPECT_EQ(codeOf(bind(player.username, crypto::md5Hex("wrong"), "green_acres", newPassword)), 1);
    // These credentials are valid but belong to another player than the session does, so a correct
    // pair alone is not enough.
    EXPECT_EQ(codeOf(bind(other.username, other.password, "green_acres", newPassword)), 1);
    EXPECT_EQ(codeOf(bind(player.username, player.password, other.username, newPassword)), 1);
    EXPECT_NE(codeOf(bind(player.username, player.password, "x", newPassword)), 0);
    // None of the refused attempts may leave a partial change behind, so the original pair must
    // still log in.
    EXPECT_EQ(codeOf(login(server, player.username, player.password)), 0);
}

class PhoneTest : public ProfileTest {
protected:
    // The country code is sent empty, and its key, like "codeHandle " below, ends in a space that
    // is part of the field name.
    rapidjson::Document ask(const std::string& phone) {
        return server.api("user/fireSMSVeriCode_s",
                          TestServer::sessionFields(player) + "&" + kKey + "&countrycode =&phoneno=" + phone);
    }
    rapidjson::Document confirm(const std::string& handle, const std::string& code) {
        return server.api("user/confirmSMSVeriCode_s",
                          TestServer::sessionFields(player) + "&" + kKey + "&codeHandle =" + handle + "&code=" + code);
    }
};

TEST_F(PhoneTest, TheSentCodeVerifiesOnce) {
    // Hyphens in the number are accepted; letters are not, as the test of malformed numbers shows.
    const auto asked = ask("0912-345-678");
    ASSERT_EQ(codeOf(asked), 0);
    const std::string handle = asked["data"]["codeHandle"].GetString();
    // The test server keeps the codes it would have sent, which is how a test learns the code
    // without a phone.
    ASSERT_EQ(server.sentCodes().size(), 1u);
    EXPECT_EQ(server.sentCodes().back().size(), 6u);
    EXPECT_EQ(codeOf(confirm(handle, server.sentCodes().back())), 0);
    // The same handle and code again: success has used them up.
    EXPECT_NE(codeOf(confirm(handle, server.sentCodes().back())), 0);
}

TEST_F(PhoneTest, WrongCodesUseUpTheAttemptsAndOldCodesExpire) {
    // The reply is a temporary that ends with this statement, so the handle is copied into a
    // string.
    const std::string handle = ask("0912345678")["data"]["codeHandle"].GetString();
    const std::string code = server.sentCodes().back();
    // Picks a code sure to differ from the real one: "000000", unless that is what was sent, then
    // "000001".
    const std::string wrong = code == "000000" ? "000001" : "000000";
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(codeOf(confirm(handle, wrong)), 1);
    // After five wrong tries even the right code is refused, although no time has passed.
    EXPECT_EQ(codeOf(confirm(handle, code)), 1) << "the right code after five wrong ones";

    const std::string fresh = ask("0912345678")["data"]["codeHandle"].GetString();
    EXPECT_NE(codeOf(confirm(handle, server.sentCodes().back())), 0) << "the first handle is replaced";
    // Past ten minutes by one second. The handle and code tried next are the newest pair and have
    // not been used.
    server.advance(601);
    EXPECT_NE(codeOf(confirm(fresh, server.sentCodes().back())), 0);
}

TEST_F(PhoneTest, RefusesMalformedNumbers) {
    // Empty, 5 digits, 17 digits, and letters in the middle of a number of ordinary length.
    for (const std::string phone : {"", "12345", "09123456789012345", "0912abc678"}) {
        SCOPED_TRACE(phone);
        EXPECT_EQ(codeOf(ask(phone)), 1);
    }
    // A refused number must not cause a message, so the list of sent codes stays empty.
    EXPECT_TRUE(server.sentCodes().empty());
}

TEST(Phone, WithoutAnSmsSenderTheCodeIsRefusedAsUnavailable) {
    // Builds its own server because the fixture's takes no settings, and the sender has to be
    // removed through the configuration passed at construction.
    TestServer server(":memory:", [](ServerConfig& config) { config.smsSender = nullptr; });
    const TestPlayer player = server.quickRegister();
    const auto reply = server.api("user/fireSMSVeriCode_s",
                                  TestServer::sessionFields(player) + "&" + kKey + "&countrycode =&phoneno=0912345678");
    EXPECT_EQ(codeOf(reply), 1);
    // With no data there is no handle, so the client has nothing to confirm.
    EXPECT_FALSE(reply.HasMember("data"));
}

}  // namespace
}  // namespace farmserver::testing
