// The lucky dial against the server link's test double: the prizes on the wheel, the spin and its
// cost (exactly five diamonds spin, four do not), the turn to the drawn slot, the prize credited when
// the wheel stops, and the replies that refuse or correct.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "game/data/DrawingStaticData.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/data/NotificationNames.h"
#include "game/data/OutComeStaticData.h"
#include "game/data/SeedStaticData.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/dial/GameDailLayer.h"

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kSpinPath = "Prize/getPrice_s";

// A null node and a node without a picture both give an empty string, so a missing image shows up
// as a failed comparison with the expected path and not as a crash.
std::string pictureOf(const engine::Node* node) {
    engine::NodeProperties properties;
    if (node) node->describe(properties);
    return properties.picture.value_or("");
}

bool heard(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// SetUp files the player, a test files its prizes and opens the dial, and then taps and canned
// replies drive it. The lookups start from the tree of the current dial, so they follow it when a
// test closes and reopens the panel.
class GameDailLayerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // NetTest's setup runs first. The player starts with 100 coins and 20 diamonds, enough for
        // the three spins in a row of the turning test at five diamonds a spin.
        player = filePlayer(100);
        player->diamond = 20;
    }

    // The slot number is the prize's id, and the wheel shows the prize in the image of that
    // number: id 3 appears in Image_3.
    void filePrize(int slot, int type, int number, int itemId) {
        auto prize = std::make_shared<DrawingStaticData>();
        prize->id = slot;
        prize->type = type;
        prize->number = number;
        prize->itemId = itemId;
        store().setDrawingItemStaticData(prize);
    }

    // The panel goes into a member instead of being returned, because the ASSERT macros need a
    // function returning void.
    void open() {
        dial = dynamic_cast<GameDailLayer*>(FeaturePanels::open(MenuDial));
        ASSERT_NE(dial, nullptr);
        ASSERT_NE(dial->getTree(), nullptr);
    }

    engine::Node* named(const std::string& name) const { return engine::ui::Widget::seekByName(dial->getTree(), name); }
    engine::Node* result() const { return named("Panel_get"); }
    // The search starts at the result panel because the name AtlasLabel_num is also used under the
    // slots of the wheel. A search from the root could meet one of those first.
    engine::Node* award(const char* child) const { return engine::ui::Widget::seekByName(result(), child); }
    // The rotation is the running total over the spins, not an angle below 360.
    float wheelTurn() const { return named("Image_dail")->getRotation(); }

    // The spin button until the first spin, then the result's spin-again button.
    void tapSpin() { tap(*named(named("Button_dail")->isVisible() ? "Button_dail" : "Button_dailAgain")); }

    // Answers the latest spin with the slot drawn and the diamonds the server says are left.
    void answerSpin(int slot, int type, int amount, const std::string& itemId, int remaining) {
        // The numbers travel as quoted strings, while itemId is pasted in as raw JSON. The caller
        // therefore passes null for a prize without an item, or the quotes as part of the text, as
        // in "6".
        replyLast(success(R"({"p_id":")" + std::to_string(slot) + R"(","p_type":")" + std::to_string(type) +
                          R"(","p_number":")" + std::to_string(amount) + R"(","p_itemID":)" + itemId +
                          R"(,"p_remain_diamond":")" + std::to_string(remaining) + R"("})"));
    }
    // One second is 60 frames. The cast drops a part of a frame, and the two extra frames carry
    // the wheel past its stop so that the prize handling has run.
    void waitForTheWheel() { frames(static_cast<int>(GameDailLayer::kSpinSeconds * 60) + 2); }

    std::shared_ptr<UserData> player;
    // A plain pointer that does not keep the panel alive. After the panel has left the scene it
    // must not be used until open() has set it again, unless a test holds the panel in a Ptr.
    GameDailLayer* dial = nullptr;
};

}  // namespace

