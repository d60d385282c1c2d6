// Factory operations: the recipe catalog and the running productions, whose finish time is the reply's
// server time plus the time remaining, and the factory panel's rebuild notification; starting a
// production (its ingredients and cost taken from the client's copy), claiming one (the products and
// the player fetched again), and buying coins.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "game/data/ItemKind.h"
#include "game/ui/common/GameAlert.h"

using Strings = std::vector<std::string>;

namespace {

constexpr const char* kStartPath = "Make/start_product_process_s";
constexpr const char* kClaimPath = "Make/claim_done_process";
constexpr const char* kBuyCoinPath = "User/addGold";
constexpr const char* kWarehousePath = "Crops/getwarehouseList_s";
constexpr const char* kPlayerPath = "User/view_s";

class NetFactoryTest : public TradeTest {
protected:
    // Ketchup (recipe 2): four tomatoes and a jar of jam.
    void fileKetchupRecipe() {
        // The recipe goes through a real request and reply, not straight into the store, which
        // adds one to the sent requests. Callers therefore answer their own request with replyLast
        // instead of a fixed index.
        link().onHttpFactoryStaticRequest();
        replyLast(success(R"([{"p_id":"2","p_name":"番茄醬","p_craft_time":"60","p_craft_exp":"5","recipe":[
            {"pr_i_id":"2","pr_i_type":"2","pr_i_quantity":"4"},{"pr_i_id":"1","pr_i_type":"4","pr_i_quantity":"1"}]}])"));
    }
    // Sets only the two ids. The claim tests find the production by its id; its recipe and its
    // times play no part there.
    void fileProduction(int id, int recipeId) {
        auto production = std::make_shared<FactoryOutComeDynamicData>();
        production->id = id;
        production->factoryProductId = recipeId;
        store().setFactoryDynamicData(production);
    }
};

}  // namespace

TEST_F(NetTest, FactoryRequestsGoToTheirPathsWithTheirBodiesInOrder) {
    filePlayer();
    link().onHttpFactoryStaticRequest();
    link().onHttpFactoryDynamicRequest();

    // The first request carries no user fields, the second adds user_id and sess_key, which is why
    // a player is filed first.
    EXPECT_EQ(pathsSince(0), (Strings{"Make/get_all_product_recipe_list", "Make/get_existing_process_s"}));
    EXPECT_EQ(bodyOf(0), "is_enabled=1&pky=QWZKPLVBNXJYTCD");
    EXPECT_EQ(bodyOf(1), "user_id=7&is_claimed=0&is_enabled=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");
}

// Five ingredients arrive, items 3 to 7. The first four are kept in the order of the reply, so
// position 3 holds item 6 and item 7 is dropped. The second recipe has no craft time and is not
// filed.
TEST_F(NetTest, ARecipeKeepsItsFirstFourIngredients) {
    link().onHttpFactoryStaticRequest();
    reply(0, success(R"([{"p_id":"9","p_name":"果醬","p_craft_time":"600","p_craft_exp":"15","recipe":[
            {"pr_i_id":"3","pr_i_type":"2","pr_i_quantity":"2"},{"pr_i_id":"4","pr_i_type":"2","pr_i_quantity":"1"},
            {"pr_i_id":"5","pr_i_type":"2","pr_i_quantity":"1"},{"pr_i_id":"6","pr_i_type":"2","pr_i_quantity":"1"},
            {"pr_i_id":"7","pr_i_type":"2","pr_i_quantity":"1"}]},
        {"p_id":"10","p_name":"沒有時間"}])"));

    ASSERT_EQ(store().getFactoryItemsCount(), 1);
    auto jam = store().getFactoryStaticData(9);
    EXPECT_EQ(jam->craftTime, 600);
    EXPECT_EQ(jam->craftExp, 15);
    ASSERT_EQ(jam->criteria.count(), 4);
    EXPECT_EQ(jam->criteria.at(0)->itemId, 3);
    EXPECT_EQ(jam->criteria.at(0)->quantity, 2);
    EXPECT_EQ(jam->criteria.at(3)->itemId, 6);
}

