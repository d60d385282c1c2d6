// Buying in the shop, selling from the warehouse and the coin exchange: prices and rates from the
// data file only, balances and stock checked, every refusal changing nothing, and a stack never
// sold twice.
#include "rig/ScratchFolder.h"
#include "server/DataFileVariant.h"
#include "server/PlayerActionTest.h"

#include <gtest/gtest.h>

namespace farmserver::testing {
namespace {

// Sends purchases, sales and coin exchanges to a running server and checks each reply against the
// player's balances and stock. The small builders make the fields of one operation, tradeBody()
// puts the session and the access key around them, and buy() or sell() posts the result. Refusals
// go through tables of bodies with an expected code and message. The expected sums rest on the new
// player's 1000 coins and 5 seeds of item 1, and steps within a test build on the balance the
// earlier ones left.
class TradeActionsTest : public PlayerActionTest {
protected:
    // The quantity is text rather than a number, so the refusal tables can send "1e3" or a value
    // that no int holds.
    static std::string buying(int kind, int item, const std::string& quantity) {
        return "i_type=" + std::to_string(kind) + "&itemID=" + std::to_string(item) + "&itemN=" + quantity;
    }
    // A sale names the same three things with other fields than a purchase does: type, cid and
    // cNumber.
    static std::string selling(int kind, int item, const std::string& quantity) {
        return "type=" + std::to_string(kind) + "&cid=" + std::to_string(item) + "&cNumber=" + quantity;
    }
    // The buy and sell bodies put the session fields around the operation's own.
    std::string tradeBody(const std::string& fields) const {
        return "user_id=" + std::to_string(player.id) + "&" + fields + "&sess_key=" + player.sessKey + "&" + kKey;
    }
    rapidjson::Document buy(const std::string& fields) { return server.api(kBuy, tradeBody(fields)); }
    rapidjson::Document sell(const std::string& fields) { return server.api(kSell, tradeBody(fields)); }
    // The table rows hold only the operation's own fields. The lambda adds the session when the
    // body is built, so a refusal comes from the trade and not from a missing login.
    void expectTradesRefusedUnchanged(const char* path, const std::vector<RefusedCase>& cases) {
        expectAllRefusedUnchanged(path, cases, [this](const std::string& fields) { return tradeBody(fields); });
    }

