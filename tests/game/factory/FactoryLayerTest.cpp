// The factory panel: recipe and production rows laid out from the top of their views with their
// buttons over them, what a recipe row shows and when its produce button is bright, the queue limit
// checked before anything else, countdowns on the server clock across clock jumps, the tabs, the
// start and the claim through the server link, and what the kept tree holds after the panel left.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/TradeFixture.h"
#include "engine/core/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/data/ResearchDynamicData.h"
#include "game/data/ServerClock.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/factory/FactoryItemLayer.h"
#include "game/ui/factory/FactoryLayer.h"
#include "game/ui/factory/FactoryOutComeItemLayer.h"

namespace {

constexpr const char* kRecipeView = "ScrollViewFactory";
constexpr const char* kProductionView = "ScrollViewProducing";
constexpr const char* kStartPath = "Make/start_product_process_s";
constexpr const char* kClaimPath = "Make/claim_done_process";

// One line of a recipe. The item id is counted within its kind, so the two together name the item.
struct Ingredient {
    int kind;
    int itemId;
    int quantity;
};

class FactoryLayerTest : public TradeTest {
protected:
    // Ingredients are added in the order given, which is the order of the places on the recipe
    // row. The experience is fixed at 5. No coin cost is set here, and the tests count on 300
    // coins for a recipe.
    void fileRecipe(int id, const std::string& name, int craftTime, const std::vector<Ingredient>& ingredients) {
        auto recipe = std::make_shared<FactoryProductionOutComeStaticData>();
        recipe->id = id;
        recipe->name = name;
        recipe->craftTime = craftTime;
        recipe->craftExp = 5;
        for (const Ingredient& ingredient : ingredients) {
            auto criterion = std::make_shared<FactoryItemExchangeCriterion>();
            criterion->itemType = ingredient.kind;
            criterion->itemId = ingredient.itemId;
            criterion->quantity = ingredient.quantity;
            recipe->addCriterion(criterion);
        }
        store().setFactoryStaticData(recipe);
    }
    // Ketchup, recipe 2: four tomatoes (harvest 2).
    void fileKetchup() { fileRecipe(2, "番茄醬", 60, {{kItemOutCome, 2, 4}}); }
    // A production of recipe `recipeId` finishing `secondsLeft` after the server clock's now.
    void fileProduction(int id, int recipeId, int secondsLeft) {
        // The finish is a moment on the server clock, read as the record is filed, so a test that
        // needs a clock offset sets it on the player first. A negative secondsLeft puts the finish
        // in the past.
        auto production = std::make_shared<FactoryOutComeDynamicData>();
        production->id = id;
        production->factoryProductId = recipeId;
        production->timeRemaining = secondsLeft;
        production->finishTime = ServerClock::now() + secondsLeft;
        store().setFactoryDynamicData(production);
    }
    void fileQueueResearch(int level) {
        // Entry 3 sets how many productions may run: its level plus one, so level 0 allows one and
        // level 2 allows three.
        auto research = ResearchDynamicData::forEntry(3);
        research->level = level;
        store().setResearchData(research);
    }

    FactoryLayer* open() { return openPanel<FactoryLayer>(); }

