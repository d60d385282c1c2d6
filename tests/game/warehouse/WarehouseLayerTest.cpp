// The warehouse: its four tabs from the stock (gaps where nothing is held, the empty texts), the names
// cut to six characters, the sell pane's count within what is held, the sale it sends, and the tabs
// rebuilt once the stock has come back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "game/data/ItemKind.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/warehouse/WarehouseLayer.h"

namespace {

// Most tests here file a player, catalogue records and stock, open the warehouse, then drive it by
// widget name and compare its cards, labels and sent requests with what was filed. Stock is filed
// before open(), so the first cards come from it, and later changes arrive through reply(). The
// name-trimming test needs no panel and calls its function directly. The two view names below
// serve the tests that read or tap seed and harvest cards.
constexpr const char* kSeedView = "ScrollView_seed";
constexpr const char* kHarvestView = "ScrollView_outcome";

class WarehouseLayerTest : public TradeTest {
protected:
    WarehouseLayer* open() { return openPanel<WarehouseLayer>(); }
};

}  // namespace

// The limit counts characters, not bytes: a Chinese character takes three bytes in UTF-8, so the
// six of 新鮮草莓果醬 fill eighteen bytes and still pass uncut. The dots come on top of the limit, so a
// cut name shows six characters plus "...".
TEST(WarehouseStringTrimTest, KeepsTheFirstCharactersAndMarksWhatItLeftOut) {
    struct Case {
        std::string text;
        int n;
        std::string shown;
    } cases[] = {
        {"超級無敵大西瓜汁", 6, "超級無敵大西..."},  // eight characters
        {"新鮮草莓果醬", 6, "新鮮草莓果醬"},        // six: unchanged
        {"Tomato", 6, "Tomato"},
        {"Tomatoes", 6, "Tomato..."},
        {"AB番茄CD醬", 6, "AB番茄CD..."},
        {"玉米", 6, "玉米"},
        {"", 6, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WarehouseLayer::string_trim(c.text, c.n), c.shown) << c.text;
}

TEST_F(WarehouseLayerTest, RecordsWithoutStockLeaveGapsAndAnEmptyKindSaysSo) {
    filePlayer();
    fileSeed(1, "紅蘿蔔", 5);
    fileSeed(2, "番茄", 8);
    fileSeed(3, "超級無敵大西瓜", 15);
    fileStock(kItemSeed, 1, 5);
    // A stock record with quantity 0 gets no card but still uses up a slot, which is why seed 3
    // lands in slot 2 and not in slot 1.
    fileStock(kItemSeed, 2, 0);
    fileStock(kItemSeed, 3, 3);
    open();

    std::vector<engine::Node*> cards = contentOf(kSeedView);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->getTag(), 1);
    EXPECT_EQ(cards[1]->getTag(), 3);
    auto* view = findAs<engine::ui::ScrollView>(kSeedView);
    // A card's centre lies 50 below the top of its row. Columns are 160 apart starting at 80, so
    // slot 0 is at x 80 and slot 2 at 80 + 2 * 160 = 400.
    const float top = view->getContentSize().height - 50;
    EXPECT_EQ(cards[0]->getPosition(), (engine::Vec2{80, top}));
    EXPECT_EQ(cards[1]->getPosition(), (engine::Vec2{400, top})) << "slot 1 stays empty";
    // The name has seven characters and loses its last one. The second label is the quantity held,
    // not the price.
    EXPECT_EQ(labelsOn(*cards[1]), (std::vector<std::string>{"超級無敵大西...", "3"}));

    std::vector<engine::Node*> harvest = contentOf(kHarvestView);
    ASSERT_EQ(harvest.size(), 1u);
    // An empty kind puts a single label into the view in place of cards, so the one child has to
    // be a Label.
    auto* empty = dynamic_cast<engine::Label*>(harvest[0]);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getString(), "沒有農作物......");
    EXPECT_EQ(empty->getPosition(), (engine::Vec2{320, 120}));
}

