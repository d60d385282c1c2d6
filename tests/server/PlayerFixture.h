// One quick-registered player on a test server with a file database, for the tests of the
// player's actions: sends the player's requests, arranges state with SQL, and takes a snapshot of
// everything the player holds, so a test can show that a refusal changed nothing.
#pragma once

#include "server/ScratchFolder.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace farmserver::testing {

class PlayerFixture : public ::testing::Test {
protected:
    PlayerFixture() : PlayerFixture({}) {}
    // `adjust` changes the server's configuration; the scratch folder exists by then.
    explicit PlayerFixture(const std::function<void(ServerConfig&)>& adjust)
        : server(folder.file("farm.db"), adjust), player(server.quickRegister()) {}

    // POSTs the action's own fields, then the session fields and the access key, as the client
    // sends an action (with the session fields it appends where a body lacks them).
    rapidjson::Document act(const std::string& path, const std::string& fields = "");
    static int codeOf(const rapidjson::Document& reply);
    static std::string messageOf(const rapidjson::Document& reply);
    // The same action sent `count` times at once, each on its own connection: how many replies
    // had each code (-1 for no reply).
    std::map<int, int> actAtOnce(const std::string& path, const std::string& fields, int count);

    // Runs SQL with ?1 bound to the player's id.
    void sql(const std::string& statement);
    // The first column of the first row of a query with ?1 bound to the player's id, or to
    // `boundId` (0 when there is no row).
    std::int64_t number(const std::string& query) { return number(query, player.id); }
    std::int64_t number(const std::string& query, std::int64_t boundId);
    std::int64_t coins() { return number("SELECT coins FROM accounts WHERE id = ?1"); }
    std::int64_t diamonds() { return number("SELECT diamonds FROM accounts WHERE id = ?1"); }
    std::int64_t amePoints() { return number("SELECT ame_points FROM accounts WHERE id = ?1"); }
    std::int64_t stock(int kind, int itemId);
    // Balances, grade, sign-in state, stock, research levels, task progress, messages and claims.
    std::string snapshot();

    ScratchFolder folder;
    TestServer server;
    TestPlayer player;
};

}  // namespace farmserver::testing