    // What a view holds of class T, in the order added.
    template <class T>
    std::vector<T*> contentAs(const std::string& view) const {
        // A view holds buttons and rows in turn. Filtering by class makes index i mean the i-th
        // button or the i-th row, without counting the others.
        std::vector<T*> found;
        for (engine::Node* node : contentOf(view))
            if (auto* t = dynamic_cast<T*>(node)) found.push_back(t);
        return found;
    }
    // at() throws when there is no such button, so a list that came out too short stops the test
    // instead of reading past the end.
    engine::ui::Button* produceButton(int index = 0) const { return contentAs<engine::ui::Button>(kRecipeView).at(index); }
    engine::ui::Button* claimButton(int index = 0) const { return contentAs<engine::ui::Button>(kProductionView).at(index); }
    FactoryOutComeItemLayer* productionRow(int index = 0) const {
        return contentAs<FactoryOutComeItemLayer>(kProductionView).at(index);
    }
    // Gives null when the name is absent or belongs to another class. The tests mostly use the
    // result directly, so T must be the node's real class or a base of it.
    template <class T>
    T* inRow(engine::Node* row, const std::string& name) const {
        return dynamic_cast<T*>(engine::ui::Widget::seekByName(row, name));
    }
    // A missing text and an invisible one both read as "(hidden)", which no real countdown can be
    // mistaken for.
    std::string countDownOf(engine::Node* row) const {
        auto* text = inRow<engine::ui::TextField>(row, "CountDownText");
        return text && text->isVisible() ? text->getString() : "(hidden)";
    }
    void showProductions() { tapNamed("CheckBox_Producing"); }
    // Clock and frames move together, one second and 60 frames at a time, so a countdown sees the
    // seconds go by singly. The clock moves first, and the tick within those frames reads the new
    // time.
    void passSeconds(int seconds) const {
        for (int i = 0; i < seconds; ++i) {
            engine::DeviceClock::advance(1);
            frames(60);
        }
    }
};

}  // namespace

// Minutes are the whole part of the time divided by 60, and the remainder is written only when it
// is not 0: 330 gives 5 and 30, 300 gives 5 alone. Hours are not split off, so 3600 stays 60
// minutes.
TEST(FactoryItemLayerTest, TheTimeRequiredShowsSecondsOnlyWhenThereAreAny) {
    struct Case {
        int craftTime;
        std::string shown;
    } cases[] = {
        {300, "所需時間 : 5 分"}, {330, "所需時間 : 5 分 30 秒"}, {45, "所需時間 : 0 分 45 秒"}, {3600, "所需時間 : 60 分"},
    };
    for (const auto& c : cases) EXPECT_EQ(FactoryItemLayer::timeRequiredText(c.craftTime), c.shown) << c.craftTime;
}

// The minutes run on past an hour: 3725 = 62 * 60 + 5.
TEST(FactoryOutComeItemLayerTest, TheTimeLeftIsInMinutesAndSeconds) {
    EXPECT_EQ(FactoryOutComeItemLayer::countDownText(124), "時間尚餘 2 分 4 秒");
    EXPECT_EQ(FactoryOutComeItemLayer::countDownText(59), "時間尚餘 0 分 59 秒");
    EXPECT_EQ(FactoryOutComeItemLayer::countDownText(3725), "時間尚餘 62 分 5 秒");
}

// The views hold the button of an entry before its row, in the order the records were filed. The
// test relies on that order to pair them and to know which tag comes next.
TEST_F(FactoryLayerTest, RowsStartAtTheTopOfTheirViewsWithTheirButtonsOverThem) {
    filePlayer();
    fileKetchup();
    fileRecipe(4, "麵包", 300, {{kItemOutCome, 4, 3}});
    fileProduction(31, 2, 60);
    fileProduction(32, 4, 90);
    FactoryLayer* panel = open();

    for (const char* name : {kRecipeView, kProductionView}) {
        auto* view = findAs<engine::ui::ScrollView>(name);
        const float width = view->getContentSize().width;
        // Positions count upward from the bottom, so the first row lies one row height below the
        // top and the following ones go down from there.
        const float top = view->getContentSize().height - FactoryLayer::kRowHeight;
        // This compares pointers and not text. It works because the loop runs over the very
        // constants it compares with.
        const float buttonX = name == kRecipeView ? width - FactoryLayer::kProduceButtonInset : FactoryLayer::kClaimButtonX;
        std::vector<engine::Node*> content = contentOf(name);
        ASSERT_EQ(content.size(), 4u) << name << ": a button, then its row, for each";
        // The tag tells what a button acts on: the recipe's id for a produce button, the
        // production's id for a claim button.
        const std::array<int, 2> tags = name == kRecipeView ? std::array<int, 2>{2, 4} : std::array<int, 2>{31, 32};
        for (int i = 0; i < 2; ++i) {
            engine::Node* button = content[2 * i];
            engine::Node* row = content[2 * i + 1];
            const float y = top - i * FactoryLayer::kRowHeight;
            EXPECT_EQ(row->getPosition(), (engine::Vec2{0, y})) << name << " row " << i;
            // The button sits 42 above the lower edge of its own row, so the pair moves down
            // together.
            EXPECT_EQ(button->getPosition(), (engine::Vec2{buttonX, y + 42})) << name << " row " << i;
            EXPECT_EQ(button->getTag(), tags[i]) << name << " row " << i;
            // The row is added after its button and would cover it at an equal order, so the
            // button needs the higher one.
            EXPECT_GT(button->getLocalZOrder(), row->getLocalZOrder()) << name << ": the button is over its row";
        }
    }
    EXPECT_EQ(panel->getQueueText(), "生產佇列:2");
}

