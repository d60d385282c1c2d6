// The shop: its two grids from the catalogs, the buy pane's count within what the balance of the
// item's currency pays for, the purchase it sends, and a kept tree that starts clean at each opening.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "game/data/ItemKind.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/shop/ShopLayer.h"

namespace {

constexpr const char* kSeedView = "ScrollView_seed";
constexpr const char* kConsumeView = "ScrollView_consume";

// Opening, card taps and lookups by name come from the base fixtures; only what is particular to
// the shop is added here.
class ShopLayerTest : public TradeTest {
protected:
    ShopLayer* open() { return openPanel<ShopLayer>(); }
    // True only when the button both looks enabled and takes touches; if either is off the answer
    // is false.
    bool cutEnabled() const {
        auto* cut = findAs<engine::ui::Button>("Button_cut");
        return cut->isBright() && cut->isTouchEnabled();
    }
};

}  // namespace

// Cards fill slots of four to a row, 160 apart across and 120 down, the first at x 80 and 50 below
// the top. Slots are numbered over the cards that are made, while the height is worked out from
// the number of records.
TEST_F(ShopLayerTest, EverySellableRecordGetsACardAndEveryRecordCountsForTheGridHeight) {
    filePlayer();
    fileSeed(1, "紅蘿蔔", 5);
    // The closing 0 is what makes this seed unsellable; the other seeds leave that argument out.
    fileSeed(2, "番茄", 8, 4, 0);
    fileSeed(3, "玉米", 15);
    fileSeed(4, "小麥", 25);
    fileSeed(5, "草莓", 40);
    fileSeed(6, "茄子", 60);
    open();

    std::vector<engine::Node*> cards = contentOf(kSeedView);
    ASSERT_EQ(cards.size(), 5u);
    std::vector<int> tags;
    for (engine::Node* card : cards) tags.push_back(card->getTag());
    EXPECT_EQ(tags, (std::vector<int>{1, 3, 4, 5, 6})) << "an unsellable seed takes no slot";
    auto* view = findAs<engine::ui::ScrollView>(kSeedView);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, view->getContentSize().height)
        << "six records make two rows, 240 high, raised to the view's height";
    // The skipped seed leaves no gap: seed 3 takes the second slot, x 80 + 160 = 240, in the first
    // row.
    EXPECT_EQ(cards[1]->getPosition(), (engine::Vec2{240, view->getContentSize().height - 50}));
    EXPECT_EQ(cards[4]->getPosition(), (engine::Vec2{80, view->getContentSize().height - 170}))
        << "the fifth card opens the second row";
    EXPECT_EQ(contentOf(kConsumeView).size(), 0u);
}

