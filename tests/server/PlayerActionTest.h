// A fixture for the player's actions: a server on a database file, one registered player, the
// requests as the client writes them (the operation's fields, then the session fields it appends),
// and direct reads of what the database holds for the player.
#pragma once

#include "server/Database.h"
#include "server/ScratchFolder.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace farmserver::testing {

class PlayerActionTest : public ::testing::Test {
protected:
    static const std::string kKey;  // "pky=…"

    // `fields` then "&user_id=…&sess_key=…" of `who` (the fixture's player by default).
    rapidjson::Document act(const std::string& path, const std::string& fields);
    rapidjson::Document actAs(const TestPlayer& who, const std::string& path, const std::string& fields);

    // Runs test SQL against the database: ?1 is the player's id, "{now}" the server's time.
    void sql(const std::string& statement);
    // One integer the SQL selects (?1 and "{now}" as for sql); 0 when it selects no row.
    std::int64_t value(const std::string& statement);
    std::int64_t coins() { return value("SELECT coins FROM accounts WHERE id = ?1"); }
    std::int64_t diamonds() { return value("SELECT diamonds FROM accounts WHERE id = ?1"); }
    std::int64_t held(int kind, int itemId);
    // The id of the player's plot on a field (1 to 15).
    std::int64_t plotOnField(int field);
    // Everything the database holds for the player, as text: equal before and after an action
    // exactly when the action changed nothing.
    std::string state();

    // A refusal with that code and, when given, that text; and no data.
    static void expectRefused(const rapidjson::Document& reply, int code, const char* text = nullptr);
    static void expectSuccess(const rapidjson::Document& reply);

    ScratchFolder folder;
    TestServer server{folder.file("farm.db")};
    TestPlayer player = server.quickRegister();

private:
    std::string withNow(std::string statement) const;
    Statement prepare(Transaction& tx, const std::string& statement) const;
};

}  // namespace farmserver::testing
