// One log line per request, naming the operation and its outcome, never a secret: no password or
// its digest, no session key, no registration token, no phone code or handle, no body at all.
#include "server/Crypto.h"
#include "server/HttpListener.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

TEST(RequestLog, EveryRequestGetsOneLineWithoutAnySecret) {
    TestServer server;
    // Collects each secret as it comes up, to be searched for in each log line at the end. A new
    // secret in the scenario has to be added here or it goes unchecked.
    std::vector<std::string> secrets;
    const auto token = server.api("user/requestRegisterToken", kKey);
    secrets.push_back(token["data"]["token"].GetString());
    const auto account = server.api("user/flashregister", kKey + "&token=" + secrets.back());
    TestPlayer player{std::atoll(account["data"]["u_id"].GetString()), account["data"]["sess_key"].GetString(),
                      account["data"]["u_username"].GetString(), account["data"]["pre_password"].GetString()};
    secrets.push_back(player.sessKey);
    secrets.push_back(player.password);
    // The password's digest is listed beside the password, because a log that hashed it first
    // would still give away something usable.
    secrets.push_back(crypto::md5Hex(player.password));
    // A digest the account does not have. The login with it is refused, and a refused password
    // must stay out of the log as well.
    const std::string typed = crypto::md5Hex("typed password");
    secrets.push_back(typed);

    server.api("User/login", "username=" + player.username + "&password=" + typed + "&" + kKey);  // refused
    const auto login =
        server.api("User/login", "username=" + player.username + "&password=" + player.password + "&" + kKey);
    // Later requests use the key from this login. The earlier key stays in the list, so both are
    // searched for.
    player.sessKey = login["data"]["sess_key"].GetString();
    secrets.push_back(player.sessKey);
    const auto phone = server.api("user/fireSMSVeriCode_s",
                                  TestServer::sessionFields(player) + "&" + kKey + "&countrycode =&phoneno=0912345678");
    secrets.push_back(phone["data"]["codeHandle"].GetString());
    secrets.push_back(server.sentCodes().back());
    server.api("user/confirmSMSVeriCode_s", TestServer::sessionFields(player) + "&" + kKey + "&codeHandle =" +
                                                secrets.back() + "&code=" + server.sentCodes().back());
    server.api("User/register", "userName=logged_name&password=" + typed);
    server.api("seed/getSeedList_s", TestServer::sessionFields(player) + "&" + kKey);
    // Counted by hand from the calls above, the refused login included. Adding or removing a
    // request means changing this number and perhaps the line indexes below.
    const std::size_t requestsSent = 8;

    const auto lines = server.logLines();
    ASSERT_EQ(lines.size(), requestsSent);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // Not even the field's name may appear, which would show that part of a body had been
        // logged.
        EXPECT_EQ(line.find("password"), std::string::npos) << line;
        EXPECT_EQ(line.find("0912345678"), std::string::npos) << line;
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // Lines stand in the order of the requests, so index 2 is the refused login and index 3 the
    // one that succeeded. A refusal by the game is still HTTP 200 with its own code, here 7; a
    // success also names the player.
    EXPECT_NE(lines[2].find("User/login -> 200 code 7"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("code 0 player " + std::to_string(player.id)), std::string::npos) << lines[3];
}

TEST(RequestLog, HttpErrorsAreLoggedOnceEach) {
    TestServer server;
    server.send("POST", "/index.html", "");
    server.send("GET", "/webadmin/announce/current.php", "");
    // The body is over the limit, so the request is turned away before any login, yet its path and
    // status must still be logged.
    server.send("POST", "/v3/www/index.php/api/User/login", std::string(100 * 1024, 'x'));
    const auto lines = server.logLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("/index.html -> 404"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("-> 405"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("User/login -> 413"), std::string::npos) << lines[2];
}

TEST(RequestLog, APathFromThePeerCannotForgeALine) {
    // The line is formatted directly, without a connection, so a raw line break can be put into
    // the path.
    RoutedReply reply;
    reply.status = 404;
    const std::string line = HttpListener::formatLogLine("POST", "/x\r\nPOST /v3 -> 200 code 0", reply, 0.5);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\r'), std::string::npos);
    // The path itself contains "-> 200 code 0", so the true status has to be looked for
    // separately.
    EXPECT_NE(line.find("-> 404"), std::string::npos);
}

}  // namespace
}  // namespace farmserver::testing
