// Planting with a fertiliser: the choice of exactly one of three, the plant request with a held one,
// the fertiliser shop for one that is not held, its purchase within the coins, and the planting that
// follows the purchase.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "engine/core/Director.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextField.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/manure/ManureLayer.h"
#include "game/ui/manure/ManureShopLayer.h"

namespace {

using Strings = std::vector<std::string>;

// The catalog holds three fertilisers under the ids 1 to 3, and stock is filed under the value of
// the chosen kind, so kind and item id are the same number. The 1000 coins pay for any of them; a
// test about the price sets its own amount.
class ManureLayerTest : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        filePlayer(1000);
        fileConsume(1, "基礎肥料", 10, kPriceCoin);
        fileConsume(2, "中級肥料", 40, kPriceCoin);
        fileConsume(3, "高級肥料", 100, kPriceCoin);
    }

    ManureLayer* openChoice(int seedId = 4, int landId = 9) {
        engine::Ptr<ManureLayer> layer = ManureLayer::create();
        // Seed and land are set before the layer joins the scene, so they are there by the time it
        // enters.
        layer->setCropInfo(seedId, landId);
        scene->addChild(layer, kPanelZOrder);
        frames(30);
        // The scene keeps the layer alive once the local Ptr is gone. The plain pointer is good
        // only while the layer is on the scene, so not after a planting has closed it.
        return layer.get();
    }
    ManureShopLayer* openShop(ManureTypeEnum manure, int seedId = 4, int landId = 9) {
        engine::Ptr<ManureShopLayer> layer = ManureShopLayer::create();
        layer->setManureType(manure, seedId, landId);
        scene->addChild(layer, kPanelZOrder);
        frames(30);
        return layer.get();
    }
    // Reported in the order basic, middle, high, so a whole choice can be compared at once,
    // including the boxes that have to be off.
    std::vector<bool> boxesSelected() const {
        std::vector<bool> selected;
        for (const char* box : {"CheckBox_manure1", "CheckBox_manure2", "CheckBox_manure3"})
            selected.push_back(findAs<engine::ui::CheckBox>(box)->isSelected());
        return selected;
    }
};

}  // namespace

