// The research panel over the real layout: its rows from the catalog and the player's levels, what a
// row's button does for too few coins, for enough and at the last level, the prompt and the upgrade
// through the server link, and what the panel leaves behind on the kept tree.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"
#include "fixtures/NetFixture.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/research/ResearchLayer.h"

namespace {

using Strings = std::vector<std::string>;

// Land at level 2 of 2 (maxed), growth at 0 of 3 (300 coins next), the factory at 0 of 1 (1000 next).
constexpr const char* kCatalog = R"([
    {"id":"1","name":"土地改良","description":"改良農地的土壤。","levels":[
        {"level":"1","name":"一","description":"多種植 1 次","reqs":[{"category":"gold","quantity":"500"}]},
        {"level":"2","name":"二","description":"多種植 2 次","reqs":[{"category":"gold","quantity":"1500"}]}]},
    {"id":"2","name":"快速生長","description":"縮短作物的生長時間。","levels":[
        {"level":"1","name":"一","description":"生長時間減少 1%","reqs":[{"category":"gold","quantity":"300"}]},
        {"level":"2","name":"二","description":"生長時間減少 2%","reqs":[{"category":"gold","quantity":"600"}]},
        {"level":"3","name":"三","description":"生長時間減少 3%","reqs":[{"category":"gold","quantity":"1000"}]}]},
    {"id":"3","name":"加工擴充","description":"增加加工廠的生產數量。","levels":[
        {"level":"1","name":"一","description":"可同時生產 2 項","reqs":[{"category":"gold","quantity":"1000"}]}]}])";

// Each test starts with 300 coins, 20 diamonds, the three entries of kCatalog and research 1 at
// level 2. That gives one row of each kind: 1 is maxed, 2 costs exactly the 300 coins held, and 3
// costs 1000, which is out of reach. A test that needs another catalog clears this data first and
// files its own player.
class ResearchTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        filePlayer(300)->diamond = 20;
        fileCatalog(kCatalog);
        store().modifyResearchData(1, 2);
    }

    // The catalog goes in as the answer to a real list request, so it takes the link's own parsing
    // into the store. replyLast() answers the newest request, so nothing else may be sent between
    // the two calls.
    void fileCatalog(const std::string& catalog) {
        link().onHttpResearchListRequest();
        replyLast(success(catalog));
    }

    // Opens by menu id, not by creating the layer, so the cast also checks that MenuResearch leads
    // to this panel. The reference owns nothing; the tests leave the panel alone once closePanel()
    // has run on it.
    ResearchLayer& open() {
        auto* panel = dynamic_cast<ResearchLayer*>(FeaturePanels::open(MenuResearch));
        EXPECT_NE(panel, nullptr);
        frames(30);  // the opening animation has settled
        return *panel;
    }

    static engine::ui::ScrollView& listOf(ResearchLayer& panel) {
        return *engine::ui::Widget::seek<engine::ui::ScrollView>(panel.getTree(), "researchScrollView");
    }
    // The node is found whether the prompt is shown or hidden, so tests ask isVisible() and not
    // whether the pointer is null.
    static engine::Node* prompt(ResearchLayer& panel) {
        return engine::ui::Widget::seekByName(panel.getTree(), "panel_researchprompt");
    }
    // Looked up afresh on each call, starting from the row of that id. A reference kept from
    // before an upgrade could belong to a row that has since been rebuilt.
    static engine::ui::Button& buttonOf(ResearchLayer& panel, int researchId) {
        return *engine::ui::Widget::seek<engine::ui::Button>(panel.rowOf(researchId),
                                                             "Button_research_" + std::to_string(researchId));
    }
    // The row's texts: name, description, level, current effect, price.
    static Strings textsOf(engine::Node* row) {
        // Only direct children that are labels count, in child order, and visibility is not looked
        // at. A maxed row therefore still yields five entries, the last one an empty price.
        Strings texts;
        for (const auto& child : row->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) texts.push_back(label->getString());
        return texts;
    }
    static std::string shown(ResearchLayer& panel, const char* field) {
        return engine::ui::Widget::seek<engine::ui::TextField>(panel.getTree(), field)->getString();
    }
};

}  // namespace

