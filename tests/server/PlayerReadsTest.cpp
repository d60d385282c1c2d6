// What the loader's reads show a player: the 15 plots in field order, crops and productions on the
// server's clock, stock without used-up rows, research levels, and live messages only.
#include "rig/ScratchDatabase.h"
#include "server/Database.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <set>

namespace farmserver::testing {
namespace {

// Holds one form field with no "&" around it, so whatever joins it to other fields has to supply
// the separator.
const std::string kKey = std::string("pky=") + TestServer::kAccessKey;

// GoogleTest builds a new fixture object for each TEST_F, so no rows, clock changes or players
// carry over from one test to the next.
class PlayerReadsTest : public ::testing::Test {
protected:
    // The extra fields go in front of the session fields with nothing between them, so a non-empty
    // `fields` must end in its own "&", as "type=1&" does. Without it the last value would run
    // into the session fields.
    rapidjson::Document read(const std::string& path, const std::string& fields = "") {
        return server.api(path, fields + TestServer::sessionFields(player) + "&" + kKey);
    }
    // Runs test SQL for the player (?1); "{now}" stands for the server's current time.
    void sql(std::string statement) {
        // Each pass searches from the start again and stops once no mark is left; the digits put
        // in can't form a new "{now}". The 5 is the length of that mark, so renaming the mark
        // means changing the number too.
        for (auto at = statement.find("{now}"); at != std::string::npos; at = statement.find("{now}")) {
            statement.replace(at, 5, std::to_string(server.now()));
        }
        // Opens a second connection to the database the running server uses, so the next read sees
        // the change without going through a route. The player's id is bound in each call, so the
        // statement has to contain ?1.
        Database database(scratch.location());
        database.transaction([&](Transaction& tx) { tx.prepare(statement).bind(1, player.id).run(); });
    }