TEST_F(FactoryLayerTest, ARecipeRowShowsItsProductItsTimeAndExperienceAndItsIngredients) {
    filePlayer();
    // Two of the four ingredient places are used, and item 7 is filed before item 4 to show that
    // the row keeps the filing order and does not sort by id.
    fileRecipe(5, "南瓜派", 330, {{kItemOutCome, 7, 2}, {kItemOutCome, 4, 3}});
    open();

    auto* row = contentAs<FactoryItemLayer>(kRecipeView).at(0);
    EXPECT_EQ(inRow<engine::ui::TextField>(row, "ItemName")->getString(), "南瓜派 (金幣需求 : 300)");
    EXPECT_EQ(inRow<engine::ui::TextField>(row, "TimeRequired")->getString(), "所需時間 : 5 分 30 秒");
    EXPECT_EQ(inRow<engine::ui::TextField>(row, "ExperienceGet")->getString(), "可得經驗 : 5");
    EXPECT_EQ(inRow<engine::ui::ImageView>(row, "ImageOutput")->getPicture(), "picture/elements/4_5.png");
    // The row brings a button of its own, which stays hidden. The one the player taps is the
    // separate button in the view.
    EXPECT_FALSE(inRow<engine::Node>(row, "ButtonFactory")->isVisible());
    // The empty entries are fillers for the unused places. The loop checks that those are hidden
    // and goes on before it compares text or picture.
    const std::array<std::string, 4> amounts{"2", "3", "", ""};
    const std::array<std::string, 4> pictures{"picture/elements/2_7.png", "picture/elements/2_4.png", "", ""};
    for (int k = 1; k <= 4; ++k) {
        auto* amount = inRow<engine::ui::TextAtlas>(row, "AtlasLabelElement" + std::to_string(k) + "Num");
        auto* picture = inRow<engine::ui::ImageView>(row, "ImageElement" + std::to_string(k));
        const bool used = k <= 2;
        EXPECT_EQ(amount->isVisible(), used) << "ingredient " << k;
        EXPECT_EQ(picture->isVisible(), used) << "ingredient " << k;
        if (!used) continue;
        EXPECT_EQ(amount->getString(), amounts[k - 1]);
        EXPECT_EQ(picture->getPicture(), pictures[k - 1]);
        // The product of the two scales has to be 1: a picture scaled to 0.5 needs its digits
        // scaled to 2.
        EXPECT_NEAR(picture->getScale() * amount->getScale(), 1.0f, 1e-4) << "the digits keep their size";
    }
}