// The reply carries server time 1000, and 60 remaining gives a finish time of 1060. The remaining
// time may be a number or a numeric string, so 21 and 22 are both filed; 23 has none and is left
// out.
TEST_F(NetTest, AProductionFinishesAtTheServerTimePlusItsTimeRemaining) {
    filePlayer();
    link().onHttpFactoryDynamicRequest();
    reply(0, success(R"([{"pp_id":"21","p_id":"9","time_remaining":60,"state":2},
                         {"pp_id":"22","p_id":"9","time_remaining":"60","state":2},
                         {"pp_id":"23","p_id":"9","state":3}])",
                     1000));

    ASSERT_EQ(store().getFactoryOutComeItemsCount(), 2) << "a production without \"time_remaining\" is skipped";
    auto production = store().getFactoryDynamicData(21);
    EXPECT_EQ(production->factoryProductId, 9);
    EXPECT_EQ(production->timeRemaining, 60);
    EXPECT_EQ(production->finishTime, 1060);
    EXPECT_EQ(production->state, 2);
    // One notification for the whole list, not one for each production.
    EXPECT_EQ(posted.names, Strings{"ReloadFactoryNotify"});
    EXPECT_FALSE(link().stockChangePending);
}

// Data that is an object instead of an array files nothing. The panel is rebuilt only if
// stockChangePending was set beforehand, and the flag is down afterwards in both rows.
TEST_F(NetTest, AProductionListWithoutAnArrayRebuildsThePanelOnlyWhenAChangeIsPending) {
    struct Case {
        bool pending;
        Strings posted;
    } cases[] = {{false, {}}, {true, {"ReloadFactoryNotify"}}};
    filePlayer();
    for (const auto& c : cases) {
        posted.names.clear();
        // Set by hand, so the test needs no trade before it.
        link().stockChangePending = c.pending;
        size_t index = sentCount();
        link().onHttpFactoryDynamicRequest();
        reply(index, success("{}"));
        EXPECT_EQ(posted.names, c.posted) << "pending " << c.pending;
        EXPECT_FALSE(link().stockChangePending);
    }
}