    // The order of these three members matters: the server needs the database's location and the
    // player needs the running server. They are destroyed in reverse, so the server is gone before
    // its database.
    ScratchDatabase scratch;
    TestServer server{scratch.location()};
    TestPlayer player = server.quickRegister();
};

TEST_F(PlayerReadsTest, PlotsComeInFieldOrderWithTheStartingStates) {
    const TestPlayer other = server.quickRegister();
    const auto plots = read("seed/getSeedList_s");
    ASSERT_EQ(plots["data"].Size(), 15u);
    // One character per field, counted from index 0: fields 1 to 6 are in state 4, fields 7 to 11
    // in state 3 and fields 12 to 15 in state 1.
    const char* expectedStates = "444444333331111";
    std::set<std::string> ids;
    int previousId = 0;
    for (rapidjson::SizeType field = 0; field < 15; ++field) {
        const auto& plot = plots["data"][field];
        const int id = std::atoi(plot["l_id"].GetString());
        // Ids arrive as strings and are compared as numbers, because as text "10" would sort
        // before "9". Starting from 0 also makes the first id prove itself positive.
        EXPECT_GT(id, previousId) << "ids ascend with the field";
        previousId = id;
        ids.insert(plot["l_id"].GetString());
        EXPECT_EQ(plot["l_state"].GetString()[0], expectedStates[field]) << field;
    }
    // Indexes 6 and 10 are fields 7 and 11, the first and the last plot in state 3.
    EXPECT_STREQ(plots["data"][6]["l_p"].GetString(), "200");
    EXPECT_STREQ(plots["data"][10]["l_p"].GetString(), "1600");
    // The second player has 15 plots too, so a read that forgot to filter by account would show up
    // here as a shared id.
    const auto theirs = server.api("seed/getSeedList_s", TestServer::sessionFields(other) + "&" + kKey);
    for (const auto& plot : theirs["data"].GetArray()) EXPECT_FALSE(ids.count(plot["l_id"].GetString()));
}

TEST_F(PlayerReadsTest, LockedPlotsOpenForReclaimOnceTheGradeIsReached) {
    // Grade 8 is exactly what field 13 asks for, so this also shows that reaching the grade is
    // enough. Only the account row changes, so the new plot states have to follow from the grade.
    sql("UPDATE accounts SET grade = 8 WHERE id = ?1");
    const auto plots = read("seed/getSeedList_s");
    const char* expectedLocked = "3311";  // fields 12..15 open at grades 5, 8, 12, 16
    for (int field = 11; field < 15; ++field) {
        EXPECT_EQ(plots["data"][field]["l_state"].GetString()[0], expectedLocked[field - 11]) << field + 1;
    }
}

TEST_F(PlayerReadsTest, CropsReportTheirStageOnTheServersClock) {
    // The SELECT looks up the plot's id from its field number, since ids are handed out by the
    // database and differ between players.
    sql("INSERT INTO plantings (account_id, plot_id, seed_id, fertiliser_id, planted_at, mature_at) "
        "SELECT ?1, id, 4, 2, {now}, {now} + 300 FROM plots WHERE account_id = ?1 AND field = 2");
    // This crop is ripe and already harvested. It must stay out of the list, which is why a size
    // of exactly 1 is expected below.
    sql("INSERT INTO plantings (account_id, plot_id, seed_id, fertiliser_id, planted_at, mature_at, harvested_at) "
        "SELECT ?1, id, 1, 1, {now} - 100, {now} - 70, {now} - 60 FROM plots WHERE account_id = ?1 AND field = 3");
    // `after` counts seconds from planting, not from the previous row. At 200 there are 300 - 200
    // = 100 seconds left; 300 is already the last stage, and at 1000 the rest stays 0 instead of
    // going to -700.
    const struct {
        std::int64_t after;
        int stage;
        std::int64_t left;
    } moments[] = {{0, 1, 300}, {10, 2, 290}, {200, 3, 100}, {300, 4, 0}, {1000, 4, 0}};
    std::int64_t elapsed = 0;
    for (const auto& moment : moments) {
        // The clock moves by differences, so the totals 0, 10, 200, 300 and 1000 become steps of
        // 0, 10, 190, 100 and 700.
        server.advance(moment.after - elapsed);
        elapsed = moment.after;
        const auto crops = read("Plant/getcrop");
        ASSERT_EQ(crops["data"].Size(), 1u) << "the harvested crop is gone";
        const auto& crop = crops["data"][0];
        EXPECT_EQ(crop["stage"].GetInt(), moment.stage) << moment.after;
        EXPECT_EQ(crop["surplusTime"].GetInt64(), moment.left) << moment.after;
        EXPECT_STREQ(crop["s_id"].GetString(), "4");
        EXPECT_EQ(std::atoll(crop["matureEpoch"].GetString()) - std::atoll(crop["plantEpoch"].GetString()), 300);
        EXPECT_EQ(crops["message"].GetInt64(), server.now());
    }
}

TEST_F(PlayerReadsTest, ProductionsCountDownAndOnlyUnclaimedOnesAreListed) {
    sql("INSERT INTO productions (account_id, recipe_id, started_at, finish_at) VALUES (?1, 3, {now}, {now} + 300)");
    // Finished and claimed, so it must not appear even though it belongs to the same player.
    sql("INSERT INTO productions (account_id, recipe_id, started_at, finish_at, claimed_at) "
        "VALUES (?1, 1, {now} - 90, {now} - 30, {now})");
    server.advance(100);
    auto productions = read("Make/get_existing_process_s", "is_claimed=0&is_enabled=1&");
    ASSERT_EQ(productions["data"].Size(), 1u);
    EXPECT_STREQ(productions["data"][0]["p_id"].GetString(), "3");
    EXPECT_EQ(productions["data"][0]["time_remaining"].GetInt(), 200);
    EXPECT_EQ(productions["data"][0]["state"].GetInt(), 2);
    // Now 350 seconds have passed for a production of 300. The remaining time stops at 0 instead
    // of -50, and the row stays listed in state 3 because nobody has claimed it.
    server.advance(250);
    productions = read("Make/get_existing_process_s", "is_claimed=0&is_enabled=1&");
    EXPECT_EQ(productions["data"][0]["time_remaining"].GetInt(), 0);
    EXPECT_EQ(productions["data"][0]["state"].GetInt(), 3);
}

TEST_F(PlayerReadsTest, StockListsLeaveOutUsedUpRowsAndNameFactoryProducts) {
    // The row stays in the table with quantity 0, so the list has to filter on the quantity and
    // not just on whether a row exists.
    sql("UPDATE warehouse SET quantity = 0 WHERE account_id = ?1 AND kind = 1 AND item_id = 2");
    sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 4, 3, 2)");
    const auto seeds = read("Crops/getwarehouseList_s", "type=1&");
    ASSERT_EQ(seeds["data"].Size(), 1u);
    EXPECT_STREQ(seeds["data"][0]["w_itemsID"].GetString(), "1");
    EXPECT_STREQ(seeds["data"][0]["w_itemsNumber"].GetString(), "5");
    const auto products = read("Crops/getwarehouseList_s", "type=4&");
    ASSERT_EQ(products["data"].Size(), 1u);
    EXPECT_STREQ(products["data"][0]["itemName"].GetString(), "爆米花");
    EXPECT_STREQ(products["data"][0]["itemSellPrice"].GetString(), "380");
    // A kind without stock gives an empty list, while type 3 on the next line is refused with a
    // non-zero code. The two cases must stay distinct.
    EXPECT_EQ(read("Crops/getwarehouseList_s", "type=2&")["data"].Size(), 0u);
    EXPECT_NE(read("Crops/getwarehouseList_s", "type=3&")["code"].GetInt(), 0);
}

TEST_F(PlayerReadsTest, ResearchLevelsCoverTheWholeCatalog) {
    // Only research 3 gets a row, yet six entries are expected: a research without a row is
    // reported at level "0" instead of being left out.
    sql("INSERT INTO research_levels (account_id, research_id, level) VALUES (?1, 3, 2)");
    const auto levels = read("Research/get_user_research_info_s");
    ASSERT_EQ(levels["data"].Size(), 6u);
    for (const auto& entry : levels["data"].GetArray()) {
        EXPECT_STREQ(entry["level"].GetString(), std::string(entry["research_id"].GetString()) == "3" ? "2" : "0");
    }
}

TEST_F(PlayerReadsTest, MessagesLeaveOutDeletedAndExpiredOnes) {
    // Having been read is no reason to drop a message; this one must still be listed, with its
    // flag set.
    sql("INSERT INTO messages (account_id, company_id, item_id, text, company_name, created_at, is_read) "
        "VALUES (?1, 3, 2, 'read one', 'shop', {now}, 1)");
    sql("INSERT INTO messages (account_id, company_id, item_id, text, company_name, created_at, is_deleted) "
        "VALUES (?1, 3, 2, 'deleted', 'shop', {now}, 1)");
    // Expired one second before the server's present time, so the smallest whole step past the
    // limit already hides it.
    sql("INSERT INTO messages (account_id, company_id, item_id, text, company_name, created_at, expire_at) "
        "VALUES (?1, 3, 2, 'expired', 'shop', {now}, {now} - 1)");
    const auto messages = read("Message/get_exchange_message_s", "is_deleted=false&");
    std::vector<std::string> texts;
    for (const auto& message : messages["data"].GetArray()) texts.emplace_back(message["message"].GetString());
    ASSERT_EQ(texts.size(), 2u);
    // Only the text up to the first line break is compared, so the rest of the welcome message can
    // change without touching this test.
    EXPECT_EQ(texts[0].substr(0, texts[0].find('\n')), "歡迎來到山腳小農場！") << "the welcome message comes first";
    EXPECT_EQ(texts[1], "read one");
    EXPECT_STREQ(messages["data"][0]["is_read"].GetString(), "0");
    EXPECT_STREQ(messages["data"][1]["is_read"].GetString(), "1");
}

}  // namespace
}  // namespace farmserver::testing