// The dark cases each lack a single thing, so each condition is seen to dim the button alone. The
// bright case holds exactly 300 coins and exactly the four tomatoes and one jam needed.
TEST_F(FactoryLayerTest, TheProduceButtonIsBrightOnlyWithTheCostAndEveryIngredientHeld) {
    struct Case {
        const char* what;
        int coins;
        int tomatoes;  // -1: no stock record at all
        int jam;
        bool bright;
    } cases[] = {
        {"all held", 300, 4, 1, true},
        {"one coin short", 299, 4, 1, false},
        {"one tomato short", 300, 3, 1, false},
        {"no tomato record", 300, -1, 1, false},
        {"no jam", 300, 9, 0, false},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        filePlayer(c.coins);
        fileRecipe(2, "番茄醬", 60, {{kItemOutCome, 2, 4}, {kItemFactoryOutCome, 1, 1}});
        // For -1 nothing is filed, which tests a missing record. The jam is filed even at 0, which
        // tests a record that is there but empty.
        if (c.tomatoes >= 0) fileStock(kItemOutCome, 2, c.tomatoes);
        fileStock(kItemFactoryOutCome, 1, c.jam);
        FactoryLayer* panel = open();
        EXPECT_EQ(produceButton()->isBright(), c.bright) << c.what;
        panel->removeFromParent();
    }
}

// With three productions at level 2 and no tomatoes, the alert about the limit still appears, so
// the limit is checked before the ingredients. With a free slot and no tomatoes the tap does
// nothing and gives no alert. A missing research record counts as level 0, a limit of one.
TEST_F(FactoryLayerTest, TheProduceButtonChecksTheQueueLimitBeforeAnythingElse) {
    struct Case {
        const char* what;
        int researchLevel;  // -1: no research record
        int held;
        bool ingredientsHeld;
        std::vector<std::string> alerts;
        bool sent;
    } cases[] = {
        {"level 0, one held", 0, 1, true, {"你已達到最大生產上限 : 1"}, false},
        {"level 2, three held, dimmed", 2, 3, false, {"你已達到最大生產上限 : 3"}, false},
        {"level 2, two held", 2, 2, true, {}, true},
        {"no research record, none held", -1, 0, true, {}, true},
        {"no research record, one held", -1, 1, true, {"你已達到最大生產上限 : 1"}, false},
        {"free slot, dimmed", 0, 0, false, {}, false},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        // An alert outlives the panel that raised it, and one left from the case before would be
        // read as this case's.
        for (GameAlert* alert : alerts()) alert->removeFromParent();
        filePlayer(1000);
        fileKetchup();
        fileStock(kItemOutCome, 2, c.ingredientsHeld ? 4 : 0);
        if (c.researchLevel >= 0) fileQueueResearch(c.researchLevel);
        // Each production needs its own id, because the store finds them by id and the limit
        // depends on how many are held.
        for (int i = 0; i < c.held; ++i) fileProduction(40 + i, 2, 60);
        FactoryLayer* panel = open();
        // Counted once the panel is open, so that the comparison covers the tap alone.
        const size_t before = sentCount();

        tap(*produceButton());

        EXPECT_EQ(alertTexts(), c.alerts) << c.what;
        EXPECT_EQ(pathsSince(before), c.sent ? std::vector<std::string>{kStartPath} : std::vector<std::string>{})
            << c.what;
        if (c.sent) {
            EXPECT_EQ(bodyOf(before), "user_id=7&product_id=2&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");
            reply(before, success("{}"));  // takes the wait overlay away
        }
        panel->removeFromParent();
    }
}

TEST_F(FactoryLayerTest, AProductionCountsDownOnTheServerClockUntilItsClaimButtonShows) {
    // The server clock is set 40 seconds apart from the device's. A countdown that compared the
    // finish with the device clock would be off by those 40 seconds and not start at 2 minutes 5.
    filePlayer()->serverTimeOffset = 40;
    fileKetchup();
    fileProduction(31, 2, 125);
    open();
    showProductions();
    FactoryOutComeItemLayer* row = productionRow();

    EXPECT_EQ(countDownOf(row), "時間尚餘 2 分 5 秒");
    EXPECT_FALSE(claimButton()->isVisible());
    passSeconds(1);
    EXPECT_EQ(countDownOf(row), "時間尚餘 2 分 4 秒");
    passSeconds(1);
    EXPECT_EQ(countDownOf(row), "時間尚餘 2 分 3 秒");
    EXPECT_EQ(inRow<engine::ui::TextField>(row, "ProductName")->getString(), "番茄醬");

    // The clock jumps without a frame in between. The next tick finds the finish long past: 123
    // seconds were left, and 201 have gone by.
    engine::DeviceClock::advance(200);
    passSeconds(1);
    EXPECT_TRUE(claimButton()->isVisible()) << "the clock moved past the finish";
    EXPECT_EQ(countDownOf(row), "(hidden)");
    // Once finished, the row stops its own tick.
    EXPECT_FALSE(row->isScheduled(FactoryOutComeItemLayer::countDownSchedulerKey));
}

