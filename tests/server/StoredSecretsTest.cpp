// Nothing secret is stored in the clear: the database files (main file and write-ahead log) never
// hold a password, its digest, a session key, a registration token or a phone code.
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/ScratchFolder.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

std::string databaseBytes(const ScratchFolder& folder) {
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        bytes += content.str();
    }
    return bytes;
}

TEST(StoredSecrets, TheDatabaseHoldsOnlyHashesAndDigests) {
    ScratchFolder folder;
    std::vector<std::string> secrets;
    {
        TestServer server(folder.file("farm.db"));
        const auto token = server.api("user/requestRegisterToken", kKey);
        const std::string unusedToken = token["data"]["token"].GetString();
        secrets.push_back(unusedToken);
        const TestPlayer player = server.quickRegister();
        secrets.push_back(player.password);
        secrets.push_back(crypto::md5Hex(player.password));
        secrets.push_back(player.sessKey);

        const std::string typed = crypto::md5Hex("typed secret");
        secrets.push_back(typed);
        server.api("User/register", "userName=named_one&password=" + typed);
        const auto login = server.api("User/login", "username=named_one&password=" + typed + "&" + kKey);
        secrets.push_back(login["data"]["sess_key"].GetString());

        const auto phone = server.api("user/fireSMSVeriCode_s", TestServer::sessionFields(player) + "&" + kKey +
                                                                    "&countrycode =&phoneno=0912345678");
        secrets.push_back(phone["data"]["codeHandle"].GetString());
        secrets.push_back(server.sentCodes().back());
    }
    const std::string bytes = databaseBytes(folder);
    ASSERT_NE(bytes.find("named_one"), std::string::npos) << "stored text is readable in the files";
    for (const std::string& secret : secrets) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }
}

TEST(StoredSecrets, EachHashKeepsTheIterationCountItWasMadeWith) {
    ScratchFolder folder;
    TestPlayer player;
    {
        TestServer server(folder.file("farm.db"));  // 1000 rounds
        player = server.quickRegister();
    }
    TestServer stronger(folder.file("farm.db"), [](ServerConfig& config) { config.passwordIterations = 5000; });
    const TestPlayer newer = stronger.quickRegister();
    Database database(folder.file("farm.db"));
    const auto rounds = [&](std::int64_t id) {
        return database.transaction([&](Transaction& tx) {
            Statement query = tx.prepare("SELECT password_iterations FROM accounts WHERE id = ?1");
            query.bind(1, id).step();
            return query.integer(0);
        });
    };
    EXPECT_EQ(rounds(player.id), 1000);
    EXPECT_EQ(rounds(newer.id), 5000);
    const auto login =
        stronger.api("User/login", "username=" + player.username + "&password=" + player.password + "&" + kKey);
    EXPECT_EQ(login["code"].GetInt(), 0) << "an older hash still verifies";
}

}  // namespace
}  // namespace farmserver::testing
