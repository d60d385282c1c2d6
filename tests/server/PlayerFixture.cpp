// The fixture reads and arranges the player's rows through a second connection to the server's
// database file (WAL mode lets both work at once).
#include "server/PlayerFixture.h"

#include "server/Database.h"

#include <latch>
#include <thread>

namespace farmserver::testing {
namespace {

// Every row of the player's state that an action may change, one text per row; sessions are left
// out (every request touches them).
const char* const kSnapshotQueries[] = {
    "SELECT coins || ' ' || diamonds || ' ' || ame_points || ' ' || grade || ' ' || experience || ' ' || "
    "sign_in_streak || ' ' || COALESCE(last_sign_in_day, -1) FROM accounts WHERE id = ?1",
    "SELECT kind || ' ' || item_id || ' ' || quantity FROM warehouse WHERE account_id = ?1 ORDER BY kind, item_id",
    "SELECT research_id || ' ' || level FROM research_levels WHERE account_id = ?1 ORDER BY research_id",
    "SELECT id || ' ' || task_id || ' ' || current_quantity || ' ' || COALESCE(claimed_at, -1) || ' ' || "
    "COALESCE(day, -1) FROM task_progress WHERE account_id = ?1 ORDER BY id",
    "SELECT id || ' ' || company_id || ' ' || item_id || ' ' || is_read || ' ' || is_deleted FROM messages "
    "WHERE account_id = ?1 ORDER BY id",
};

std::string rowsOf(Transaction& tx, const std::string& query, std::int64_t playerId) {
    Statement statement = tx.prepare(query);
    statement.bind(1, playerId);
    std::string rows;
    while (statement.step()) rows += statement.text(0) + "\n";
    return rows;
}

}  // namespace

rapidjson::Document PlayerFixture::act(const std::string& path, const std::string& fields) {
    const std::string session = TestServer::sessionFields(player) + "&pky=" + TestServer::kAccessKey;
    return server.api(path, fields.empty() ? session : fields + "&" + session);
}

int PlayerFixture::codeOf(const rapidjson::Document& reply) {
    return reply.IsObject() && reply.HasMember("code") && reply["code"].IsInt() ? reply["code"].GetInt() : -1;
}

std::string PlayerFixture::messageOf(const rapidjson::Document& reply) {
    return reply.IsObject() && reply.HasMember("message") && reply["message"].IsString() ? reply["message"].GetString()
                                                                                         : std::string();
}

std::map<int, int> PlayerFixture::actAtOnce(const std::string& path, const std::string& fields, int count) {
    const std::string body = fields + "&" + TestServer::sessionFields(player) + "&pky=" + TestServer::kAccessKey;
    std::vector<int> codes(static_cast<std::size_t>(count), -1);
    std::latch ready(count);
    std::vector<std::thread> senders;
    for (int i = 0; i < count; ++i) {
        senders.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", server.port());
            client.set_read_timeout(60, 0);
            ready.arrive_and_wait();
            const auto result =
                client.Post(("/v3/www/index.php/api/" + path).c_str(), body, "application/x-www-form-urlencoded");
            if (!result || result->status != 200) return;
            rapidjson::Document reply;
            reply.Parse(result->body.c_str());
            codes[static_cast<std::size_t>(i)] = codeOf(reply);
        });
    }
    for (std::thread& sender : senders) sender.join();
    std::map<int, int> tally;
    for (const int code : codes) ++tally[code];
    return tally;
}

void PlayerFixture::sql(const std::string& statement) {
    Database database(folder.file("farm.db"));
    database.transaction([&](Transaction& tx) { tx.prepare(statement).bind(1, player.id).run(); });
}

std::int64_t PlayerFixture::number(const std::string& query, std::int64_t boundId) {
    Database database(folder.file("farm.db"));
    return database.transaction([&](Transaction& tx) {
        Statement statement = tx.prepare(query);
        statement.bind(1, boundId);
        return statement.step() ? statement.integer(0) : std::int64_t{0};
    });
}

std::int64_t PlayerFixture::stock(int kind, int itemId) {
    return number("SELECT quantity FROM warehouse WHERE account_id = ?1 AND kind = " + std::to_string(kind) +
                  " AND item_id = " + std::to_string(itemId));
}

std::string PlayerFixture::snapshot() {
    Database database(folder.file("farm.db"));
    return database.transaction([&](Transaction& tx) {
        std::string state;
        for (const char* query : kSnapshotQueries) state += rowsOf(tx, query, player.id) + "--\n";
        return state;
    });
}

}  // namespace farmserver::testing