// The time left is worked out from the finish at every tick and not counted down. Three seconds
// become 13 when the clock goes back by ten, so 12 seconds later one is left, and the next one
// ends it.
TEST_F(FactoryLayerTest, ACountdownGoesOnWhenTheClockMovesBack) {
    filePlayer();
    fileKetchup();
    fileProduction(31, 2, 3);
    open();
    // The recipes are still in front here. The countdown runs although its view is not the one
    // shown.
    FactoryOutComeItemLayer* row = productionRow();

    engine::DeviceClock::advance(-10);
    passSeconds(12);
    EXPECT_EQ(countDownOf(row), "時間尚餘 0 分 1 秒") << "three ticks did not end it";
    EXPECT_FALSE(claimButton()->isVisible());
    passSeconds(1);
    EXPECT_TRUE(claimButton()->isVisible());
}

TEST_F(FactoryLayerTest, AFinishedProductionShowsItsClaimButtonAtOnce) {
    struct Case {
        const char* what;
        // The second case still says 60 seconds remain although the finish was 300 seconds ago.
        // The finish decides, so the button shows at once.
        int timeRemaining;
        int finishedAgo;
    } cases[] = {
        {"no time remaining", 0, 0},
        {"finished while the panel was closed", 60, 300},
    };
    for (const auto& c : cases) {
        GameDataManage::clearData();
        filePlayer();
        fileKetchup();
        fileProduction(31, 2, -c.finishedAgo);
        // fileProduction has set the time remaining to match the finish, so it is overwritten here
        // to let the two disagree.
        store().getFactoryDynamicData(31)->timeRemaining = c.timeRemaining;
        FactoryLayer* panel = open();
        EXPECT_TRUE(claimButton()->isVisible()) << c.what;
        EXPECT_EQ(countDownOf(productionRow()), "(hidden)") << c.what;
        panel->removeFromParent();
    }
}

// A check box would clear its mark on a second tap. The steps tap each open tab again to show that
// the panel keeps it marked and its view visible.
TEST_F(FactoryLayerTest, ATabStaysOpenWhenTappedAgainAndShowsItsOwnView) {
    filePlayer();
    FactoryLayer* panel = open();
    auto* recipes = findAs<engine::ui::CheckBox>("CheckBox_FactoryList");
    auto* queue = findAs<engine::ui::CheckBox>("CheckBox_Producing");
    struct Step {
        const char* tapped;
        int tab;
    } steps[] = {{"CheckBox_FactoryList", 0}, {"CheckBox_Producing", 1}, {"CheckBox_Producing", 1}, {"CheckBox_FactoryList", 0}};
    for (const auto& step : steps) {
        tapNamed(step.tapped);
        EXPECT_EQ(panel->getCurrentTab(), step.tab) << step.tapped;
        EXPECT_EQ(recipes->isSelected(), step.tab == 0) << step.tapped;
        EXPECT_EQ(queue->isSelected(), step.tab == 1) << step.tapped;
        EXPECT_EQ(find(kRecipeView)->isVisible(), step.tab == 0) << step.tapped;
        EXPECT_EQ(find(kProductionView)->isVisible(), step.tab == 1) << step.tapped;
    }
    // The captions are labels on the boxes themselves, and the second one includes the number of
    // productions, here 0.
    EXPECT_EQ(labelsOn(*recipes), std::vector<std::string>{"加工列表"});
    EXPECT_EQ(labelsOn(*queue), std::vector<std::string>{"生產佇列:0"});
}