// Rows are 120 apart and the first stands 60 below the top of the container. With three rows that
// is 400 - 60 = 340, then 220 and 100; with six it is 720 - 60 = 660, down to 60.
TEST_F(ResearchTest, RowsStandInCatalogOrderFromTheTopOfTheView) {
    struct Case {
        int items;
        std::vector<float> ys;
    } cases[] = {
        // The view is 400 high: three rows (360) start 60 below its top, six fill a container of 720.
        {3, {340, 220, 100}},
        {6, {660, 540, 420, 300, 180, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // Drops the three entries and the level from SetUp, and the player has to be filed again
        // with them. Otherwise the rows of one round would mix with those of the next.
        GameDataManage::clearData();
        filePlayer();
        // The entries carry no "levels" member at all, so this also shows that an entry without
        // levels still gets its row and its place.
        std::string catalog = "[";
        for (int id = 1; id <= c.items; ++id)
            catalog += std::string(id > 1 ? "," : "") + R"({"id":")" + std::to_string(id) + R"(","name":"研究","description":"說明"})";
        fileCatalog(catalog + "]");
        ResearchLayer& panel = open();
        engine::ui::ScrollView& list = listOf(panel);
        ASSERT_EQ(list.getContentSize(), engine::Size(680, 400));
        EXPECT_EQ(list.getInnerContainerSize().height, std::max(400, c.items * 120));
        for (int id = 1; id <= c.items; ++id) {
            engine::Node* row = panel.rowOf(id);
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->getPosition(), engine::Vec2(355, c.ys[id - 1])) << id;
        }
        // The next round opens a panel on its own catalog, so this one has to be gone first.
        panel.closePanel();
    }
}

// Row 1 is at its last level, so its effect is that of level 2 and its price is empty. Row 3 has a
// single level, which makes the next level the last and gives "0 -> Max" where row 2 reads "0 ->
// 1".
TEST_F(ResearchTest, ARowShowsTheLevelTheEffectAndThePriceAndItsButtonSaysWhatATapDoes) {
    ResearchLayer& panel = open();
    EXPECT_EQ(textsOf(panel.rowOf(1)), (Strings{"土地改良", "改良農地的土壤。", "Lv. Max", "多種植 2 次", ""}));
    EXPECT_EQ(textsOf(panel.rowOf(2)), (Strings{"快速生長", "縮短作物的生長時間。", "Lv. 0 -> 1", "未研究", "300"}));
    EXPECT_EQ(textsOf(panel.rowOf(3)), (Strings{"加工擴充", "增加加工廠的生產數量。", "Lv. 0 -> Max", "未研究", "1000"}));

    // The button's tag carries the outcome of a tap: the research id when the level can be bought,
    // or one of the two kTag constants when it cannot.
    EXPECT_EQ(buttonOf(panel, 1).getTag(), ResearchLayer::kTagMaxed);
    EXPECT_EQ(buttonOf(panel, 1).getNormalPicture(), "picture/buttons/max_button.png");
    EXPECT_EQ(buttonOf(panel, 2).getTag(), 2) << "300 coins buy a level of 300";
    EXPECT_EQ(buttonOf(panel, 3).getTag(), ResearchLayer::kTagTooFewCoins);
    for (int id : {1, 2}) {
        // Starts as false, so a maxed row passes whether it hides its coin or has none.
        bool coinShown = false;
        for (const auto& child : panel.rowOf(id)->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                sprite && sprite->getPicturePath() == "picture/task/coin.png")
                coinShown = sprite->isVisible();
        EXPECT_EQ(coinShown, id == 2) << id;
    }
}

// The row picture is 500 x 100 with a rim 5 wide and a dark inset for the texts up to x 392; the item's
// picture alone hangs outside, at the left.
TEST_F(ResearchTest, EveryPartOfARowStaysInsideTheRowAndTheTextsOnItsInset) {
    // 20000 coins make both rows affordable, and with the level from SetUp gone both stand at
    // level 0 and show a price. Row 1 has the long description and a five-digit price, the texts
    // most likely to run over.
    GameDataManage::clearData();
    filePlayer(20000);
    fileCatalog(R"([
        {"id":"1","name":"防蟲研究","description":"研究害蟲的習性，把作物照顧得更好，收成時獲得更多經驗。","levels":[
            {"level":"1","name":"一","description":"每次收成多得 3 份作物","reqs":[{"category":"gold","quantity":"15000"}]}]},
        {"id":"2","name":"快速生長","description":"縮短作物的生長時間。","levels":[
            {"level":"1","name":"一","description":"生長時間減少 1%","reqs":[{"category":"gold","quantity":"300"}]}]}])");
    ResearchLayer& panel = open();
    // The rim taken off each side: 500 - 2 x 5 = 490 wide and 100 - 2 x 5 = 90 high. The boxes are
    // compared with it directly, in the row's own coordinates.
    const engine::Rect inside{5, 5, 490, 90};
    constexpr float kInsetRight = 392;
    for (int id : {1, 2}) {
        engine::Node* row = panel.rowOf(id);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->getContentSize(), engine::Size(500, 100));
        for (const auto& child : row->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // Matched by its exact path, so other sprites in the row, such as the coin, are still
            // checked.
            if (sprite && sprite->getPicturePath() == "picture/research/" + std::to_string(id) + ".png") continue;
            const engine::Rect box = child->getBoundingBox();
            const auto* label = dynamic_cast<engine::Label*>(child.get());
            const std::string what = label ? label->getString() : child->getName();
            EXPECT_GE(box.minX(), inside.minX()) << id << " " << what;
            EXPECT_LE(box.maxX(), inside.maxX()) << id << " " << what;
            EXPECT_GE(box.minY(), inside.minY()) << id << " " << what;
            EXPECT_LE(box.maxY(), inside.maxY()) << id << " " << what;
            // A label that begins on the inset must also end on it: one from x 380 to 400 fails. A
            // label that begins at 392 or beyond is held only by the rim, up to x 495.
            if (label && box.minX() < kInsetRight) {
                EXPECT_LE(box.maxX(), kInsetRight) << id << " " << what;
            }
        }
    }
}