    static constexpr const char* kBuy = "Crops/buyitems_s";
    static constexpr const char* kSell = "Crops/sellCrops_s";
};

// The rows share one player, so their order matters: 5 seeds of item 1 are held at the start and 3
// more make 8. Coins fall by 30, 15 and 100, which the starting 1000 covers.
TEST_F(TradeActionsTest, APurchasePaysTheCatalogPriceInTheItemsCurrency) {
    const struct {
        const char* what;
        int kind, item, quantity;
        std::int64_t coinsPaid, diamondsPaid, heldAfter, sellPrice;
    } cases[] = {
        {"seeds for coins", 1, 3, 2, 30, 0, 2, 7},
        {"more of a seed already held", 1, 1, 3, 15, 0, 8, 2},
        {"a fertiliser for coins", 5, 3, 1, 100, 0, 1, 50},
        {"a pest tool for diamonds", 5, 5, 3, 0, 6, 3, 30},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Balances are read afresh for each row, so the checks below measure this purchase alone.
        const std::int64_t coinsBefore = coins(), diamondsBefore = diamonds();
        // Price fields a tampered client might add are not read.
        const auto reply = buy(buying(row.kind, row.item, std::to_string(row.quantity)) +
                               "&price=0&itemPrice=0&cost=0&gold=999999&price_type=8");
        expectSuccess(reply);
        const auto& data = reply["data"];
        // The reply carries its numbers as strings, hence the conversion before comparing.
        EXPECT_EQ(std::atoi(data["w_type"].GetString()), row.kind);
        EXPECT_EQ(std::atoi(data["w_itemsID"].GetString()), row.item);
        // The reply gives the whole stack after the purchase, not the quantity bought; the stored
        // stack is compared with the same number below.
        EXPECT_EQ(std::atoll(data["w_itemsNumber"].GetString()), row.heldAfter);
        EXPECT_EQ(std::atoll(data["itemSellPrice"].GetString()), row.sellPrice);
        EXPECT_TRUE(data["w_id"].IsString());
        EXPECT_EQ(coinsBefore - coins(), row.coinsPaid);
        EXPECT_EQ(diamondsBefore - diamonds(), row.diamondsPaid);
        EXPECT_EQ(held(row.kind, row.item), row.heldAfter);
    }
}

TEST_F(TradeActionsTest, APurchaseIsRefusedWithoutChangingAnything) {
    // Each balance is one short of a row below: two seeds at 15 cost 30 coins against 29, and
    // three tools at 2 cost 6 diamonds against 5.
    sql("UPDATE accounts SET coins = 29, diamonds = 5 WHERE id = ?1");
    // Code 1 comes with a message and means a well-formed request that the shop turns down; code 5
    // means the fields themselves are not acceptable. The quantity 2147483647 is still well formed
    // and fails on its price of 10,737,418,235 coins, while one more is code 5. The kind
    // 4294967297 is 2^32 + 1, which cut to 32 bits would pass as seeds.
    expectTradesRefusedUnchanged(
        kBuy,
        {
            {"too few coins", buying(1, 3, "2"), 1, "金幣不足"},
            {"too few diamonds", buying(5, 5, "3"), 1, "鑽石不足"},
            {"the largest quantity", buying(1, 1, "2147483647"), 1, "金幣不足"},
            {"no such seed", buying(1, 99, "1"), 1, "找不到這項物品"},
            {"no such consumable", buying(5, 6, "1"), 1, "找不到這項物品"},
            {"a harvest product, which the shop does not sell", buying(2, 1, "1"), 5, nullptr},
            {"a kind that wraps around to 1", "i_type=4294967297&itemID=1&itemN=1", 5, nullptr},
            {"quantity 0", buying(1, 1, "0"), 5, nullptr},
            {"a negative quantity", buying(1, 1, "-3"), 5, nullptr},
            {"a quantity past the largest int", buying(1, 1, "2147483648"), 5, nullptr},
            {"a quantity that is not a number", buying(1, 1, "1e3"), 5, nullptr},
            {"no quantity", "i_type=1&itemID=1", 5, nullptr},
        });
    // One more coin turns the first refused row into a success, which shows that the balance is
    // compared inclusively and that the refusals left the account usable.
    sql("UPDATE accounts SET coins = 30 WHERE id = ?1");
    expectSuccess(buy(buying(1, 3, "2")));
    EXPECT_EQ(coins(), 0) << "exactly the price is enough";
}

TEST_F(TradeActionsTest, ASaleCreditsTheUnitSellPriceOfWhatIsTaken) {
    // Harvest and products cannot come from the shop calls above, so the stock is written straight
    // into the table.
    sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 2, 1, 10), (?1, 4, 3, 2)");
    // The added price fields must have no effect: 4 pieces at the data file's 4 coins give 16, not
    // thousands.
    const auto reply = sell(selling(2, 1, "4") + "&price=1000&sell_price=1000");
    expectSuccess(reply);
    EXPECT_STREQ(reply["data"]["type"].GetString(), "2");
    EXPECT_STREQ(reply["data"]["cid"].GetString(), "1");
    // Unlike a purchase, a sale answers with the quantity taken, 4, and not the 6 that remain.
    EXPECT_STREQ(reply["data"]["cNumber"].GetString(), "4");
    EXPECT_EQ(coins(), 1000 + 4 * 4);
    EXPECT_EQ(held(2, 1), 6);