// Coins and tomatoes are enough for one ketchup: 300 of the 1000 coins and the four tomatoes. The
// buttons are looked up again after each reply, because rebuilding the lists replaces them.
TEST_F(FactoryLayerTest, AStartAndAClaimRebuildTheLists) {
    filePlayer(1000);
    fileKetchup();
    fileStock(kItemOutCome, 2, 4);
    FactoryLayer* panel = open();
    ASSERT_TRUE(produceButton()->isBright());

    tap(*produceButton());
    replyLast(success(R"({"p_id":"2","time_remaining":60,"pp_id":"41"})"));
    EXPECT_EQ(panel->getQueueText(), "生產佇列:1");
    // pp_id names the new production and becomes the tag of its claim button, while p_id is the
    // recipe.
    EXPECT_EQ(claimButton()->getTag(), 41);
    // The 700 coins left would pay for another, so it is the missing tomatoes that dim the button.
    EXPECT_FALSE(produceButton()->isBright()) << "the tomatoes went into the production";
    EXPECT_EQ(store().getUserDynamicData()->coin, 700);

    // Exactly the 60 seconds from the reply, so the claim button has to show at the finish itself
    // and not a second later.
    passSeconds(60);
    // Brings the productions to the front before the claim button is tapped.
    showProductions();
    ASSERT_TRUE(claimButton()->isVisible());
    const size_t before = sentCount();
    tap(*claimButton());
    ASSERT_EQ(pathsSince(before), std::vector<std::string>{kClaimPath});
    reply(before, success(R"({"process_id":"41","info":{}})"));
    EXPECT_EQ(panel->getQueueText(), "生產佇列:0");
    EXPECT_TRUE(contentAs<engine::ui::Button>(kProductionView).empty());
}

TEST_F(FactoryLayerTest, LeavingTakesItsRowsAndCaptionsFromTheKeptTreeAndEmptiesItsSlot) {
    filePlayer();
    fileKetchup();
    fileProduction(31, 2, 60);
    FactoryLayer* panel = open();
    EXPECT_EQ(Global::getInstance()->factoryLayer, panel);
    // Holds the tree so that it can be looked into after the panel is gone. The lookups that
    // follow start from it and not from the scene.
    engine::Ptr<engine::Node> tree = panel->getTree();
    showProductions();
    tapNamed("ButtonClose");
    frames(2);

    EXPECT_TRUE(onScene<FactoryLayer>().empty());
    EXPECT_EQ(Global::getInstance()->factoryLayer, nullptr);
    for (const char* name : {kRecipeView, kProductionView}) {
        // Rows left behind would appear a second time when the panel builds its lists on the same
        // tree again.
        auto* view = dynamic_cast<engine::ui::ScrollView*>(engine::ui::Widget::seekByName(tree, name));
        EXPECT_TRUE(view->getChildren().empty()) << name;
    }
    for (const char* box : {"CheckBox_FactoryList", "CheckBox_Producing"})
        EXPECT_TRUE(engine::ui::Widget::seekByName(tree, box)->getChildren().empty()) << box;

    panel = open();
    // The panel was left on the productions tab, so opening has to set the tab and both views back
    // and not take them as the tree holds them.
    EXPECT_EQ(panel->getTree(), tree.get()) << "the same tree, back on the recipes";
    EXPECT_EQ(panel->getCurrentTab(), 0);
    EXPECT_TRUE(find(kRecipeView)->isVisible());
    EXPECT_FALSE(find(kProductionView)->isVisible());
    // One production gives a button and a row. Four would mean that the old pair had stayed.
    EXPECT_EQ(contentOf(kProductionView).size(), 2u);
}
