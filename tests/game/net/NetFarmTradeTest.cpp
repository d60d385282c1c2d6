// Farm and warehouse operations: the plot and crop lists, reclaiming a plot, and the four warehouse
// lists with the stock-change announcement they make once after a purchase, sale or claim.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "game/data/LandDynamicData.h"

using Strings = std::vector<std::string>;

// The order of the fields is part of the check and differs between requests: the plot list puts
// "sess_key" before "pky", the crop list after it. The four warehouse lists share one path and
// differ only in "type": 1 for seeds, 2 for harvest, 5 for consumables and 4 for factory products.
TEST_F(NetTest, FarmAndWarehouseRequestsGoToTheirPathsWithTheirBodiesInOrder) {
    filePlayer();
    expectRequests({
        {"land list", [](LinkSever& l) { l.onHttpLandDynamicRequest(); }, "seed/getSeedList_s",
         "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"crop list", [](LinkSever& l) { l.onHttpCropDynamicRequest(); }, "Plant/getcrop",
         "user_id=7&pky=QWZKPLVBNXJYTCD&sess_key=s3ss10n"},
        {"reclaim",
         [](LinkSever& l) {
             // This plot is gone once the lambda returns, so the request must have taken its id by
             // then.
             LandDynamicData plot;
             plot.id = 4;
             l.onHttpModifyLandRequest(plot);
         },
         "Seed/ReclaimedLand", "lid=4&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n"},
        {"seed stock", [](LinkSever& l) { l.onHttpWareHouseSeedRequest(); }, "Crops/getwarehouseList_s",
         "user_id=7&type=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"harvest stock", [](LinkSever& l) { l.onHttpWareHouseOutComeRequest(); }, "Crops/getwarehouseList_s",
         "user_id=7&type=2&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"consumable stock", [](LinkSever& l) { l.onHttpWareHouseConsumeRequest(); }, "Crops/getwarehouseList_s",
         "user_id=7&type=5&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
        {"factory product stock", [](LinkSever& l) { l.onHttpWareHouseFactoryOutComeRequest(); },
         "Crops/getwarehouseList_s", "user_id=7&type=4&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD"},
    });
}

// The third row has no "l_p" and is left out, while the two complete rows around the same reply
// are still filed. One bad row does not spoil the list.
TEST_F(NetTest, TheLandListFilesEveryCompletePlot) {
    filePlayer();
    link().onHttpLandDynamicRequest();
    reply(0, success(R"([{"l_id":"1","l_state":"4","l_plantNumber":"3","l_p":"0"},
                         {"l_id":"2","l_state":"3","l_plantNumber":"0","l_p":"300"},
                         {"l_id":"3","l_state":"4","l_plantNumber":"3"}])"));

    ASSERT_EQ(store().getLandDynamicData().size(), 2u);
    auto plot = store().getLandDynamicData(2);
    EXPECT_EQ(plot->state, LandNeedReclaim);
    EXPECT_EQ(plot->plantNumber, 0);
    EXPECT_EQ(plot->reclaimPrice, 300);
    // No field of the reply gives the cool-down; a plot from the list starts with the full rest
    // time.
    EXPECT_EQ(plot->coolDown, LandDynamicData::kRestSeconds);
}

// Row 13 lacks "surplusTime" and is dropped, so two of the three crops are filed. Row 12 shows
// what may be missing: it has neither "P_state" nor the two epochs and is kept all the same.
TEST_F(NetTest, TheCropListStampsEveryCropWithTheServerTime) {
    filePlayer();
    link().onHttpCropDynamicRequest();
    reply(0, success(R"([{"p_id":"11","l_id":"2","s_id":"3","stage":2,"surplusTime":"0","P_state":1,
                          "plantEpoch":"1000","matureEpoch":"1600"},
                         {"p_id":"12","l_id":"3","s_id":"3","stage":4,"surplusTime":"0"},
                         {"p_id":"13","l_id":"4","s_id":"3","stage":4}])",
                     5000));

    ASSERT_EQ(store().getCropDynamicData().size(), 2u);
    auto growing = store().getCropDynamicData(11);
    EXPECT_EQ(growing->landId, 2);
    EXPECT_EQ(growing->seedId, 3);
    EXPECT_EQ(growing->stage, 2);
    EXPECT_EQ(growing->pestState, 1);
    EXPECT_EQ(growing->plantEpoch, 1000);
    EXPECT_EQ(growing->matureEpoch, 1600);
    // The 5000 stands once in the envelope and is copied to the crop, as the rows carry no server
    // time themselves.
    EXPECT_EQ(growing->serverTime, 5000);
    EXPECT_EQ(store().getCropDynamicData(12)->pestState, 0) << "a crop without \"P_state\" has no pests";
    // The crop list is not a reply the staged loader waits for, so its success must not move the
    // loader on.
    EXPECT_TRUE(startScreen.calls.empty());
}