// The session fields do not keep one order: the claim puts pky ahead of user_id, and the coin
// purchase has no pky but names the player twice, as uid and user_id.
TEST_F(NetFactoryTest, StartClaimAndCoinPurchaseSendTheirFieldsAndTheSession) {
    filePlayer();
    expectRequests({
        {"start", [](LinkSever& l) { l.onHttpAddFactoryOutComeDynamicRequest(5); }, kStartPath,
         "user_id=7&product_id=5&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"claim", [](LinkSever& l) { l.onHttpGetFactoryOutComeDynamicRequest(31); }, kClaimPath,
         "process_id=31&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
        {"buy coins", [](LinkSever& l) { l.onHttpBuyCoinRequest(1280); }, kBuyCoinPath,
         "uid=7&glodN=1280&user_id=7&sess_key=s3ss10n"},
    });
}

// A successful reply always costs the coins here, 1000 down to 700, but the ingredients go only
// when the reply describes a production. The recipe needs 4 of harvest 2 and 1 of product 1, so
// stocks of 9 and 3 become 5 and 2, or stay as they were.
TEST_F(NetFactoryTest, AStartTakesTheCostFromTheCoinsAndTheIngredientsFromTheStock) {
    struct Case {
        const char* what;
        std::string reply;
        // Whether the reply holds enough for a production. It decides the stock, the count of
        // productions and the first notification.
        bool filed;
    } cases[] = {
        {"production", success(R"({"p_id":"2","time_remaining":60,"pp_id":"41"})", 1000), true},
        {"no production keys", success(R"({"p_id":"2"})", 1000), false},
        {"no data", successWithoutData(1000), false},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        filePlayer(1000);
        // Must come after clearData, which would drop the recipe, and before the start, whose
        // ingredients are taken from it.
        fileKetchupRecipe();
        fileStock(kItemOutCome, 2, 9);
        fileStock(kItemFactoryOutCome, 1, 3);
        posted.names.clear();

        link().onHttpAddFactoryOutComeDynamicRequest(2);
        EXPECT_TRUE(waitOverlayShown()) << c.what;
        replyLast(c.reply);

        EXPECT_FALSE(waitOverlayShown()) << c.what;
        EXPECT_EQ(store().getUserDynamicData()->coin, 700) << c.what;
        Strings expected{"CoinChangeNotify", "ReloadFactoryNotify"};
        // The start notification comes before the other two, and the comparison checks that order.
        if (c.filed) expected.insert(expected.begin(), "StartFactoryOutComeSucessNotify");
        EXPECT_EQ(posted.names, expected) << c.what;
        // An ASSERT, because the lookup of production 41 below returns null when nothing was filed
        // and would then be dereferenced.
        ASSERT_EQ(store().getFactoryOutComeItemsCount(), c.filed ? 1 : 0) << c.what;
        EXPECT_EQ(store().getWareHouseOutComeDynamicDataById(2)->quantity, c.filed ? 5 : 9) << c.what;
        EXPECT_EQ(store().getWareHouseFactoryOutComeDynamicDataByStaticId(1)->quantity, c.filed ? 2 : 3) << c.what;
        if (!c.filed) continue;
        auto production = store().getFactoryDynamicData(41);
        EXPECT_EQ(production->factoryProductId, 2);
        EXPECT_EQ(production->state, FactoryOutComeDynamicData::kProducing);
        // Server time 1000 plus 60 remaining, the same sum as for the list of running productions.
        EXPECT_EQ(production->finishTime, 1060);
    }
}

// Two productions of the same recipe show that the claim removes by process id and not by recipe:
// 31 goes, 32 stays.
TEST_F(NetFactoryTest, AClaimRemovesTheProductionAndTheProductListAnnouncesTheNewStockOnce) {
    filePlayer();
    fileProduction(31, 2);
    fileProduction(32, 2);
    // One product in stock beforehand, so that the emptying by the claim's reply can be seen.
    fileStock(kItemFactoryOutCome, 2, 1);
    link().onHttpGetFactoryOutComeDynamicRequest(31);
    // The claim is the newest request at this point, so its index is the count less one; its
    // follow-ups start right after it.
    size_t claim = sentCount() - 1;
    posted.names.clear();
    reply(claim, success(R"({"process_id":"31","info":{"item":2}})"));

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(store().getFactoryDynamicData(31), nullptr);
    EXPECT_NE(store().getFactoryDynamicData(32), nullptr);
    EXPECT_EQ(posted.names, Strings{"ReloadFactoryNotify"}) << "the panel rebuilds without waiting for the stock";
    EXPECT_EQ(store().getWarehouseFactoryOutComeItemsCount(), 0) << "the products wait for the server's list";
    // The list request must come first, because the body check and the reply below address it as
    // claim + 1. Type 4 in its body is the kind of the factory products.
    EXPECT_EQ(pathsSince(claim + 1), (Strings{kWarehousePath, kPlayerPath, kPlayerPath}));
    EXPECT_EQ(bodyOf(claim + 1), "user_id=7&type=4&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");

    posted.names.clear();
    reply(claim + 1, success(R"([{"w_id":"5","w_itemsID":"2","w_itemsNumber":"2","itemName":"番茄醬","itemSellPrice":"80"}])"));
    // The list of factory products posts EssenceChangeNotify in addition to the two names that end
    // a purchase or sale.
    EXPECT_EQ(posted.names, (Strings{"BuyItemSucessNotify", "SellItemSucessNotify", "EssenceChangeNotify"}));
    // The quantity is the list's own 2, not added to the 1 filed before the claim.
    EXPECT_EQ(store().getWareHouseFactoryOutComeDynamicDataByStaticId(2)->quantity, 2);
    posted.names.clear();
    // The first list has used up the pending change, so another one, though it arrives the same
    // way, posts nothing.
    link().onHttpWareHouseFactoryOutComeRequest();
    replyLast(success("[]"));
    EXPECT_EQ(posted.names, Strings{}) << "announced once";
}

// Each row must leave production 31 in place and the pending flag down. Only the refusal has the
// player fetched again, and only the reply without "info" passes without an alert.
TEST_F(NetFactoryTest, ARefusedOrIncompleteClaimKeepsTheProduction) {
    struct Case {
        const char* what;
        // An empty string stands for a failed transfer; the loop then calls failTransfer instead
        // of reply.
        std::string reply;
        Strings followUps;
        Strings alerts;
    } cases[] = {
        {"refused", refusal(1, "生產尚未完成"), {kPlayerPath}, {"生產尚未完成"}},
        {"no info", success(R"({"process_id":"31"})"), {}, {}},
        {"network", "", {}, {"網絡錯誤"}},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        // Alerts are not part of the data that clearData empties, so the refusal's alert would
        // still be listed in the rows after it.
        for (GameAlert* alert : alerts()) alert->removeFromParent();
        filePlayer();
        fileProduction(31, 2);
        link().onHttpGetFactoryOutComeDynamicRequest(31);
        size_t claim = sentCount() - 1;
        posted.names.clear();
        if (c.reply.empty())
            failTransfer(claim);
        else
            reply(claim, c.reply);

        EXPECT_FALSE(waitOverlayShown()) << c.what;
        EXPECT_NE(store().getFactoryDynamicData(31), nullptr) << c.what;
        EXPECT_FALSE(link().stockChangePending) << c.what;
        EXPECT_EQ(posted.names, Strings{}) << c.what;
        EXPECT_EQ(pathsSince(claim + 1), c.followUps) << c.what;
        EXPECT_EQ(alertTexts(), c.alerts) << c.what;
    }
}

// The balances are replaced, not added to: 580 coins and 20 diamonds become the 900 and 0 of the
// reply, so a zero counts as a real value. Without the nickname the whole reply is passed over and
// both balances stay.
TEST_F(NetFactoryTest, ACoinPurchaseSetsTheBalancesItAnswers) {
    struct Case {
        const char* what;
        std::string data;
        int coin;
        int diamond;
        bool announced;
    } cases[] = {
        {"new balances", R"({"u_id":"7","u_nickname":"農夫7","u_head_portrait_path":"2","u_grade":"3",
                             "u_experience":"12","u_DiamondsNumber":0,"u_goldNumber":900})", 900, 0, true},
        {"without the nickname", R"({"u_id":"7","u_head_portrait_path":"2","u_grade":"3","u_experience":"12",
                                     "u_DiamondsNumber":0,"u_goldNumber":900})", 580, 20, false},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        filePlayerWith(580, 20);
        posted.names.clear();
        link().onHttpBuyCoinRequest(320);
        EXPECT_TRUE(waitOverlayShown()) << c.what;
        replyLast(success(c.data));
        EXPECT_FALSE(waitOverlayShown()) << c.what;
        EXPECT_EQ(store().getUserDynamicData()->coin, c.coin) << c.what;
        EXPECT_EQ(store().getUserDynamicData()->diamond, c.diamond) << c.what;
        // Counts this one name instead of comparing the whole list, so other notifications posted
        // on the way do not matter.
        EXPECT_EQ(std::count(posted.names.begin(), posted.names.end(), "CoinChangeNotify"), c.announced ? 1 : 0)
            << c.what << ": the HUD hears of the new coins";
    }
}