    expectSuccess(sell(selling(4, 3, "2")));
    EXPECT_EQ(coins(), 1000 + 16 + 2 * 380);
    // The listing takes the same session fields, so tradeBody() serves for it too. With both
    // pieces of the only kind 4 stack sold, the list has to be empty.
    const auto products = server.api("Crops/getwarehouseList_s", tradeBody("type=4"));
    EXPECT_EQ(products["data"].Size(), 0u) << "a stack sold to the last is not listed";
    // These two sales use stock the new player already has. The final balance is 1000 + 16 + 760 +
    // 10 + 40 = 1826.
    expectSuccess(sell(selling(1, 1, "5")));
    expectSuccess(sell(selling(5, 2, "2")));
    EXPECT_EQ(coins(), 1000 + 16 + 760 + 5 * 2 + 2 * 20);
}

// The player holds 5 seeds of item 1, so 6 is the smallest quantity that asks for too much. An
// item that exists but is not held gets the same message as a short stack, while an unknown item
// gets its own.
TEST_F(TradeActionsTest, ASaleIsRefusedWithoutChangingAnything) {
    expectTradesRefusedUnchanged(
        kSell,
        {
            {"more than held", selling(1, 1, "6"), 1, "物品數量不足"},
            {"an item not held", selling(2, 1, "1"), 1, "物品數量不足"},
            {"no such item", selling(1, 99, "1"), 1, "找不到這項物品"},
            {"no such kind", selling(3, 1, "1"), 5, nullptr},
            {"quantity 0", selling(1, 1, "0"), 5, nullptr},
            {"a negative quantity", selling(1, 1, "-5"), 5, nullptr},
            {"a huge quantity", selling(1, 1, "99999999999999999999"), 5, nullptr},
        });
}

// Sales that read the stock before another had written it would both succeed from the same pieces.
// A stack of 10 sold in threes allows 10 / 3 = 3 sales and leaves 1, whichever requests win.
TEST_F(TradeActionsTest, TwentySalesOfOneStackAtOnceNeverSellMoreThanIsHeld) {
    sql("INSERT INTO warehouse (account_id, kind, item_id, quantity) VALUES (?1, 2, 1, 10)");
    int sold = 0;
    for (const auto& reply : server.apiInParallel(kSell, tradeBody(selling(2, 1, "3")), 20)) {
        ASSERT_TRUE(reply.HasMember("code"));
        // The comparison adds 1 for a success and 0 for a refusal; the order of the replies does
        // not matter.
        sold += reply["code"].GetInt() == 0;
    }
    EXPECT_EQ(sold, 3);
    EXPECT_EQ(held(2, 1), 1);
    // Coins are checked as well as stock, since a sale could be paid twice while the stack falls
    // only once: 3 sales of 3 pieces at 4 coins are 36.
    EXPECT_EQ(coins(), 1000 + 3 * 3 * 4);
}

// One diamond buys 16 coins, so 320 coins cost exactly 20. The second exchange does not divide
// evenly and shows the direction of rounding: 900 / 16 = 56.25 is charged as 57.
TEST_F(TradeActionsTest, CoinsCostDiamondsAtTheDataFilesRate) {
    sql("UPDATE accounts SET diamonds = 100 WHERE id = ?1");
    // The coin exchange names the player as "uid" and carries no access key.
    const auto reply = act("User/addGold", "uid=" + std::to_string(player.id) + "&glodN=320");
    expectSuccess(reply);
    EXPECT_EQ(reply["data"]["u_goldNumber"].GetInt64(), 1000 + 320);
    EXPECT_EQ(reply["data"]["u_DiamondsNumber"].GetInt64(), 100 - 20);
    EXPECT_STREQ(reply["data"]["u_id"].GetString(), std::to_string(player.id).c_str());
    EXPECT_EQ(coins(), 1320);
    EXPECT_EQ(diamonds(), 80);
    expectSuccess(act("User/addGold", "uid=" + std::to_string(player.id) + "&glodN=900"));
    EXPECT_EQ(diamonds(), 80 - 57) << "900 coins cost 56.25 diamonds, rounded up";
}

TEST_F(TradeActionsTest, ACoinExchangeIsRefusedWithoutChangingAnything) {
    const std::string uid = "uid=" + std::to_string(player.id);
    // 321 coins are one past what 20 diamonds buy: 321 / 16 is just over 20 and rounds up to 21,
    // more than the new player has.
    expectAllRefusedUnchanged("User/addGold",
                              {
                                  {"too few diamonds", uid + "&glodN=321", 1, "鑽石不足"},
                                  {"no coins", uid + "&glodN=0", 5, nullptr},
                                  {"negative coins", uid + "&glodN=-320", 5, nullptr},
                                  {"coins past the largest int", uid + "&glodN=2147483648", 5, nullptr},
                                  {"no amount", uid, 5, nullptr},
                              });
}

// This needs a server with its own data file, so it stands outside the fixture and builds its
// session fields by hand.
TEST(ShopCatalog, AnItemNotOnSaleCannotBeBought) {
    ScratchFolder folder;
    const std::string dataFile = writeDataFileVariant(folder.file("game.json"), [](rapidjson::Document& data) {
        for (auto& seed : data["seeds"].GetArray()) {
            if (seed["id"].GetInt() == 12) seed["sellable"].SetBool(false);  // the last seed, off sale
        }
    });
    // The path is set through the configuration hook because the server takes its catalog from the
    // file named there; the variant has to be written first.
    TestServer server(":memory:", [&](ServerConfig& config) { config.dataFilePath = dataFile; });
    const TestPlayer player = server.quickRegister();
    const std::string session = "user_id=" + std::to_string(player.id);
    const std::string key = "&sess_key=" + player.sessKey + "&pky=" + TestServer::kAccessKey;
    const auto refused = server.api("Crops/buyitems_s", session + "&i_type=1&itemID=12&itemN=1" + key);
    EXPECT_EQ(refused["code"].GetInt(), 1);
    EXPECT_STREQ(refused["message"].GetString(), "這項物品目前不販售");
    // The neighbouring seed still sells to the same player, so the refusal above comes from the
    // flag and not from the session or the altered file.
    EXPECT_EQ(server.api("Crops/buyitems_s", session + "&i_type=1&itemID=11&itemN=1" + key)["code"].GetInt(), 0);
}

}  // namespace
}  // namespace farmserver::testing