TEST_F(ResearchTest, TooFewCoinsAreRefusedAtOnceTheLastLevelDoesNothingAndEnoughOpensThePrompt) {
    ResearchLayer& panel = open();
    // Taken after opening, so the requests made by SetUp and by the panel itself do not count.
    const size_t sent = sentCount();

    tap(buttonOf(panel, 3));
    EXPECT_EQ(alertTexts(), Strings{"條件不足"});
    tap(buttonOf(panel, 1));
    EXPECT_FALSE(prompt(panel)->isVisible());
    // 0 stands for no selection, so neither the refused row nor the maxed one was picked.
    EXPECT_EQ(panel.getSelectedResearchId(), 0);
    EXPECT_EQ(sentCount(), sent) << "nothing goes to the server";

    alerts().front()->removeFromParent();
    tap(buttonOf(panel, 2));
    EXPECT_TRUE(prompt(panel)->isVisible());
    EXPECT_EQ(panel.getSelectedResearchId(), 2);
    EXPECT_EQ(shown(panel, "level"), "Lv. 0 -> 1");
    EXPECT_EQ(shown(panel, "currentLevel"), "未研究");
    EXPECT_EQ(shown(panel, "nextLevel"), "生長時間減少 1%");
    EXPECT_EQ(engine::ui::Widget::seek<engine::ui::TextAtlas>(panel.getTree(), "AtlasLabel_coin")->getString(), "300");
    EXPECT_EQ(engine::ui::Widget::seek<engine::ui::ImageView>(panel.getTree(), "research_image")->getPicture(),
              "picture/research/2.png");
    // The title is a label added to the "research_name" node, behind whatever the layout put
    // there, hence the last child.
    auto* title = dynamic_cast<engine::Label*>(
        engine::ui::Widget::seekByName(panel.getTree(), "research_name")->getChildren().back().get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "快速生長");

    // The search starts at the prompt so that it finds the prompt's own close button.
    tap(*engine::ui::Widget::seekByName(prompt(panel), "Button_close"));
    EXPECT_FALSE(prompt(panel)->isVisible());
    EXPECT_EQ(sentCount(), sent);
}

TEST_F(ResearchTest, TheUpgradeSetsDiamondsThenCoinsThenTheLevelAndTheRowsFollow) {
    ResearchLayer& panel = open();
    tap(buttonOf(panel, 2));
    tap(*engine::ui::Widget::seekByName(prompt(panel), "button_ok"));

    // The prompt goes at the confirming tap, before any answer; from then until the reply the wait
    // overlay stands.
    EXPECT_FALSE(prompt(panel)->isVisible());
    EXPECT_TRUE(waitOverlayShown());
    EXPECT_EQ(pathOf(sentCount() - 1), "Research/upgrade_research");
    EXPECT_EQ(bodyOf(sentCount() - 1), "user_id=7&research_id=2&pky=QWZKPLVBNXJYTCD&sess_key=s3ss10n");

    // Forgets what was posted so far, so the list below holds only what the reply sets off.
    posted.names.clear();
    // "gold" and "diamond" are the new totals, not amounts to take off: the coins become 0 because
    // the reply says so. The totals come as text and the level as a number.
    replyLast(success(R"({"user_id":"7","research_id":"2","level":1,"gold":"0","diamond":"20"})"));
    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(posted.names, (Strings{"DiamondChangeNotify", "CoinChangeNotify", "UpResearchSucessNotify"}));
    EXPECT_EQ(store().getUserDynamicData()->coin, 0);
    EXPECT_EQ(store().getResearchData(2)->level, 1);
    EXPECT_EQ(textsOf(panel.rowOf(2)), (Strings{"快速生長", "縮短作物的生長時間。", "Lv. 1 -> 2", "生長時間減少 1%", "600"}));
    EXPECT_EQ(buttonOf(panel, 2).getTag(), ResearchLayer::kTagTooFewCoins) << "the rows are built on the new coins";
}