// The maximum is the balance divided by the price, rounded down: 100 / 30 gives 3 for a total of
// 90, and 12 / 5 gives 2 for 10. Plus stops at the same limit, since a fourth seed would need 120.
// With a price of 0 there is no such quotient and the count stays 0.
TEST_F(ShopLayerTest, TheCountStaysWithinWhatTheBalanceOfTheItemsCurrencyPays) {
    enum Press { Add, Cut, Max };
    struct Case {
        const char* what;
        int kind;
        int price;
        // Used for consumables only. Seeds are filed without a currency and are paid in coins, so
        // their cases carry a 0 here.
        int priceType;
        int coins;
        int diamonds;
        // Pressed in order on a newly opened pane, whose count is 0.
        std::vector<Press> presses;
        int count;
        int total;
        bool cutEnabled;
    } cases[] = {
        {"seed 30, 100 coins, max", kItemSeed, 30, 0, 100, 0, {Max}, 3, 90, true},
        {"plus past the balance", kItemSeed, 30, 0, 100, 0, {Max, Add}, 3, 90, true},
        {"minus from 1", kItemSeed, 30, 0, 100, 0, {Add, Cut}, 0, 0, false},
        {"coins exactly the price", kItemSeed, 30, 0, 30, 0, {Add, Add}, 1, 30, true},
        {"one coin short", kItemSeed, 30, 0, 29, 0, {Add}, 0, 0, false},
        {"diamond price, max", kItemConsume, 5, kPriceDiamond, 1000, 12, {Max}, 2, 10, true},
        {"coin price ignores diamonds", kItemConsume, 5, kPriceCoin, 12, 1000, {Max}, 2, 10, true},
        {"a currency the client cannot check", kItemConsume, 5, 7, 1000, 1000, {Add, Add}, 0, 0, false},
        {"a free item has no maximum", kItemConsume, 0, kPriceCoin, 1000, 0, {Max}, 0, 0, true},
    };
    for (const auto& c : cases) {
        // Every case files its item under id 3, so the data and the UI state of the case before
        // must both go.
        GameDataManage::clearData();
        UIManage::clearData();
        filePlayerWith(c.coins, c.diamonds);
        if (c.kind == kItemSeed)
            fileSeed(3, "玉米", c.price);
        else
            fileConsume(3, "高級肥料", c.price, c.priceType);
        ShopLayer* shop = open();
        // The shop opens on the seeds, so the other tab has to be chosen before a consumable's
        // card can be tapped.
        if (c.kind == kItemConsume) tapNamed("CheckBox_consume");
        tapCard(c.kind == kItemSeed ? kSeedView : kConsumeView, 3);
        for (Press press : c.presses) tapNamed(press == Add ? "Button_add" : press == Cut ? "Button_cut" : "Button_all");

        EXPECT_EQ(shop->getBuyQuantity(), c.count) << c.what;
        EXPECT_EQ(shop->getBuyTotal(), c.total) << c.what;
        EXPECT_EQ(textOf("AtlasLabel_buyNum"), std::to_string(c.count)) << c.what;
        EXPECT_EQ(textOf("AtlasLabel_totalFee"), std::to_string(c.total)) << c.what;
        EXPECT_EQ(cutEnabled(), c.cutEnabled) << c.what;
        // Taken out directly, without the close button, so the next case finds its controls in one
        // shop only.
        shop->removeFromParent();
    }
}

// The balance is checked again at the moment of buying, not only while the count is chosen. First
// 12 diamonds at 5 each give a count of 2, which is sent; later the same count of 2 needs 10 and
// only 9 are left.
TEST_F(ShopLayerTest, BuyingSendsTheCountOnlyWhileTheBalancePaysIt) {
    std::shared_ptr<UserData> player = filePlayerWith(1000, 12);
    fileConsume(5, "強效殺蟲劑", 5, kPriceDiamond);
    open();
    tapNamed("CheckBox_consume");
    tapCard(kConsumeView, 5);
    tapNamed("Button_all");
    tapNamed("Button_buy");

    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(pathOf(0), "Crops/buyitems_s");
    EXPECT_EQ(bodyOf(0), "user_id=7&i_type=5&itemID=5&itemN=2&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");
    // The pane closes and the count returns to 0 as soon as the order is sent, before any reply.
    EXPECT_FALSE(find("Panel_buy")->isVisible());
    EXPECT_EQ(textOf("AtlasLabel_buyNum"), "0");
    // The refusal raises an alert, which the next tap dismisses, and sends the User/view_s found
    // below. Neither of the later taps on the buy button adds a request to it.
    reply(0, refusal(2, "鑽石不足"));
    tapNamed("Button_sure");

    tapCard(kConsumeView, 5);
    // Buying at a count of 0 leaves the pane open, so the count can still be raised afterwards.
    tapNamed("Button_buy");
    tapNamed("Button_add");
    tapNamed("Button_add");
    // Changed on the object the shop reads its balance from, without any notice to the open pane.
    player->diamond = 9;  // spent elsewhere meanwhile
    tapNamed("Button_buy");
    EXPECT_EQ(pathsSince(1), (std::vector<std::string>{"User/view_s"}))
        << "a count of 0 or one the balance no longer pays sends nothing";
    EXPECT_TRUE(find("Panel_buy")->isVisible());
    EXPECT_EQ(textOf("AtlasLabel_buyNum"), "0");
}