TEST_F(GameDailLayerTest, TheWheelShowsEachStoredPrizeInItsSlotWithItsPictureAndAmount) {
    // Seed 3 is on file and gets its own picture. Seed 99 is not, and the wheel falls back to the
    // picture of seed 1.
    auto seed = std::make_shared<SeedStaticData>();
    seed->id = 3;
    store().setSeedStaticData(seed);
    // Position i holds the prize of slot i + 1. The produce pictures differ in more than their
    // number: item 4 uses a hyphen, Small-4.png, but the fallback for item 99 uses an underscore,
    // Small_1.png.
    struct Case {
        int type;
        int itemId;
        std::string picture;
    } cases[] = {
        {kItemSeed, 3, "picture/elements/1_3.png"},        {kItemSeed, 99, "picture/elements/1_1.png"},
        {kItemOutCome, 4, "picture/shopSeed/Small-4.png"}, {kItemOutCome, 99, "picture/shopSeed/Small_1.png"},
        {kItemConsume, 2, "picture/elements/5_2.png"},    {kPriceCoin, 0, "picture/award/money.png"},
        {kPriceDiamond, 0, "picture/award/jewel.png"},     {kItemFactoryOutCome, 1, "picture/elements/1_1.png"},
    };
    // The prizes are filed before the dial opens. Amounts of 10 to 80 differ from slot to slot, so
    // a prize shown in the wrong slot fails on its number too.
    for (int slot = 1; slot <= 8; ++slot) filePrize(slot, cases[slot - 1].type, slot * 10, cases[slot - 1].itemId);
    open();

    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        auto* image = dynamic_cast<engine::ui::ImageView*>(named("Image_" + std::to_string(slot)));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(pictureOf(image), cases[slot - 1].picture) << "type " << cases[slot - 1].type;
        // The amount label has the same name in the eight slots, so it is looked up below the
        // slot's own image.
        auto* amount = engine::ui::Widget::seek<engine::ui::TextAtlas>(image, "AtlasLabel_num");
        EXPECT_EQ(amount->getString(), std::to_string(slot * 10));
    }
    EXPECT_EQ(Global::getInstance()->dailLayer, dial);
    EXPECT_TRUE(named("Button_dail")->isVisible());
    EXPECT_TRUE(named("Image_back")->isVisible());
    EXPECT_FALSE(result()->isVisible());
}

TEST_F(GameDailLayerTest, ExactlyFiveDiamondsSpinAndFourShowTheAlertWithoutARequest) {
    // Five and four sit on either side of the cost. The paying case comes first because it expects
    // no alert on the scene, and the other case raises one.
    struct Case {
        int diamonds;
        bool spins;
    } cases[] = {{5, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diamonds);
        player->diamond = c.diamonds;
        open();
        // Requests and sounds are counted over the whole test, so each case measures from its own
        // starting values.
        size_t sent = sentCount();
        int effects = audio().effectsPlayed;
        tap(*named("Button_dail"));

        // The button sound plays whether or not the spin can be paid for.
        EXPECT_EQ(audio().effectsPlayed, effects + 1);
        EXPECT_EQ(audio().lastEffect, "music/7.wav");
        if (c.spins) {
            ASSERT_EQ(pathsSince(sent), Strings{kSpinPath});
            EXPECT_EQ(bodyOf(sent), "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");
            // The request is still unanswered here, so the wait overlay is up.
            EXPECT_TRUE(waitOverlayShown());
            EXPECT_TRUE(alerts().empty());
        } else {
            EXPECT_EQ(sentCount(), sent);
            EXPECT_EQ(alertTexts(), Strings{GameDailLayer::kNotEnoughDiamonds});
        }
        scene->removeAllChildren();
    }
}

// The turn is 720 + 36 * (10 - slot - offset), where the offset is minus the slot of the last
// stop, or 0 at first. Slot 3 from rest gives 720 + 252 = 972 degrees. Slot 8 after it gives 720 +
// 36 * 5 = 900, and slot 8 again gives 720 + 360 = 1080, a third full round that ends where it
// began.
TEST_F(GameDailLayerTest, EachSpinTurnsTwiceRoundAndStopsWithTheDrawnSlotUnderThePointer) {
    open();
    struct Case {
        int slot;
        float turn;  // the spin's own turn
    } cases[] = {{3, 720 + 36 * 7}, {8, 720 + 36 * (10 - 8 + 3)}, {8, 720 + 36 * 10}};
    float total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        tapSpin();
        // The reply takes the five diamonds of the cost off the current count, so the player goes
        // from 20 to 15, 10 and 5 and can pay for each of the three spins.
        answerSpin(c.slot, kPriceCoin, 1, "null", player->diamond - 5);
        waitForTheWheel();
        total += c.turn;
        EXPECT_NEAR(wheelTurn(), total, 0.01f);
        // The next turn is worked out from this offset, so a wrong value here would put the
        // following stop on the wrong slot.
        EXPECT_EQ(dial->getWheelOffset(), -c.slot);
        // Brings the total into the range from 0 up to 360, even if it were negative: 972 gives
        // 252.
        float rest = std::fmod(std::fmod(total, 360) + 360, 360);
        // The expected rest is 360 - 36 * slot, so 252 for slot 3 and 72 for slot 8. The outer
        // fmod would turn a full 360 into 0.
        EXPECT_NEAR(rest, std::fmod(360 - 36 * c.slot % 360, 360), 0.01f);
    }
}