TEST_F(ResearchTest, ARefusedUpgradeShowsTheServerTextAndChangesNothing) {
    ResearchLayer& panel = open();
    tap(buttonOf(panel, 2));
    tap(*engine::ui::Widget::seekByName(prompt(panel), "button_ok"));
    // Kept as an index because the refusal sends a request of its own, after which the upgrade is
    // no longer the last one.
    const size_t upgrade = sentCount() - 1;
    reply(upgrade, refusal(3, "金幣不足"));

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(alertTexts(), Strings{"金幣不足"});
    // This follow-up is left unanswered, so the unchanged balance below is the client's own and
    // not one refreshed by the server.
    EXPECT_EQ(pathsSince(upgrade + 1), Strings{"User/view_s"});
    EXPECT_EQ(store().getUserDynamicData()->coin, 300);
    EXPECT_EQ(store().getResearchData(2)->level, 0);
    EXPECT_EQ(textsOf(panel.rowOf(2))[2], "Lv. 0 -> 1");
}

// Goes straight to the link with no panel open. Each part of the reply is judged by itself: here
// the level is taken although "gold" has the wrong type and "diamond" is absent.
TEST_F(ResearchTest, AnUpgradeReplyWithoutReadableTotalsKeepsTheBalances) {
    link().onHttpResearchUpgradeRequest(2);
    replyLast(success(R"({"user_id":"7","research_id":"2","level":1,"gold":12})"));
    EXPECT_EQ(store().getUserDynamicData()->coin, 300) << "a total sent as a number is not a total";
    EXPECT_EQ(store().getUserDynamicData()->diamond, 20);
    EXPECT_EQ(store().getResearchData(2)->level, 1);

    link().onHttpResearchUpgradeRequest(2);
    replyLast(success(R"({"user_id":"7","research_id":"2","level":"2","gold":"100","diamond":"5"})"));
    EXPECT_EQ(store().getResearchData(2)->level, 1) << "a level sent as text is not read";
    EXPECT_EQ(store().getUserDynamicData()->coin, 100);

    // Level and totals are all readable here, so the missing user_id alone explains why the coins
    // stay at 100 and do not become 1.
    link().onHttpResearchUpgradeRequest(2);
    replyLast(success(R"({"research_id":"2","level":3,"gold":"1","diamond":"1"})"));
    EXPECT_EQ(store().getUserDynamicData()->coin, 100) << "without user_id nothing is applied";
}

TEST_F(ResearchTest, TheRowsThePromptAndTheTitleLeaveTheKeptTreeWithThePanel) {
    ResearchLayer& first = open();
    // The prompt is left open on purpose, to see that closing the panel hides it.
    tap(buttonOf(first, 2));
    // Holding the tree keeps it, and with it the list and the title holder, alive after the panel
    // has closed.
    engine::Ptr<engine::Node> tree = first.getTree();
    engine::ui::ScrollView& list = listOf(first);
    engine::Node* titleHolder = engine::ui::Widget::seekByName(tree.get(), "research_name");
    // Counted with the title label in place: closing must take exactly one child away. The second
    // opening brings the count back without a tap on a row, so the label is made when the panel
    // opens and not when the prompt does.
    const size_t holderChildren = titleHolder->getChildren().size();
    first.closePanel();

    EXPECT_TRUE(list.getChildren().empty());
    EXPECT_FALSE(engine::ui::Widget::seekByName(tree.get(), "panel_researchprompt")->isVisible());
    EXPECT_EQ(titleHolder->getChildren().size(), holderChildren - 1);

    ResearchLayer& second = open();
    EXPECT_EQ(second.getTree(), tree.get()) << "the kept tree is shown again";
    EXPECT_EQ(list.getChildren().size(), 3u);
    EXPECT_EQ(titleHolder->getChildren().size(), holderChildren);
}
