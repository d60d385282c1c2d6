// The lucky dial: a spin costs the diamonds, draws one of the ten slots and grants exactly the
// prize the list shows for it; too few diamonds answer code 2 with the diamonds held.
#include "server/DataFileVariant.h"
#include "server/DialOperations.h"
#include "server/PlayerActionTest.h"

#include <filesystem>
#include <map>

namespace farmserver::testing {
namespace {

// The tests compare what a spin answers and what the account then holds with the prize list
// fetched from the same server, so they need no fixed prizes. Balances are set by SQL before
// spinning and read back afterwards. Prize values stay the strings the replies carry, with the
// word null for a prize without an item. The mapping from ticket to slot is tested without a
// server, and the parallel test runs on a changed data file to make its number of spins exact.
struct Prize {
    std::string type, number, itemId;
};

class DialSpinTest : public PlayerActionTest {
protected:
    using PlayerActionTest::PlayerActionTest;

    // The prizes are keyed by their id, so a repeated id would overwrite an entry and the test's
    // check for ten would fail. A JSON null is turned into text here because GetString may not be
    // called on it.
    std::map<std::string, Prize> prizeList() {
        std::map<std::string, Prize> prizes;
        const auto reply = server.api("Prize/getPriceList", std::string("pky=") + TestServer::kAccessKey);
        for (const auto& prize : reply["data"].GetArray()) {
            prizes[prize["p_id"].GetString()] = {prize["p_type"].GetString(), prize["p_number"].GetString(),
                                                 prize["p_itemID"].IsNull() ? "null" : prize["p_itemID"].GetString()};
        }
        return prizes;
    }
    void setDiamonds(int diamonds) {
        sql("UPDATE accounts SET diamonds = " + std::to_string(diamonds) + " WHERE id = ?1");
    }
};

TEST_F(DialSpinTest, EachSpinCostsFiveDiamondsAndGrantsTheSlotItLandsOn) {
    const auto prizes = prizeList();
    ASSERT_EQ(prizes.size(), 10u);
    // Thirty spins cost 150 diamonds, so 500 lasts even if no spin wins any back.
    setDiamonds(500);
    std::map<std::pair<int, int>, std::int64_t> expectedStock;  // kind and item of the stock prizes
    for (const auto& [slot, prize] : prizes) {
        if (prize.itemId == "null") continue;
        const std::pair<int, int> item{std::stoi(prize.type), std::stoi(prize.itemId)};
        // Slots that give the same item share one entry, which starts at what the player already
        // holds.
        expectedStock[item] = held(item.first, item.second);
    }
    for (int spin = 0; spin < 30; ++spin) {
        SCOPED_TRACE(spin);
        const std::int64_t coinsBefore = coins(), diamondsBefore = diamonds();
        const auto reply = act("Prize/getPrice_s", kKey);
        expectSuccess(reply);
        const auto& data = reply["data"];
        const auto slot = prizes.find(data["p_id"].GetString());
        ASSERT_NE(slot, prizes.end()) << "one of the ten slots";
        const Prize& prize = slot->second;
        EXPECT_EQ(data["p_type"].GetString(), prize.type);
        EXPECT_EQ(data["p_number"].GetString(), prize.number);
        EXPECT_EQ(data["p_itemID"].IsNull() ? "null" : data["p_itemID"].GetString(), prize.itemId);
        const std::int64_t number = std::stoll(prize.number);
        EXPECT_EQ(coins() - coinsBefore, prize.type == "8" ? number : 0);
        // Type 8 pays coins and type 9 diamonds, the latter on top of the cost: a diamond prize of
        // 10 would change the balance by +5, and any other prize by -5.
        EXPECT_EQ(diamonds() - diamondsBefore, -5 + (prize.type == "9" ? number : 0));
        EXPECT_EQ(std::stoll(data["p_remain_diamond"].GetString()), diamonds()) << "after the cost and the prize";
        if (prize.itemId != "null") expectedStock[{std::stoi(prize.type), std::stoi(prize.itemId)}] += number;
    }
    // Checked once after all the spins, so an item that was never drawn must still stand at its
    // starting quantity.
    for (const auto& [item, quantity] : expectedStock) {
        EXPECT_EQ(held(item.first, item.second), quantity) << "kind " << item.first << " item " << item.second;
    }
}

TEST_F(DialSpinTest, TooFewDiamondsAnswerCodeTwoWithTheDiamondsHeld) {
    setDiamonds(4);
    // Comparing the whole state shows that a refused spin neither charges nor grants anything.
    const std::string before = state();
    const auto reply = act("Prize/getPrice_s", kKey);
    EXPECT_EQ(reply["code"].GetInt(), 2);
    EXPECT_STREQ(reply["message"].GetString(), "鑽石不足");
    EXPECT_STREQ(reply["data"]["p_remain_diamond"].GetString(), "4");
    EXPECT_EQ(state(), before);

    setDiamonds(5);
    expectSuccess(act("Prize/getPrice_s", kKey));  // exactly the cost is enough
    // The exact balance depends on the draw: 0, or more if the spin won diamonds.
    EXPECT_GE(diamonds(), 0);
}

// Weights 3, 1 and 2 make six tickets: 0 to 2 fall to slot 1, 3 to slot 2, and 4 and 5 to slot 3.
// The cases take the first and last ticket of each range, where an error by one would show.
TEST(DialDraw, EachPrizeHoldsAsManyTicketsAsItsWeight) {
    std::vector<DialPrizeInfo> prizes(3);
    for (int slot = 0; slot < 3; ++slot) prizes[static_cast<std::size_t>(slot)].id = slot + 1;
    prizes[0].weight = 3;
    prizes[1].weight = 1;
    prizes[2].weight = 2;
    const std::vector<std::pair<std::uint32_t, int>> cases = {{0, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}};
    for (const auto& [ticket, slot] : cases) {
        EXPECT_EQ(DialOperations::prizeForTicket(prizes, ticket).id, slot) << "ticket " << ticket;
    }
}

class DialWithoutDiamondPrizesTest : public DialSpinTest {
protected:
    // Every diamond prize turned into coins, so that no spin pays for another.
    DialWithoutDiamondPrizesTest()
        : DialSpinTest([this](ServerConfig& config) {
              // Only the type changes from 9 to 8; the numbers and the other prizes stay as
              // shipped.
              config.dataFilePath = writeDataFileVariant(files.file("game.json"), [](rapidjson::Document& data) {
                  for (auto& prize : data["dial_prizes"].GetArray()) {
                      if (prize["type"].GetInt() == 9) prize["type"].SetInt(8);
                  }
              });
          }) {}
};

// Twenty diamonds at five a spin pay for four spins, so the other sixteen requests must answer
// code 2. A fifth success would mean that two requests had spent the same diamonds.
TEST_F(DialWithoutDiamondPrizesTest, TwentyParallelSpinsWithTwentyDiamondsSpinFourTimes) {
    ASSERT_EQ(diamonds(), 20);
    EXPECT_EQ(actInParallel("Prize/getPrice_s", kKey, 20), (std::map<int, int>{{0, 4}, {2, 16}}));
    EXPECT_EQ(diamonds(), 0);
}

}  // namespace
}  // namespace farmserver::testing
