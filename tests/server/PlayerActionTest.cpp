// The fixture's database reads and writes go through connections of its own to the server's
// database, beside the server's.
#include "server/PlayerActionTest.h"

#include "server/Database.h"

#include <sstream>

namespace farmserver::testing {
namespace {

// Each query lists one table's rows of the player; the columns go into the state text as they are.
struct StateQuery {
    const char* sql;
    int columns;
};
const StateQuery kStateQueries[] = {
    {"SELECT grade, experience, coins, diamonds, ame_points, sign_in_streak, last_sign_in_day FROM accounts "
     "WHERE id = ?1",
     7},
    {"SELECT id, state, plantings_left FROM plots WHERE account_id = ?1 ORDER BY id", 3},
    {"SELECT id, plot_id, seed_id, fertiliser_id, planted_at, mature_at, pest_state, harvested_at FROM plantings "
     "WHERE account_id = ?1 ORDER BY id",
     8},
    {"SELECT kind, item_id, quantity FROM warehouse WHERE account_id = ?1 ORDER BY kind, item_id", 3},
    {"SELECT id, recipe_id, finish_at, claimed_at FROM productions WHERE account_id = ?1 ORDER BY id", 4},
    {"SELECT task_id, current_quantity, claimed_at, day FROM task_progress WHERE account_id = ?1 ORDER BY task_id", 4},
    {"SELECT research_id, level FROM research_levels WHERE account_id = ?1 ORDER BY research_id", 2},
    {"SELECT id, company_id, item_id, is_read, is_deleted FROM messages WHERE account_id = ?1 ORDER BY id", 5},
    {"SELECT id, item_id FROM partner_exchanges WHERE account_id = ?1 ORDER BY id", 2},
    {"SELECT code FROM promotion_claims WHERE account_id = ?1 ORDER BY code", 1},
};

}  // namespace

const std::string PlayerActionTest::kKey = std::string("pky=") + TestServer::kAccessKey;

rapidjson::Document PlayerActionTest::act(const std::string& path, const std::string& fields) {
    return actAs(player, path, fields);
}

rapidjson::Document PlayerActionTest::actAs(const TestPlayer& who, const std::string& path, const std::string& fields) {
    return server.api(path, fields + "&" + TestServer::sessionFields(who));
}

std::map<int, int> PlayerActionTest::actInParallel(const std::string& path, const std::string& fields, int count) {
    std::map<int, int> codes;
    for (const auto& reply : server.apiInParallel(path, fields + "&" + TestServer::sessionFields(player), count)) {
        ++codes[reply.HasMember("code") && reply["code"].IsInt() ? reply["code"].GetInt() : -1];
    }
    return codes;
}

std::string PlayerActionTest::withNow(std::string statement) const {
    const std::string mark = "{now}";
    for (auto at = statement.find(mark); at != std::string::npos; at = statement.find(mark)) {
        statement.replace(at, mark.size(), std::to_string(server.now()));
    }
    return statement;
}

Statement PlayerActionTest::prepare(Transaction& tx, const std::string& statement) const {
    Statement query = tx.prepare(withNow(statement));
    if (statement.find("?1") != std::string::npos) query.bind(1, player.id);
    return query;
}

void PlayerActionTest::sql(const std::string& statement) {
    database_.transaction([&](Transaction& tx) { prepare(tx, statement).run(); });
}

std::int64_t PlayerActionTest::value(const std::string& statement) {
    return database_.transaction([&](Transaction& tx) {
        Statement query = prepare(tx, statement);
        return query.step() ? query.integer(0) : std::int64_t{0};
    });
}

std::int64_t PlayerActionTest::held(int kind, int itemId) {
    return value("SELECT quantity FROM warehouse WHERE account_id = ?1 AND kind = " + std::to_string(kind) +
                 " AND item_id = " + std::to_string(itemId));
}

std::int64_t PlayerActionTest::plotOnField(int field) {
    return value("SELECT id FROM plots WHERE account_id = ?1 AND field = " + std::to_string(field));
}

std::string PlayerActionTest::state() {
    return database_.transaction([&](Transaction& tx) {
        std::ostringstream text;
        for (const StateQuery& table : kStateQueries) {
            Statement query = tx.prepare(table.sql);
            query.bind(1, player.id);
            while (query.step()) {
                for (int column = 0; column < table.columns; ++column) {
                    text << (query.isNull(column) ? std::string("-") : query.text(column)) << ' ';
                }
                text << '\n';
            }
            text << "--\n";
        }
        return text.str();
    });
}

void PlayerActionTest::expectAllRefusedUnchanged(const std::string& path, const std::vector<RefusedCase>& cases,
                                                 const BodyOf& bodyOf) {
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.what);
        const std::string before = state();
        const auto reply = bodyOf ? server.api(path, bodyOf(refused.fields)) : act(path, refused.fields);
        expectRefused(reply, refused.code, refused.text);
        EXPECT_EQ(state(), before);
    }
}

void PlayerActionTest::expectRefused(const rapidjson::Document& reply, int code, const char* text) {
    ASSERT_TRUE(reply.IsObject() && reply.HasMember("code"));
    EXPECT_EQ(reply["code"].GetInt(), code);
    ASSERT_TRUE(reply["message"].IsString());
    if (text) {
        EXPECT_STREQ(reply["message"].GetString(), text);
    }
    EXPECT_FALSE(reply.HasMember("data"));
}

void PlayerActionTest::expectSuccess(const rapidjson::Document& reply) {
    ASSERT_TRUE(reply.IsObject() && reply.HasMember("code"));
    ASSERT_EQ(reply["code"].GetInt(), 0) << (reply["message"].IsString() ? reply["message"].GetString() : "");
    EXPECT_TRUE(reply.HasMember("data"));
}

}  // namespace farmserver::testing
