// A fixture for the player's actions: a server on a scratch database, one registered player, the
// requests as the client writes them (the operation's fields, then the session fields it appends),
// and direct reads of what the database holds for the player.
#pragma once

#include "rig/ScratchDatabase.h"
#include "server/Database.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace farmserver::testing {

// One request that must be refused: its fields, the code and (when given) the exact text.
struct RefusedCase {
    const char* what;
    std::string fields;
    int code;
    const char* text;
};

class PlayerActionTest : public ::testing::Test {
protected:
    static const std::string kKey;  // "pky=…"

    PlayerActionTest() : PlayerActionTest(std::function<void(ServerConfig&)>()) {}
    // `adjust` changes the server's configuration (`files` and the scratch database exist by then).
    explicit PlayerActionTest(const std::function<void(ServerConfig&)>& adjust)
        : server(scratch.location(), adjust), player(server.quickRegister()) {}

    // `fields` then "&user_id=…&sess_key=…" of `who` (the fixture's player by default).
    rapidjson::Document act(const std::string& path, const std::string& fields);
    rapidjson::Document actAs(const TestPlayer& who, const std::string& path, const std::string& fields);
    // The same action as `act` sent `count` times at once: how many replies had each code.
    std::map<int, int> actInParallel(const std::string& path, const std::string& fields, int count);

    // Runs test SQL against the database: ?1 is the player's id, "{now}" the server's time.
    void sql(const std::string& statement);
    // One integer the SQL selects (?1 and "{now}" as for sql); 0 when it selects no row.
    std::int64_t value(const std::string& statement);
    std::int64_t coins() { return value("SELECT coins FROM accounts WHERE id = ?1"); }
    std::int64_t diamonds() { return value("SELECT diamonds FROM accounts WHERE id = ?1"); }
    std::int64_t amePoints() { return value("SELECT ame_points FROM accounts WHERE id = ?1"); }
    std::int64_t held(int kind, int itemId);
    // The id of the player's plot on a field (1 to 15).
    std::int64_t plotOnField(int field);
    // Everything the database holds for the player, as text: equal before and after an action
    // exactly when the action changed nothing.
    std::string state();

    // Makes a request body of an operation's fields.
    using BodyOf = std::function<std::string(const std::string& fields)>;
    // Sends each case to `path`: each must be refused as the case says and leave the player's
    // state exactly as it was. The body is the case's fields then the session fields, unless
    // `bodyOf` makes it.
    void expectAllRefusedUnchanged(const std::string& path, const std::vector<RefusedCase>& cases,
                                   const BodyOf& bodyOf = {});
    // A refusal with that code and, when given, that text; and no data.
    static void expectRefused(const rapidjson::Document& reply, int code, const char* text = nullptr);
    static void expectSuccess(const rapidjson::Document& reply);

    ScratchFolder files;  // for what a test writes beside the server (a data file variant)
    ScratchDatabase scratch;
    TestServer server;
    TestPlayer player;

private:
    std::string withNow(std::string statement) const;
    Statement prepare(Transaction& tx, const std::string& statement) const;

    Database database_{scratch.location()};  // the test's own connections, beside the server's
};

}  // namespace farmserver::testing