// Ten are held at a unit price of 12, so the count may run from 0 to 10 and the total from 0 to
// 120. Plus, minus, minus gives no negative count: the presses stop at either end.
TEST_F(WarehouseLayerTest, TheCountStaysWithinTheStockAndTheTotalIsCountTimesUnitPrice) {
    enum Press { Add, Cut, Max };
    struct Case {
        const char* what;
        std::vector<Press> presses;
        int count;
        int total;
    } cases[] = {
        {"plus from 3", {Add, Add, Add, Add}, 4, 48},
        {"max", {Add, Max}, 10, 120},
        {"plus at the stock", {Max, Add}, 10, 120},
        {"minus", {Add, Add, Cut}, 1, 12},
        {"minus at 0", {Cut}, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from empty data and files its own player, record and stock, so no count
        // or stock carries over from the case before.
        GameDataManage::clearData();
        UIManage::clearData();
        filePlayer();
        fileOutCome(5, "草莓", 12);
        fileStock(kItemOutCome, 5, 10);
        WarehouseLayer* warehouse = open();
        tapNamed("CheckBox_outcome");
        tapCard(kHarvestView, 5);
        for (Press press : c.presses) tapNamed(press == Add ? "Button_add" : press == Cut ? "Button_cut" : "Button_all");

        // The getters and the labels are checked separately, so a count that changes without its
        // label being redrawn also fails.
        EXPECT_EQ(warehouse->getSellQuantity(), c.count) << c.what;
        EXPECT_EQ(warehouse->getSellTotal(), c.total) << c.what;
        EXPECT_EQ(textOf("AtlasLabel_sellNum"), std::to_string(c.count)) << c.what;
        EXPECT_EQ(textOf("AtlasLabel_totalFee"), std::to_string(c.total)) << c.what;
        EXPECT_EQ(textOf("AtlasLabel_coin"), "12") << c.what;
        // The old panel goes before the next case opens its own, so that lookups by widget name
        // cannot meet two warehouses.
        warehouse->removeFromParent();
    }
}

// Seed and harvest share id 3 on purpose: only the type in the request tells which of the two is
// sold.
TEST_F(WarehouseLayerTest, SellingSendsThePickedItemAndTheTabsFollowTheStockThatComesBack) {
    filePlayer();
    fileSeed(3, "玉米", 15, 7);
    fileOutCome(3, "玉米", 12);
    fileStock(kItemSeed, 3, 4);
    fileStock(kItemOutCome, 3, 9);
    open();
    tapNamed("Button_sell");
    EXPECT_EQ(sentCount(), 0u) << "nothing picked, nothing sold";

    tapCard(kSeedView, 3);
    tapNamed("Button_add");
    tapNamed("Button_add");
    // Switching the tab after picking must leave the pick alone. The sell button acts on the item
    // in the pane, with the count of 2 from the two plus taps.
    tapNamed("CheckBox_outcome");
    tapNamed("Button_sell");
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(bodyOf(0), "user_id=7&type=1&cid=3&cNumber=2&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD")
        << "the seeds in the pane are sold, not the harvest of the same id";
    EXPECT_FALSE(find("Panel_Sell")->isVisible());
    EXPECT_EQ(contentOf(kSeedView).size(), 1u) << "the cards stay until the stock comes back";

    // The answer to the sale carries no new stock list. It triggers a second request, and only
    // that reply rebuilds the tabs: 4 seeds less the 2 sold leaves a card showing 2.
    reply(0, success(R"({"type":"1","cid":"3","cNumber":"2"})"));
    ASSERT_EQ(pathOf(1), "Crops/getwarehouseList_s");
    reply(1, success(R"([{"w_id":"1","w_itemsID":"3","w_itemsNumber":"2","itemSellPrice":"7"}])"));
    std::vector<engine::Node*> seeds = contentOf(kSeedView);
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(labelsOn(*seeds[0]), (std::vector<std::string>{"玉米", "2"}));
}

TEST_F(WarehouseLayerTest, AFactoryProductMissingFromTheCatalogShowsTheNameItsStockCameWith) {
    filePlayer();
    // The product is filed as stock only, with no catalogue record, so name and price can come
    // from nowhere but this entry. Selling both gives 2 * 460 = 920.
    auto jam = std::make_shared<WareHouseFactoryOutComeDynamicData>();
    jam->itemId = 9;
    jam->quantity = 2;
    jam->itemName = "草莓果醬";
    jam->sellPrice = 460;
    store().setWareHouseFactoryOutComeDynamicData(jam);
    open();
    tapNamed("CheckBox_factoryOutCome");
    tapCard("ScrollView_factoryoutcome", 9);
    tapNamed("Button_all");

    EXPECT_EQ(textOf("AtlasLabel_coin"), "460");
    EXPECT_EQ(textOf("AtlasLabel_totalFee"), "920");
}

TEST_F(WarehouseLayerTest, TheOpenTabStaysOpenAndAnotherOneSwitchesThePanes) {
    filePlayer();
    WarehouseLayer* warehouse = open();
    auto* seedBox = findAs<engine::ui::CheckBox>("CheckBox_seed");
    // A check box would normally clear itself on a second tap. Here the tap on the open tab must
    // leave it selected, or no tab would be marked.
    tap(*seedBox);
    EXPECT_TRUE(seedBox->isSelected());

    tapNamed("CheckBox_consume");
    EXPECT_EQ(warehouse->getCurrentKind(), kItemConsume);
    EXPECT_FALSE(seedBox->isSelected());
    EXPECT_TRUE(find("Panel_consume")->isVisible());
    for (const char* pane : {"Panel_seed", "Panel_outCome", "Panel_factoryOutCome"})
        EXPECT_FALSE(find(pane)->isVisible()) << pane;
}