// The reply names no price, so the cost is taken from the held plot: 1000 coins less its
// reclaimPrice of 300 leaves 700. If the reply says the plot still needs reclaiming, all 1000
// stay. Charging on any success would fail the second case.
TEST_F(NetTest, AReclaimToPlantableCostsTheReclaimPriceAndOtherStatesCostNothing) {
    struct Case {
        int newState;
        int coins;
    } cases[] = {{LandCanPlant, 700}, {LandNeedReclaim, 1000}};
    for (const auto& c : cases) {
        GameDataManage::clearData();
        filePlayer(1000);
        auto plot = std::make_shared<LandDynamicData>();
        plot->id = 4;
        plot->state = LandNeedReclaim;
        plot->reclaimPrice = 300;
        store().setLandDynamicData(plot);

        // clearData() empties the store but not the list of sent requests, so the second case
        // cannot expect its request at index 0.
        size_t index = sentCount();
        link().onHttpModifyLandRequest(*plot);
        EXPECT_TRUE(waitOverlayShown());
        // The state's key is "l_State" here but "l_state" in the plot list, and "l_plantNumber"
        // comes as a number instead of text.
        reply(index, success(R"({"l_id":"4","l_plantNumber":3,"l_State":)" + std::to_string(c.newState) + "}"));

        EXPECT_FALSE(waitOverlayShown());
        // Read through the pointer filed above, so the held plot itself must change.
        EXPECT_EQ(plot->state, c.newState);
        EXPECT_EQ(plot->plantNumber, 3);
        EXPECT_EQ(store().getUserDynamicData()->coin, c.coins) << "state " << c.newState;
    }
}

// Each kind runs twice with the same rows, first with a stock change pending and then without,
// which ties the announcement to the flag and not to the content of the list.
TEST_F(NetTest, AWarehouseListFilesItsKindAndAnnouncesAPendingStockChangeOnce) {
    struct Case {
        const char* what;
        std::function<void(LinkSever&)> send;
        std::function<int(GameDataManage&)> count;
        // The notifications expected, in the order posted. The factory products add
        // "EssenceChangeNotify" to the two that the other kinds post.
        Strings announced;
    } cases[] = {
        {"seed", [](LinkSever& l) { l.onHttpWareHouseSeedRequest(); },
         [](GameDataManage& s) { return s.getSeedItemsCount(); }, {"BuyItemSucessNotify", "SellItemSucessNotify"}},
        {"harvest", [](LinkSever& l) { l.onHttpWareHouseOutComeRequest(); },
         [](GameDataManage& s) { return s.getWarehouseOutComeItemsCount(); },
         {"BuyItemSucessNotify", "SellItemSucessNotify"}},
        {"consumable", [](LinkSever& l) { l.onHttpWareHouseConsumeRequest(); },
         [](GameDataManage& s) { return s.getConsmeItemsCount(); }, {"BuyItemSucessNotify", "SellItemSucessNotify"}},
        {"factory product", [](LinkSever& l) { l.onHttpWareHouseFactoryOutComeRequest(); },
         [](GameDataManage& s) { return s.getWarehouseFactoryOutComeItemsCount(); },
         {"BuyItemSucessNotify", "SellItemSucessNotify", "EssenceChangeNotify"}},
    };
    // The second row has no "itemSellPrice" and is dropped, so the count is 1 for all four kinds.
    const std::string rows = success(R"([
        {"w_id":"1","w_itemsID":"3","w_itemsNumber":"5","itemSellPrice":"12","itemName":"番茄醬"},
        {"w_id":"2","w_itemsID":"4","w_itemsNumber":"2","itemName":"沒有售價"}])");
    filePlayer();
    for (const auto& c : cases) {
        GameDataManage::clearData();
        filePlayer();
        posted.names.clear();
        // Set by hand in place of a real purchase, sale or claim.
        link().stockChangePending = true;
        size_t index = sentCount();
        c.send(link());
        reply(index, rows);
        EXPECT_EQ(c.count(store()), 1) << c.what;
        EXPECT_EQ(posted.names, c.announced) << c.what;
        EXPECT_FALSE(link().stockChangePending) << c.what;

        // The flag is not set again: the first reply cleared it, so this one files its rows and
        // posts nothing.
        posted.names.clear();
        index = sentCount();
        c.send(link());
        reply(index, rows);
        EXPECT_TRUE(posted.names.empty()) << c.what << ": the change is announced once";
    }
}

// Row 10 has a price but no name and is dropped. Together with the row without a price in the test
// above, this makes both fields required for a factory product.
TEST_F(NetTest, AFactoryProductStockKeepsItsNameAndPriceAndNeedsThem) {
    filePlayer();
    link().onHttpWareHouseFactoryOutComeRequest();
    reply(0, success(R"([{"w_id":"1","w_itemsID":"9","w_itemsNumber":"4","itemSellPrice":"50","itemName":"果醬"},
                         {"w_id":"2","w_itemsID":"10","w_itemsNumber":"4","itemSellPrice":"50"}])"));

    ASSERT_EQ(store().getWarehouseFactoryOutComeItemsCount(), 1);
    auto jam = store().getWareHouseFactoryOutComeDynamicData(9);
    EXPECT_EQ(jam->itemName, "果醬");
    EXPECT_EQ(jam->sellPrice, 50);
    EXPECT_EQ(jam->quantity, 4);
}

// Only a list that was really read may clear the flag. Were it cleared by a refusal, the next good
// list would replace the stock without telling the screens that listen for the change.
TEST_F(NetTest, ARefusedWarehouseListLeavesTheStockChangePending) {
    filePlayer();
    link().stockChangePending = true;
    link().onHttpWareHouseSeedRequest();
    reply(0, refusal(3, "倉庫錯誤"));

    EXPECT_TRUE(link().stockChangePending);
    EXPECT_TRUE(posted.names.empty());
}