TEST_F(GameDailLayerTest, WhileTheWheelTurnsItsButtonsAreHiddenAndNoSpinStarts) {
    open();
    tap(*named("Button_dail"));
    answerSpin(4, kPriceCoin, 50, "null", 15);
    // Half a second of frames, which leaves the wheel in the middle of its turn.
    frames(30);

    EXPECT_FALSE(dial->getCanSpin());
    for (const char* hidden : {"Button_dail", "Button_close", "Image_back", "Panel_get"})
        EXPECT_FALSE(named(hidden)->isVisible()) << hidden;
    EXPECT_EQ(player->diamond, 15) << "the cost is taken as the wheel starts";
    size_t sent = sentCount();
    // The handlers are called directly because the buttons are hidden. This shows that the
    // handlers refuse by themselves and do not depend on the buttons being out of reach.
    dial->start(nullptr, engine::ui::TouchEventType::Ended);
    dial->resume(nullptr, engine::ui::TouchEventType::Ended);
    EXPECT_EQ(sentCount(), sent);

    waitForTheWheel();
    EXPECT_TRUE(dial->getCanSpin());
    for (const char* shown : {"Panel_get", "Image_back", "Button_close"}) EXPECT_TRUE(named(shown)->isVisible()) << shown;
    EXPECT_FALSE(named("Button_dail")->isVisible()) << "after the first spin, spin again from the result";
}

