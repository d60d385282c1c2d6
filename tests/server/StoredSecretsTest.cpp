// Nothing secret is stored in the clear: the database (SQLite's main file and write-ahead log, or
// every row of PostgreSQL's tables) never holds a password, its digest, a session key, a
// registration token, a phone code, or the name a failed login gave for an account it has not.
#include "rig/ScratchDatabase.h"
#include "server/Crypto.h"
#include "server/Database.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace farmserver::testing {
namespace {

const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

std::string fileBytes(const std::filesystem::path& folder) {
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        bytes += content.str();
    }
    return bytes;
}

// Every row of every table in the schema, as PostgreSQL writes a row as text.
std::string rowText(const std::string& location) {
    Database database(location);
    return database.readTransaction([](Transaction& tx) {
        std::vector<std::string> tables;
        Statement list =
            tx.prepare("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()");
        while (list.step()) tables.push_back(list.text(0));
        std::string text;
        for (const std::string& table : tables) {
            Statement rows = tx.prepare("SELECT CAST(t AS TEXT) FROM " + table + " t");
            while (rows.step()) text += rows.text(0) + "\n";
        }
        return text;
    });
}

std::string storedContent(const ScratchDatabase& scratch) {
    if (scratch.kind() == DatabaseKind::Postgres) return rowText(scratch.location());
    return fileBytes(std::filesystem::path(scratch.location()).parent_path());
}

TEST(StoredSecrets, TheDatabaseHoldsOnlyHashesAndDigests) {
    ScratchDatabase scratch;
    std::vector<std::string> secrets;
    {
        TestServer server(scratch.location());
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
        // A player who types the password into the name field sends it as the name, in the clear.
        const std::string inTheNameField = "MyGardenPassword1";
        secrets.push_back(inTheNameField);
        server.api("User/login", "username=" + inTheNameField + "&password=" + typed + "&" + kKey);

        const auto phone = server.api("user/fireSMSVeriCode_s", TestServer::sessionFields(player) + "&" + kKey +
                                                                    "&countrycode =&phoneno=0912345678");
        secrets.push_back(phone["data"]["codeHandle"].GetString());
        secrets.push_back(server.sentCodes().back());
    }
    const std::string bytes = storedContent(scratch);
    ASSERT_NE(bytes.find("named_one"), std::string::npos) << "stored text is readable in what was read";
    for (const std::string& secret : secrets) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }
}

TEST(StoredSecrets, EachHashKeepsTheIterationCountItWasMadeWith) {
    ScratchDatabase scratch;
    TestPlayer player;
    {
        TestServer server(scratch.location());  // 1000 rounds
        player = server.quickRegister();
    }
    TestServer stronger(scratch.location(), [](ServerConfig& config) { config.passwordIterations = 5000; });
    const TestPlayer newer = stronger.quickRegister();
    Database database(scratch.location());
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