TEST_F(ShopLayerTest, ThePaneShowsThePickedItemAndBuysItWhateverTabIsOpen) {
    filePlayerWith(1000, 0);
    fileSeed(2, "番茄", 8);
    fileSeed(3, "玉米", 15);
    fileConsume(2, "中級肥料", 40, kPriceCoin);
    open();
    tapCard(kSeedView, 2);
    tapNamed("Button_add");
    tapNamed("Button_add");
    tapCard(kSeedView, 3);
    EXPECT_EQ(textOf("AtlasLabel_buyNum"), "0") << "a count chosen for another item does not carry over";
    EXPECT_EQ(textOf("AtlasLabel_coin"), "15");
    // The picture is named by kind and id: 1 for a seed, 3 for the corn.
    EXPECT_EQ(findAs<engine::ui::ImageView>("Image_detailPic")->getPicture(), "picture/elements/1_3.png");
    EXPECT_EQ(findAs<engine::ui::ImageView>("Image_coin")->getPicture(), "studio/UI/GameTask/farm/task/coin.png");

    tapNamed("Button_add");
    // Changing the tab leaves the picked item alone. The order takes its kind from the card that
    // was tapped, so i_type is 1 and not the 5 of the open tab.
    tapNamed("CheckBox_consume");
    tapNamed("Button_buy");
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(bodyOf(0), "user_id=7&i_type=1&itemID=3&itemN=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD")
        << "the seed in the pane is bought, not the consumable of the same id";
}

TEST_F(ShopLayerTest, TheOpenTabCannotBeSwitchedOffAndTheOtherOneSwitchesThePanes) {
    filePlayer();
    ShopLayer* shop = open();
    auto* seedBox = findAs<engine::ui::CheckBox>("CheckBox_seed");
    auto* consumeBox = findAs<engine::ui::CheckBox>("CheckBox_consume");

    // A tap on a selected check box would normally clear it; the shop has to set it again, or no
    // tab would be open.
    tap(*seedBox);
    EXPECT_TRUE(seedBox->isSelected());
    EXPECT_TRUE(find("Panel_seed")->isVisible());
    EXPECT_EQ(shop->getItemKind(), kItemSeed);

    tap(*consumeBox);
    EXPECT_TRUE(consumeBox->isSelected());
    EXPECT_FALSE(seedBox->isSelected());
    EXPECT_TRUE(find("Panel_consume")->isVisible());
    EXPECT_FALSE(find("Panel_seed")->isVisible());
    EXPECT_EQ(shop->getItemKind(), kItemConsume);
    tap(*consumeBox);
    EXPECT_TRUE(consumeBox->isSelected());
}

TEST_F(ShopLayerTest, AKeptTreeOpensAgainWithItsCardsOnceAndItsPaneClosed) {
    filePlayer();
    fileSeed(1, "紅蘿蔔", 5);
    fileSeed(2, "番茄", 8);
    engine::Ptr<ShopLayer> shop(open());  // held, to be looked at after it closed
    engine::Node* tree = shop->getTree();
    // Leaves the tree in a used state, with the pane open and the second tab chosen, so the checks
    // after reopening mean something.
    tapCard(kSeedView, 1);
    tapNamed("CheckBox_consume");
    tapNamed("Button_close");
    frames(2);
    EXPECT_EQ(shop->getParent(), nullptr);

    // A new panel on the same tree. The cards were made once more, yet there are 2 and not 4, and
    // tab and pane are back at their starting state.
    ShopLayer* again = open();
    EXPECT_EQ(again->getTree(), tree);
    EXPECT_EQ(contentOf(kSeedView).size(), 2u);
    EXPECT_FALSE(find("Panel_buy")->isVisible());
    EXPECT_TRUE(find("Panel_seed")->isVisible());
    EXPECT_TRUE(findAs<engine::ui::CheckBox>("CheckBox_seed")->isSelected());
    EXPECT_EQ(find("Image_title")->getChildren().size(), 1u) << "one name label, not one per opening";
}