TEST_F(GameDailLayerTest, WhenTheWheelStopsThePrizeIsShownCreditedAndTheDiamondsAreTheServers) {
    // The result takes the name of a seed or of produce from these records. Coins and diamonds
    // have no item, and their name is a single space.
    auto seed = std::make_shared<SeedStaticData>();
    seed->id = 6;
    seed->name = "茄子";
    store().setSeedStaticData(seed);
    auto produce = std::make_shared<OutComeStaticData>();
    produce->id = 2;
    produce->name = "番茄";
    store().setOutComeStaticData(produce);
    struct Case {
        std::string what;
        int type;
        int amount;
        std::string itemId;
        int remaining;
        std::string picture;
        std::string name;
        int coins;
        // The requests sent once the wheel stops. A seed or produce fetches the warehouse list and
        // then the player, while coins and diamonds are settled without a request.
        Strings requests;
    } cases[] = {
        {"coins", kPriceCoin, 100, "null", 15, "picture/award/money.png", " ", 200, {}},
        {"diamonds", kPriceDiamond, 10, "null", 25, "picture/award/jewel.png", " ", 100, {}},
        {"a seed", kItemSeed, 3, R"("6")", 15, "picture/elements/1_6.png", "茄子", 100,
         {"Crops/getwarehouseList_s", "User/view_s"}},
        {"produce", kItemOutCome, 2, R"("2")", 15, "picture/shopSeed/Small-2.png", "番茄", 100,
         {"Crops/getwarehouseList_s", "User/view_s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player, so both balances are put back before the dial opens.
        player->coin = 100;
        player->diamond = 20;
        open();
        tap(*named("Button_dail"));
        answerSpin(1, c.type, c.amount, c.itemId, c.remaining);
        // Taken after the reply, so the spin request itself is left out of the comparison.
        size_t sent = sentCount();
        // Forgets what was posted up to the reply, so the diamond notice has to come while the
        // wheel turns or when it stops.
        posted.names.clear();
        waitForTheWheel();

        EXPECT_EQ(pictureOf(award("Image_award")), c.picture);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(award("itemName"))->getString(), c.name);
        EXPECT_EQ(dynamic_cast<engine::ui::TextAtlas*>(award("AtlasLabel_num"))->getString(), std::to_string(c.amount));
        // Only the coin prize changes this balance: 100 held and 100 won make 200.
        EXPECT_EQ(player->coin, c.coins);
        // For the diamond prize, 20 - 5 + 10 = 25 is the count in the reply. Adding the ten again
        // would give 35.
        EXPECT_EQ(player->diamond, c.remaining) << "a diamond prize is already in the server's count";
        EXPECT_EQ(pathsSince(sent), c.requests);
        EXPECT_TRUE(heard(posted.names, kDiamondChangeNotify));
        scene->removeAllChildren();
    }
}

TEST_F(GameDailLayerTest, TooFewDiamondsOnTheServerCorrectTheCountSilentlyAndOtherRefusalsAlert) {
    open();
    tap(*named("Button_dail"));
    // Code 2 carries the true count in its data, and the dial takes it over: 20 becomes 3.
    replyLast(R"({"code":2,"message":"鑽石不足","data":{"p_remain_diamond":"3"}})");
    EXPECT_EQ(player->diamond, 3);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(waitOverlayShown());
    // Counted from the first request of the test, so this also shows that opening the dial sends
    // nothing.
    EXPECT_EQ(pathsSince(0), Strings{kSpinPath}) << "no refresh of the player";
    EXPECT_TRUE(dial->getCanSpin());
    EXPECT_FLOAT_EQ(wheelTurn(), 0);

    // The corrected count of 3 is below the cost, so without this the second tap would send no
    // request.
    player->diamond = 20;
    tap(*named("Button_dail"));
    replyLast(refusal(1, "請先登入"));
    EXPECT_EQ(alertTexts(), Strings{"請先登入"});
    // For this other code the dial asks for the player again and leaves the local count alone.
    EXPECT_EQ(pathOf(sentCount() - 1), "User/view_s");
    // The lock has to open after a refusal too, or the dial could not be spun again until
    // reopened.
    EXPECT_TRUE(dial->getCanSpin());
    EXPECT_EQ(player->diamond, 20);
}

TEST_F(GameDailLayerTest, ASpinReplyWithoutASlotOrAfterThePanelLeftTurnsNothing) {
    open();
    tap(*named("Button_dail"));
    // The reply is a success but has no p_id, so there is no slot to turn to. The dial takes no
    // diamonds, although the reply says 15 are left.
    replyLast(success(R"({"p_type":"8","p_number":"5","p_remain_diamond":"15"})"));
    EXPECT_TRUE(dial->getCanSpin());
    EXPECT_EQ(player->diamond, 20);

    tap(*named("Button_dail"));
    // The panel leaves with its request still open. The answer then finds no dial in Global and
    // changes nothing, and the test does not touch the dial pointer again.
    dial->closePanel();
    EXPECT_EQ(Global::getInstance()->dailLayer, nullptr);
    answerSpin(2, kPriceCoin, 5, "null", 15);
    EXPECT_EQ(player->diamond, 20);
}

TEST_F(GameDailLayerTest, BackLeavesAtOnceAndAReopenedDialIsAtRest) {
    open();
    tap(*named("Button_dail"));
    answerSpin(6, kPriceCoin, 5, "null", 15);
    waitForTheWheel();
    engine::Node* tree = dial->getTree();
    // Holds the panel beyond its removal, so that its parent can still be asked for after the tap.
    engine::Ptr<engine::Node> left(dial);
    tap(*named("Button_back"));
    EXPECT_EQ(left->getParent(), nullptr) << "gone before the next frame";
    EXPECT_EQ(Global::getInstance()->dailLayer, nullptr);
    EXPECT_EQ(audio().lastEffect, "music/2.wav");

    open();
    EXPECT_EQ(dial->getTree(), tree) << "the kept tree";
    // The tree is used again, and the stop on slot 6 left it turned by 720 + 36 * 4 = 864 degrees.
    // Opening has to put back the rotation, the offset and the first spin button.
    EXPECT_FLOAT_EQ(wheelTurn(), 0);
    EXPECT_EQ(dial->getWheelOffset(), 0);
    EXPECT_TRUE(named("Button_dail")->isVisible());
    EXPECT_FALSE(result()->isVisible());
}