TEST_F(ManureLayerTest, ExactlyOneFertiliserIsChosen) {
    ManureLayer* choice = openChoice();
    EXPECT_EQ(boxesSelected(), (std::vector<bool>{true, false, false}));
    // The first box is chosen from the start. A second tap must not clear it, or no fertiliser
    // would be left to plant with.
    tapNamed("CheckBox_manure1");
    EXPECT_EQ(boxesSelected(), (std::vector<bool>{true, false, false})) << "the chosen box stays chosen";
    tapNamed("CheckBox_manure3");
    EXPECT_EQ(boxesSelected(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(choice->getSelectedManure(), ManureHigh);
}

TEST_F(ManureLayerTest, TheCardsShowTheCatalogAndTheStock) {
    // Only the second fertiliser has a stock record; the other two cards have to show 0 without
    // one.
    fileStock(kItemConsume, 2, 4);
    openChoice();
    EXPECT_EQ(textOf("AtlasLabel_manureNum_1"), "0");
    EXPECT_EQ(textOf("AtlasLabel_manureNum_2"), "4");
    EXPECT_EQ(textOf("AtlasLabel_manureNum_3"), "0");
    EXPECT_EQ(findAs<engine::ui::TextField>("mid_name")->getString(), "中級肥料");
    EXPECT_EQ(findAs<engine::ui::TextField>("high_des")->getString(), "高級肥料，讓作物長得更好。");
}

TEST_F(ManureLayerTest, AHeldFertiliserPlantsAndTheChoiceCloses) {
    fileStock(kItemConsume, 2, 4);
    openChoice(4, 9);
    tapNamed("CheckBox_manure2");
    pressNamed("Button_saw");

    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(pathOf(0), "Plant/plants");
    // Land 9 and seed 4 are the crop given to the layer, and fid is the chosen fertiliser. The
    // request has not been answered at this point, so the choice closes on sending and not on
    // success.
    EXPECT_EQ(bodyOf(0), "landID=9&seedID=4&fid=2&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n");
    EXPECT_TRUE(onScene<ManureLayer>().empty());
    EXPECT_TRUE(onScene<ManureShopLayer>().empty());
}

TEST_F(ManureLayerTest, AFertiliserNotHeldOpensTheShopForIt) {
    // A missing record and a record of 0 must lead to the same place. The first case needs no tap,
    // as the basic fertiliser is chosen on opening.
    struct Case {
        const char* what;
        int stock;  // -1: no stock record at all
        ManureTypeEnum chosen;
    } cases[] = {{"no record", -1, ManureBasic}, {"a record of 0", 0, ManureMiddle}};
    for (const auto& c : cases) {
        if (c.stock >= 0) fileStock(kItemConsume, c.chosen, c.stock);
        openChoice();
        if (c.chosen == ManureMiddle) tapNamed("CheckBox_manure2");
        pressNamed("Button_saw");

        EXPECT_EQ(sentCount(), 0u) << c.what;
        EXPECT_TRUE(onScene<ManureLayer>().empty()) << c.what;
        std::vector<ManureShopLayer*> shops = onScene<ManureShopLayer>();
        ASSERT_EQ(shops.size(), 1u) << c.what;
        EXPECT_EQ(shops[0]->getManureType(), c.chosen) << c.what;
        // Removed so that the next round finds just the shop it opened itself.
        shops[0]->removeFromParent();
    }
}

TEST_F(ManureLayerTest, ClosingTheChoicePlantsNothing) {
    openChoice();
    // The touch begins and is never ended, so a button that waited for the release would leave the
    // layer open.
    engine::Director::getInstance()->touchBegan(centreOf(*find("Button_close")));
    frames(1);
    EXPECT_TRUE(onScene<ManureLayer>().empty()) << "closed as the touch began";
    EXPECT_EQ(sentCount(), 0u);
}

TEST_F(ManureLayerTest, TheShopShowsItsFertiliserAndBuysOneWhenTheCoinsPayIt) {
    // The price is 40, so 40 coins are just enough and 39 fall one short: a player may spend the
    // last coin.
    struct Case {
        int coins;
        bool buys;
    } cases[] = {{40, true}, {39, false}};
    for (const auto& c : cases) {
        store().getUserDynamicData()->coin = c.coins;
        // Read again in each round, because the purchase of the first case stays in the record of
        // requests.
        size_t sent = sentCount();
        openShop(ManureMiddle);
        EXPECT_EQ(findAs<engine::ui::ImageView>("Image_manure")->getPicture(), "picture/shopManure/middle.png");
        EXPECT_EQ(findAs<engine::ui::ImageView>("Image_des")->getPicture(), "picture/shopManure/middleManureDes.png");
        EXPECT_EQ(textOf("AtlasLabel_coin"), "40");
        tapNamed("Button_buy");

        if (c.buys) {
            ASSERT_EQ(sentCount(), sent + 1) << c.coins;
            EXPECT_EQ(bodyOf(sent), "user_id=7&i_type=5&itemID=2&itemN=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");
            reply(sent, refusal(2, "金幣不足"));
            EXPECT_EQ(onScene<ManureShopLayer>().size(), 1u) << "a refused purchase leaves the shop open";
        } else {
            EXPECT_EQ(sentCount(), sent) << c.coins;
            EXPECT_EQ(alertTexts(), Strings{ManureShopLayer::kNotEnoughCoins});
        }
        // Cleared between the rounds, so that the second case sees its own alert and shop alone.
        // Once the loop is done, it also lets the check below find the global slot empty.
        for (auto* alert : alerts()) alert->removeFromParent();
        for (auto* shop : onScene<ManureShopLayer>()) shop->removeFromParent();
    }
    EXPECT_EQ(Global::getInstance()->manureShopLayer, nullptr) << "a shop that left leaves its slot empty";
}

TEST_F(ManureLayerTest, APurchaseThatGoesThroughPlantsAndClosesTheShop) {
    // Seed 6 and land 12 differ from the helper's defaults, so the plant request can have them
    // only from this shop.
    openShop(ManureHigh, 6, 12);
    tapNamed("Button_buy");
    reply(0, success(R"({"w_id":"3","w_itemsID":"3","w_itemsNumber":"1","w_type":"5","itemSellPrice":"50"})"));

    // Request 0 is the purchase, so the warehouse list, the player refresh and the planting are 1
    // to 3. The planting goes out without waiting for the other two, which are never answered
    // here.
    EXPECT_EQ(pathsSince(1), (Strings{"Crops/getwarehouseList_s", "User/view_s", "Plant/plants"}));
    EXPECT_EQ(bodyOf(3), "landID=12&seedID=6&fid=3&pky=QWZKPLVBNXJYTCD&user_id=7&sess_key=s3ss10n");
    EXPECT_TRUE(onScene<ManureShopLayer>().empty());
    EXPECT_EQ(Global::getInstance()->manureShopLayer, nullptr);
}
