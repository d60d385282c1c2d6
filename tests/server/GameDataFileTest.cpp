// The shipped game data file holds what the client and the brief rely on, and the loader refuses
// a data file that breaks one of those rules with a message naming the entry.
#include "server/GameCatalogLoader.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace farmserver {
namespace {

// Reads the whole file as bytes, so the Chinese text reaches the parser exactly as stored. A file
// that cannot be opened raises no error here and gives an empty string.
std::string shippedText() {
    std::ifstream file(FARM_SERVER_DATA_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Traditional Chinese text has at least one CJK ideograph (U+4E00..U+9FFF: three UTF-8 bytes
// starting 0xE4..0xE9).
bool hasChinese(const std::string& text) {
    // The cast matters where char is signed: a byte such as 0xE4 would then be negative and never
    // reach the lower bound. Continuation bytes lie in 0x80..0xBF, so just a lead byte can match.
    // Full-width punctuation such as U+FF01 starts with 0xEF and does not count as Chinese.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xe4 && byte <= 0xe9;
    });
}

// Works for any list whose entries have an id. The set drops order and repeats, so a comparison
// shows which ids exist but not whether one is used twice; the loader's own "appears twice" errors
// cover that.
template <class List>
std::set<int> idsOf(const List& list) {
    std::set<int> ids;
    for (const auto& entry : list) ids.insert(entry.id);
    return ids;
}

// Both ends are included: range(7, 12) holds six ids. A first above last gives an empty set.
std::set<int> range(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

class ShippedDataTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one parses the data again and none
    // sees another's catalog. A rule broken in the shipped file throws here, before the test body
    // runs, and fails all the tests of this fixture.
    GameCatalog catalog = GameCatalogLoader::loadText(shippedText(), FARM_SERVER_DATA_FILE);
};

TEST_F(ShippedDataTest, ItemIdsAreTheOnesThePicturesAreMadeFor) {
    EXPECT_EQ(idsOf(catalog.seeds), range(1, 12));
    EXPECT_EQ(idsOf(catalog.harvestProducts), range(1, 12));
    EXPECT_EQ(idsOf(catalog.consumables), range(1, 5));
    EXPECT_EQ(idsOf(catalog.factoryProducts), range(1, 8));
    EXPECT_EQ(idsOf(catalog.recipes), range(1, 8));
    EXPECT_EQ(idsOf(catalog.research), range(1, 6));
    // The exchange request names an item by its id alone, so partner item ids run on from shop to shop.
    const std::map<int, std::set<int>> itemsOfShop = {
        {1, range(1, 6)}, {3, range(7, 12)}, {4, range(13, 18)}, {6, range(19, 24)}};
    // Company ids have gaps (2 and 5 are absent), so they are listed one by one instead of with
    // range().
    EXPECT_EQ(idsOf(catalog.partners), (std::set<int>{1, 3, 4, 6}));
    for (const auto& company : catalog.partners) {
        const auto expected = itemsOfShop.find(company.id);
        // EXPECT_EQ does not stop the test, so a company outside the map can still get here. It
        // was already reported by the comparison above, and the check keeps end() from being
        // dereferenced.
        if (expected != itemsOfShop.end()) {
            EXPECT_EQ(idsOf(company.items), expected->second) << company.id;
        }
    }
}

TEST_F(ShippedDataTest, GrowthTimesRunFromUnderAMinuteToHours) {
    // Yields iterators to the seeds with the smallest and largest ripeTime, so the list must not
    // be empty. The times are in seconds: the quickest crop has to stay under 60 and the slowest
    // has to reach 2 * 3600 = 7200.
    const auto [fastest, slowest] =
        std::minmax_element(catalog.seeds.begin(), catalog.seeds.end(),
                            [](const auto& a, const auto& b) { return a.ripeTime < b.ripeTime; });
    EXPECT_LT(fastest->ripeTime, 60);
    EXPECT_GE(slowest->ripeTime, 2 * 3600);
}

TEST_F(ShippedDataTest, ConsumablesAreTheThreeFertilisersAndTwoPestTools) {
    for (int id : {1, 2, 3}) EXPECT_EQ(catalog.consumable(id)->use, "fertiliser");
    for (int id : {4, 5}) EXPECT_EQ(catalog.consumable(id)->use, "pest_tool");
    // Compares the first and last fertiliser alone; the bonus of id 2 may lie anywhere.
    EXPECT_LT(catalog.consumable(1)->harvestBonus, catalog.consumable(3)->harvestBonus);
}

TEST_F(ShippedDataTest, ProgressionTablesHaveTheirFullSize) {
    EXPECT_EQ(catalog.grades.size(), 20u);
    EXPECT_EQ(catalog.signInDays.size(), 7u);
    EXPECT_EQ(catalog.dialPrizes.size(), 10u);
    EXPECT_FALSE(catalog.announcements.empty());
    // Counts the tasks of one category. The task's category is a std::string, so == compares the
    // text and not the pointer.
    const auto count = [this](const char* category) {
        return std::count_if(catalog.tasks.begin(), catalog.tasks.end(),
                             [category](const TaskInfo& task) { return task.category == category; });
    };
    EXPECT_GE(count("daily"), 2);
    const TaskInfo* first = catalog.task(1);
    // Has to be an ASSERT, because the walk below dereferences the pointer. The && tests it for
    // null before reading its members, and a first task with a prev would mean the count starts in
    // the middle of the chain.
    ASSERT_TRUE(first && first->category == "main" && !first->prev);
    int chainLength = 1;
    // Follows the next ids until a task has none, counting the first task as 1, so a chain 1, 2, 3
    // gives 3. The walk relies on two loader rules tested below: next must name a known task, and
    // tasks must not form a loop. Without them it could meet a null pointer or run forever.
    for (const TaskInfo* task = first; task->next; task = catalog.task(*task->next)) ++chainLength;
    EXPECT_GE(chainLength, 5);
}

TEST_F(ShippedDataTest, ANewAccountHasPlantableReclaimableAndLockedPlots) {
    const auto& plots = catalog.newAccount.plots;
    ASSERT_EQ(plots.size(), 15u);
    // Collected in plot order, which is what the sorting check below is about.
    std::vector<int> reclaimPrices;
    int plantable = 0, locked = 0;
    for (const StartingPlot& plot : plots) {
        // Each comparison adds 0 or 1. State 4 counts as plantable, 1 as locked and 3 as
        // reclaimable; a plot in another state is left out of all three.
        plantable += plot.state == 4;
        locked += plot.state == 1;
        if (plot.state == 3) reclaimPrices.push_back(plot.reclaimPrice);
    }
    EXPECT_GT(plantable, 0);
    EXPECT_GT(locked, 0);
    // Stops the test unless there are two prices, since front() and back() need elements and a
    // single price could not show a rise.
    ASSERT_GT(reclaimPrices.size(), 1u);
    EXPECT_TRUE(std::is_sorted(reclaimPrices.begin(), reclaimPrices.end()));
    // is_sorted accepts equal neighbours, so prices of 100, 100, 100 would pass the line above.
    // This check demands a real rise from the first plot to the last.
    EXPECT_LT(reclaimPrices.front(), reclaimPrices.back());
    EXPECT_GT(catalog.newAccount.coins, 0);
    EXPECT_GT(catalog.newAccount.diamonds, 0);
    // Looks at the kind of each stock entry and not at its amount.
    const auto holds = [this](int kind) {
        return std::any_of(catalog.newAccount.stock.begin(), catalog.newAccount.stock.end(),
                           [kind](const StockAmount& stock) { return stock.kind == kind; });
    };
    EXPECT_TRUE(holds(kSeedKind));
    EXPECT_TRUE(holds(kConsumableKind));
}

TEST_F(ShippedDataTest, EveryNameThePlayerSeesIsInChinese) {
    std::vector<std::string> names;
    for (const auto& seed : catalog.seeds) names.push_back(seed.name);
    for (const auto& item : catalog.consumables) names.push_back(item.name);
    for (const auto& product : catalog.factoryProducts) names.push_back(product.name);
    for (const auto& item : catalog.research) names.push_back(item.name);
    for (const auto& task : catalog.tasks) names.push_back(task.name);
    for (const auto& prize : catalog.dialPrizes) names.push_back(prize.name);
    for (const auto& company : catalog.partners) {
        names.push_back(company.name);
        // Name and discount are joined before the check, so the pair passes when either part holds
        // an ideograph.
        for (const auto& item : company.items) names.push_back(item.name + item.discount);
    }
    for (const auto& notice : catalog.announcements) names.push_back(notice.title);
    for (const std::string& name : names) EXPECT_TRUE(hasChinese(name)) << name;
}

// One damaged variant of the shipped data. Cases address entries by position, so reordering the
// shipped file can make a case hit another entry and produce a different message.
struct BrokenData {
    const char* what;
    // Edits the parsed document in place. It takes the Document and not a plain Value because
    // AddMember and PushBack need its allocator.
    std::function<void(rapidjson::Document&)> breakIt;
    const char* expected;  // part of the error message
};

// SetInt replaces the type as well as the value, so a member that held something else becomes an
// integer too.
void setInt(rapidjson::Value& value, int number) { value.SetInt(number); }

TEST(GameDataLoader, RefusesADataFileThatBreaksARule) {
    // Indexes count from 0 while the messages mostly name ids: consumables[4] is the item with id
    // 5, and giving it id 4 makes it clash with its neighbour. A new case should break a single
    // rule, or another error may be reported first. String literals are referenced by RapidJSON
    // and not copied, which works because they outlive the document.
    const std::vector<BrokenData> cases = {
        {"not JSON", [](rapidjson::Document& d) { d.SetString("x"); }, "expected an object"},
        {"a missing member", [](rapidjson::Document& d) { d["seeds"][0].RemoveMember("name"); },
         "$.seeds[0]: missing \"name\""},
        {"a price as text", [](rapidjson::Document& d) { d["seeds"][0]["price"].SetString("5"); },
         "$.seeds[0].price: expected an integer"},
        {"a negative price", [](rapidjson::Document& d) { setInt(d["seeds"][1]["price"], -1); },
         "$.seeds[1].price: must be between"},
        {"a seed without its harvest product", [](rapidjson::Document& d) { setInt(d["seeds"][0]["id"], 99); },
         "seed 99 has no harvest product"},
        {"a twice-used id", [](rapidjson::Document& d) { setInt(d["consumables"][4]["id"], 4); },
         "consumable id 4 appears twice"},
        {"a fertiliser sold for diamonds", [](rapidjson::Document& d) { setInt(d["consumables"][0]["price_type"], 9); },
         "consumable 1 must be a fertiliser"},
        {"an unknown ingredient", [](rapidjson::Document& d) { setInt(d["recipes"][0]["ingredients"][0]["id"], 77); },
         "recipe 1 names unknown item 77"},
        {"no growth research", [](rapidjson::Document& d) { d["research"][1]["effect"].SetString("harvest_bonus"); },
         "research 2 must be"},
        {"an effect the server does not know",
         [](rapidjson::Document& d) { d["research"][4]["effect"].SetString("luck"); },
         "$.research[4]: unknown \"effect\" luck"},
        {"a second queue research",
         [](rapidjson::Document& d) { d["research"][3]["effect"].SetString("factory_queue"); },
         "research 4 repeats the effect of research 3"},
        {"no coins for a diamond", [](rapidjson::Document& d) { setInt(d["rules"]["coins_per_diamond"], 0); },
         "$.rules.coins_per_diamond: must be between"},
        {"a production cost the client does not take",
         [](rapidjson::Document& d) { setInt(d["rules"]["production_cost"], 500); }, "rules.production_cost must be 300"},
        {"a spin the client does not charge", [](rapidjson::Document& d) { setInt(d["rules"]["dial_cost"], 10); },
         "rules.dial_cost must be 5"},
        {"a gap in the grades", [](rapidjson::Document& d) { setInt(d["grades"][3]["grade"], 7); }, "grades must run"},
        {"a zero experience requirement", [](rapidjson::Document& d) { setInt(d["grades"][0]["require_exp"], 0); },
         "$.grades[0].require_exp: must be between"},
        {"a task leading nowhere", [](rapidjson::Document& d) { setInt(d["tasks"][0]["next"], 77); },
         "task 1 leads to unknown task 77"},
        {"a task loop", [](rapidjson::Document& d) { d["tasks"][7].AddMember("next", 1, d.GetAllocator()); },
         "in a loop"},
        {"six sign-in days", [](rapidjson::Document& d) { d["sign_in_days"].PopBack(); }, "7 sign-in days"},
        {"nine dial prizes", [](rapidjson::Document& d) { d["dial_prizes"].PopBack(); }, "10 dial prizes"},
        {"a prize of an unknown seed", [](rapidjson::Document& d) { setInt(d["dial_prizes"][1]["item_id"], 40); },
         "dial prize 2 names an unknown item"},
        {"a partner item id used by two companies",
         [](rapidjson::Document& d) { setInt(d["partners"][1]["items"][0]["id"], 1); },
         "partner item id 1 appears twice (partner 3)"},
        {"a partner priced in seeds",
         [](rapidjson::Document& d) { setInt(d["partners"][0]["items"][0]["criteria"][0]["type"], 1); },
         "partner 1 item 1 has criterion type 1"},
        {"no welcome code", [](rapidjson::Document& d) { d["promotion_codes"][0]["code"].SetString("WELCOME1"); },
         "the welcome code ZKTRQB7 must answer the type OPRP_YYGJRVI"},
        {"a code in lower case", [](rapidjson::Document& d) { d["promotion_codes"][1]["code"].SetString("happy"); },
         "$.promotion_codes[1].code: a code is 4 to 32 upper-case letters and digits"},
        {"a code twice", [](rapidjson::Document& d) { d["promotion_codes"][2]["code"].SetString("HAPPYFARM"); },
         "promotion code HAPPYFARM appears twice"},
        {"a code granting an unknown item",
         [](rapidjson::Document& d) { setInt(d["promotion_codes"][0]["rewards"][1]["item_id"], 40); },
         "promotion code ZKTRQB7 names an unknown item"},
        {"a plot that unlocks past the last grade",
         [](rapidjson::Document& d) { setInt(d["new_account"]["plots"][14]["unlock_grade"], 21); },
         "a plot unlocks at grade 21, past the last grade"},
        {"a notice line too long for its card",
         [](rapidjson::Document& d) {
             // This text has 29 characters with its punctuation, one more than the limit of 28.
             d["announcements"][0]["lines"][0].SetString("每天登入都能領取簽到獎勵，連續簽到七天還能領到更多鑽石喔！");
         },
         "$.announcements[0].lines[0]: a notice line is at most 28 characters"},
        {"five notice lines",
         [](rapidjson::Document& d) {
             // Fills up to five lines however many the shipped notice has, one over the limit of
             // 4. The added text is far below 28 characters, so the line count is the rule that
             // breaks.
             auto& lines = d["announcements"][0]["lines"];
             while (lines.Size() < 5) lines.PushBack("祝您遊戲愉快！", d.GetAllocator());
         },
         "$.announcements[0]: a notice card holds at most 4 lines"},
        {"fourteen plots", [](rapidjson::Document& d) { d["new_account"]["plots"].PopBack(); }, "exactly 15 plots"},
        {"a locked plot that never opens",
         [](rapidjson::Document& d) { d["new_account"]["plots"][14].RemoveMember("unlock_grade"); },
         "needs \"unlock_grade\""},
    };
    for (const BrokenData& broken : cases) {
        SCOPED_TRACE(broken.what);
        rapidjson::Document document;
        // Parsed again for each case, so the damage of one case does not carry over to the next.
        document.Parse(shippedText().c_str());
        broken.breakIt(document);
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        // The loader takes text, so the edited document is written out again. The result is still
        // valid JSON in each case: even "not JSON" becomes the string "x", refused because it is
        // not an object.
        document.Accept(writer);
        try {
            GameCatalogLoader::loadText(text.GetString(), "game.json");
            // Reached just when the loader accepted the damaged data. It records a failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const CatalogError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(broken.expected), std::string::npos) << message;
            // rfind with position 0 can match at the very start alone, which makes this a prefix
            // test: the message has to open with the name given to loadText.
            EXPECT_EQ(message.rfind("game.json: ", 0), 0u) << message;
        }
    }
}

TEST(GameDataLoader, NamesTheByteWhereTheJsonBreaks) {
    try {
        // The array is opened but closed by a brace, a syntax error that the parser itself finds.
        // The check below covers the wording up to "byte" and leaves the offset open.
        GameCatalogLoader::loadText("{\"version\": [}", "broken.json");
        ADD_FAILURE() << "loaded";
    } catch (const CatalogError& error) {
        EXPECT_NE(std::string(error.what()).find("broken.json: not valid JSON at byte"), std::string::npos);
    }
    // A file that cannot be read reports the same exception type as bad content, so callers need a
    // single catch.
    EXPECT_THROW(GameCatalogLoader::loadFile("/nonexistent/game.json"), CatalogError);
}

}  // namespace
}  // namespace farmserver
