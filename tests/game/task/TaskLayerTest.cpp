// The task panel over the real layout: hidden until the progress reply builds its lists, a row's
// progress and state, where the rows stand, the tabs, a claim with its credit and the fresh progress
// that follows it, a refused claim, and what the panel leaves behind.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "fixtures/NetFixture.h"
#include "game/data/Global.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/task/TaskLayer.h"

namespace {

using Strings = std::vector<std::string>;

// Ends in a slash so that file names can be appended. statesOf() cuts this prefix off by its
// length alone, so it expects the picture of each button in a row to lie in this folder.
constexpr const char* kPictures = "studio/UI/GameTask/farm/task/";

// Main tasks 1 (plant 10, 50 coins), 2 (harvest 10, 2 diamonds) and 3 (no job, essence); daily task 21
// (log in once, 50 coins); task 30 of a category the panel does not list.
constexpr const char* kCatalog = R"([
    {"id":"1","name":"播下希望","description":"","category":"main","prev_task":null,"next_task":"2",
     "job":[{"category":"plant","name":"種植作物","quantity":"10","id":"0"}],
     "reward":[{"category":"gold","name":"金幣","id":"0","quantity":"50"}]},
    {"id":"2","name":"勤勞的農夫","description":"","category":"main","prev_task":"1","next_task":null,
     "job":[{"category":"harvest","name":"收成作物","quantity":"10","id":"0"}],
     "reward":[{"category":"diamond","name":"鑽石","id":"0","quantity":"2"}]},
    {"id":"3","name":"精華","description":"","category":"main","prev_task":null,"next_task":null,
     "reward":[{"category":"essence","name":"精華","id":"0","quantity":"7"}]},
    {"id":"21","name":"每日登入","description":"","category":"daily","prev_task":null,"next_task":null,
     "job":[{"category":"login","name":"登入遊戲","quantity":"1","id":"0"}],
     "reward":[{"category":"gold","name":"金幣","id":"0","quantity":"50"}]},
    {"id":"30","name":"限時","description":"","category":"urgent","prev_task":null,"next_task":null,
     "job":[{"category":"login","name":"登入遊戲","quantity":"1","id":"0"}]}])";

// One progress element: task, current quantity, progress id, claimed.
std::string progressOf(int task, int current, int id, bool claimed = false) {
    // Numbers travel as JSON strings, and a null claim_time means unclaimed. progressOf(1, 3, 40)
    // gives task_id "1", claim_time null and one progress entry with current_quantity "3" and id
    // "40". The target is written as "10" for every task, also for task 21, whose goal in the
    // catalog is 1.
    return R"({"task_id":")" + std::to_string(task) + R"(","claim_time":)" + (claimed ? R"("2026-01-01")" : "null") +
           R"(,"progress":[{"current_quantity":")" + std::to_string(current) + R"(","target_quantity":"10","id":")" +
           std::to_string(id) + R"("}]})";
}

std::string listOf(const Strings& elements) {
    std::string list = "[";
    // A list longer than its opening bracket already holds an element, so the comma goes before
    // each element but the first. No elements give "[]", a valid empty list.
    for (const std::string& element : elements) list += (list.size() > 1 ? "," : "") + element;
    return list + "]";
}

// Drives the panel through its real requests: SetUp files a player and loads the catalog, open()
// answers the progress request, and the static helpers read the finished rows. The catalog has to
// be stored before the progress arrives, since names, goals and rewards of the rows come from it
// and a task it does not know gets no row.
class TaskTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The player starts with 100 coins and 5 diamonds; the balances expected after a claim are
        // counted from these.
        filePlayer(100)->diamond = 5;
        link().onHttpTaskListRequest();
        replyLast(success(kCatalog));
    }

    // Opens the panel and answers its progress request with `progress`.
    TaskLayer& open(const Strings& progress) {
        auto* panel = dynamic_cast<TaskLayer*>(FeaturePanels::open(MenuTask));
        // A fatal ASSERT returns without a value, which a method returning a reference cannot do,
        // so the check here is a non-fatal one.
        EXPECT_NE(panel, nullptr);
        EXPECT_EQ(pathOf(sentCount() - 1), "task/get_user_task_progress_s");
        // Answers the latest request, which the line above has just confirmed to be the panel's
        // own.
        replyLast(success(listOf(progress)));
        frames(30);  // the opening animation has settled
        return *panel;
    }

    static engine::ui::ScrollView& view(TaskLayer& panel, const char* name) {
        return *engine::ui::Widget::seek<engine::ui::ScrollView>(panel.getTree(), name);
    }
    static engine::ui::CheckBox& tab(TaskLayer& panel, const char* name) {
        return *engine::ui::Widget::seek<engine::ui::CheckBox>(panel.getTree(), name);
    }
    // The state buttons of a row, bottom first: picture file and z.
    static Strings statesOf(engine::Node* row) {
        Strings states;
        // Drawing order matters here: where two state pictures share a row, the last entry is the
        // one the player sees on top.
        for (engine::Node* child : row->sortedChildren())
            if (auto* button = dynamic_cast<engine::ui::Button*>(child))
                states.push_back(button->getNormalPicture().substr(std::string(kPictures).size()) + "@" +
                                 std::to_string(button->getLocalZOrder()));
        return states;
    }
    static Strings textsOf(engine::Node* row) {
        Strings texts;
        // The order of the children is part of what the tests rely on: the name comes first, the
        // amount second and the progress text last.
        for (const auto& child : row->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) texts.push_back(label->getString());
        return texts;
    }
    static float percentOf(engine::Node* row) {
        for (const auto& child : row->getChildren())
            if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(child.get())) return bar->getPercent();
        // Tells a row without a bar apart from one whose bar stands at 0.
        return -1;
    }
    static engine::ui::Button* claimButton(engine::Node* row) {
        // A claimable row is recognised by its picture alone, so null means that the row offers no
        // claim.
        for (const auto& child : row->getChildren())
            if (auto* button = dynamic_cast<engine::ui::Button*>(child.get());
                button && button->getNormalPicture() == std::string(kPictures) + "canGet.png")
                return button;
        return nullptr;
    }
    static bool hasPicture(engine::Node* row, const std::string& file) {
        for (const auto& child : row->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                sprite && sprite->getPicturePath() == kPictures + file)
                return true;
        return false;
    }
};

}  // namespace

TEST_F(TaskTest, ThePanelWaitsHiddenForItsProgressThenShowsTheMainList) {
    auto* panel = dynamic_cast<TaskLayer*>(FeaturePanels::open(MenuTask));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 10);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Global::getInstance()->taskLayer, panel);
    EXPECT_EQ(pathOf(sentCount() - 1), "task/get_user_task_progress_s");
    EXPECT_EQ(bodyOf(sentCount() - 1), "user_id=7&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");

    replyLast(success(listOf({progressOf(1, 3, 40), progressOf(21, 0, 41)})));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(tab(*panel, "CheckBox_task_1").isSelected());
    EXPECT_FALSE(tab(*panel, "CheckBox_task_2").isSelected());
    // The catalog's urgent task has no place in the panel, so its tab is hidden together with its
    // list.
    EXPECT_FALSE(tab(*panel, "CheckBox_task_3").isVisible());
    EXPECT_TRUE(view(*panel, "task_main").isVisible());
    EXPECT_FALSE(view(*panel, "task_day").isVisible());
    EXPECT_FALSE(view(*panel, "task_urgent").isVisible());
    EXPECT_EQ(view(*panel, "task_main").getChildren().size(), 1u);
    // One reply fills both lists, including the one that is not on show.
    EXPECT_EQ(view(*panel, "task_day").getChildren().size(), 1u);
}

TEST_F(TaskTest, ARowShowsItsProgressUpToTheGoalAndOnlyAFinishedUnclaimedTaskCanBeClaimed) {
    // The progress is capped at the goal, so 12 of 10 reads 10 / 10 and fills the bar. Task 3 has
    // no job, hence a goal of 0: its bar stays at 0, yet it counts as finished. A claimed task
    // never shows the claim button; if it is still under its goal, the finished picture at z 100
    // covers the unfinished one at z 0.
    struct Case {
        const char* what;
        int task, current;
        bool claimed;
        float percent;
        const char* progress;
        Strings states;
    } cases[] = {
        {"under way", 1, 7, false, 70, "當前進度 : 7 / 10", {"notDone.png@0"}},
        {"past the goal", 1, 12, false, 100, "當前進度 : 10 / 10", {"canGet.png@100"}},
        {"no goal", 3, 0, false, 0, "當前進度 : 0 / 0", {"canGet.png@100"}},
        {"claimed under the goal", 1, 3, true, 30, "當前進度 : 3 / 10", {"notDone.png@0", "finished.png@100"}},
        {"claimed", 1, 10, true, 100, "當前進度 : 10 / 10", {"finished.png@100"}},
    };
    // Opened without any progress, so the panel starts with no rows and each case puts its own
    // entry into the store.
    TaskLayer& panel = open({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the entry of the case before, so the row can only come from the data set below.
        store().clearTaskDynamicData();
        auto progress = std::make_shared<TaskDynamicData>();
        progress->taskId = c.task, progress->currentQuantity = c.current, progress->claimed = c.claimed, progress->id = 9;
        store().setTaskDynamicData(progress);
        // Builds the rows again from the store without a request. The row must be looked up
        // afterwards, because rowOf() has to find the new one.
        panel.initTaskData(1, 0);
        engine::Node* row = panel.rowOf(c.task);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(percentOf(row), c.percent);
        EXPECT_EQ(textsOf(row).back(), c.progress);
        EXPECT_EQ(statesOf(row), c.states);
        if (engine::ui::Button* claim = claimButton(row)) {
            // The tag tells which task the button claims, so it has to match the row it stands in.
            EXPECT_EQ(claim->getTag(), c.task);
        }
    }
}

TEST_F(TaskTest, ARowShowsTheNameAndTheFirstRewardWithItsCurrency) {
    TaskLayer& panel = open({progressOf(1, 0, 40), progressOf(2, 0, 41), progressOf(3, 0, 42)});
    struct Case {
        int task;
        const char *name, *amount, *currency;
    } cases[] = {
        {1, "播下希望", "50", "coin.png"}, {2, "勤勞的農夫", "2", "diamond.png"}, {3, "精華", "7", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        engine::Node* row = panel.rowOf(c.task);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textsOf(row)[0], c.name);
        EXPECT_EQ(textsOf(row)[1], c.amount);
        EXPECT_TRUE(hasPicture(row, "award.png"));
        for (const char* currency : {"coin.png", "diamond.png"})
            EXPECT_EQ(hasPicture(row, currency), c.currency && std::string(c.currency) == currency) << currency;
    }
}

// The row picture is 386 x 62 with a rim 4 wide; the state buttons stand beside it, and the progress bar
// lies in its frame.
TEST_F(TaskTest, ARowsPartsStayInsideItsRimAndClearOfOneAnother) {
    TaskLayer& panel = open({progressOf(1, 3, 40), progressOf(2, 10, 41)});
    // The row less its rim on both sides: 386 - 2 * 4 = 378 wide and 62 - 2 * 4 = 54 high.
    const engine::Rect inside{4, 4, 378, 54};
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        // Strict comparisons let two parts touch: a box ending at x 100 does not overlap one that
        // starts there.
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    };
    for (int task : {1, 2}) {
        SCOPED_TRACE(task);
        engine::Node* row = panel.rowOf(task);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->getContentSize(), engine::Size(386, 62));
        std::vector<std::pair<std::string, engine::Rect>> parts;
        for (const auto& child : row->getChildren()) {
            if (dynamic_cast<engine::ui::Button*>(child.get()) || dynamic_cast<engine::ui::LoadingBar*>(child.get()))
                continue;
            const auto* label = dynamic_cast<engine::Label*>(child.get());
            const auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // The first value only names the part in a failure message: a label by its text, a
            // sprite by its picture, anything else by its node name.
            parts.emplace_back(label ? label->getString() : sprite ? sprite->getPicturePath() : child->getName(),
                               child->getBoundingBox());
        }
        // Holds for tasks 1 and 2, whose rewards are coins and diamonds. A row like that of task 3
        // has no currency picture and would come out one short.
        ASSERT_EQ(parts.size(), 6u) << "gift, currency, name, amount, bar frame, progress text";
        for (size_t i = 0; i < parts.size(); ++i) {
            const auto& [what, box] = parts[i];
            EXPECT_GE(box.minX(), inside.minX()) << what;
            EXPECT_LE(box.maxX(), inside.maxX()) << what;
            EXPECT_GE(box.minY(), inside.minY()) << what;
            EXPECT_LE(box.maxY(), inside.maxY()) << what;
            // Starting at i + 1 compares each pair once and never a part with itself.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(box, parts[j].second)) << what << " and " << parts[j].first;
        }
    }
}

TEST_F(TaskTest, RowsStandFromTheTopOfTheirListsAndOnlyMainAndDailyTasksTheCatalogKnowsAreListed) {
    struct Case {
        Strings progress;
        std::vector<std::pair<int, float>> mainRows, dailyRows;  // task, y
    } cases[] = {
        // The lists are 360 high: three rows (198) start 33 below the top, six fill a content of 396.
        {{progressOf(1, 0, 40), progressOf(2, 0, 41), progressOf(3, 0, 42), progressOf(21, 0, 43)},
         {{1, 327}, {2, 261}, {3, 195}},
         {{21, 327}}},
        {{progressOf(30, 0, 39), progressOf(1, 0, 40), progressOf(99, 0, 41), progressOf(21, 0, 42)},
         {{1, 327}},
         {{21, 327}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress.size());
        TaskLayer& panel = open(c.progress);
        EXPECT_EQ(view(panel, "task_main").getContentSize().height, 360);
        for (auto [list, rows] : {std::pair{"task_main", c.mainRows}, std::pair{"task_day", c.dailyRows}}) {
            EXPECT_EQ(view(panel, list).getChildren().size(), rows.size()) << list;
            for (auto [task, y] : rows) {
                ASSERT_NE(panel.rowOf(task), nullptr) << task;
                // Rows hang in the scroll view's inner container, so the list itself is two levels
                // up. The x of 193 below is half the row's width of 386.
                EXPECT_EQ(panel.rowOf(task)->getParent()->getParent(), &view(panel, list)) << task;
                EXPECT_EQ(panel.rowOf(task)->getPosition(), engine::Vec2(193, y)) << task;
            }
        }
        // Empties the panel's slot before the next case opens its own.
        panel.closePanel();
    }

    Strings six;
    // The ids 40 to 45 alternate between tasks 1 and 2. Six rows are expected all the same, so
    // each progress id has a row of its own even when the task repeats.
    for (int id = 40; id < 46; ++id) six.push_back(progressOf(1 + id % 2, 0, id));
    TaskLayer& panel = open(six);
    engine::ui::ScrollView& main = view(panel, "task_main");
    // Six rows need 6 * 66 = 396, more than the 360 of the view, so the content grows and the
    // first row stands at 396 - 33 = 363.
    EXPECT_EQ(main.getInnerContainerSize().height, 396);
    std::vector<float> ys;
    for (const auto& row : main.getChildren()) ys.push_back(row->getPosition().y);
    EXPECT_EQ(ys, (std::vector<float>{363, 297, 231, 165, 99, 33}));
}

TEST_F(TaskTest, TheShownTabCannotBeSwitchedOffAndAnotherSwapsTheLists) {
    TaskLayer& panel = open({progressOf(1, 0, 40), progressOf(21, 0, 41)});
    // Taken before both taps: the total may rise by one only, so the tap on the tab already shown
    // must stay silent.
    const int effects = audio().effectsPlayed;
    tap(tab(panel, "CheckBox_task_1"));
    // A tap would normally untick a check box; the panel has to keep the tick, or no tab would be
    // marked as current.
    EXPECT_TRUE(tab(panel, "CheckBox_task_1").isSelected());
    EXPECT_EQ(panel.getCurrentTab(), TaskLayer::kMainTab);

    tap(tab(panel, "CheckBox_task_2"));
    EXPECT_EQ(panel.getCurrentTab(), TaskLayer::kDailyTab);
    EXPECT_TRUE(tab(panel, "CheckBox_task_2").isSelected());
    EXPECT_FALSE(tab(panel, "CheckBox_task_1").isSelected());
    EXPECT_TRUE(view(panel, "task_day").isVisible());
    EXPECT_FALSE(view(panel, "task_main").isVisible());
    EXPECT_EQ(audio().effectsPlayed, effects + 1);
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
}

TEST_F(TaskTest, AClaimCreditsTheRewardOnceTheServerAgreesAndTheFreshProgressShowsItClaimed) {
    TaskLayer& panel = open({progressOf(1, 10, 40), progressOf(2, 10, 41)});
    tap(*claimButton(panel.rowOf(1)));
    EXPECT_EQ(audio().lastEffect, "music/3.wav");
    EXPECT_EQ(panel.getClaimedTaskId(), 1);
    EXPECT_TRUE(waitOverlayShown());
    // The index is kept because the requests that follow the reply move the end of the list.
    const size_t claim = sentCount() - 1;
    EXPECT_EQ(pathOf(claim), "task/claim_task_s");
    EXPECT_EQ(bodyOf(claim), "user_id=7&task_id=1&sess_key=s3ss10n&pky=QWZKPLVBNXJYTCD");

    // Drops what was posted before, so that only notices caused by the claim's reply are compared.
    posted.names.clear();
    reply(claim, success("{}"));
    EXPECT_FALSE(waitOverlayShown());
    // The 100 coins of SetUp plus the reward of 50. They are credited from the catalog, as the
    // reply itself carries no amount.
    EXPECT_EQ(store().getUserDynamicData()->coin, 150);
    EXPECT_EQ(posted.names, Strings{"CoinChangeNotify"});
    // The claim's reply does not mark the row as claimed; the panel asks for the progress again
    // and builds its rows from that answer.
    EXPECT_EQ(pathsSince(claim + 1), Strings{"task/get_user_task_progress_s"});
    replyLast(success(listOf({progressOf(1, 10, 40, true), progressOf(2, 10, 41)})));
    EXPECT_EQ(claimButton(panel.rowOf(1)), nullptr) << "a claimed task offers no second claim";
    EXPECT_EQ(statesOf(panel.rowOf(1)), Strings{"finished.png@100"});

    // A second claim in the same panel must pay out its own task: 5 + 2 diamonds, with the coins
    // left at 150.
    tap(*claimButton(panel.rowOf(2)));
    replyLast(success("{}"));
    EXPECT_EQ(store().getUserDynamicData()->diamond, 7);
    EXPECT_EQ(store().getUserDynamicData()->coin, 150);
}

TEST_F(TaskTest, ARefusedClaimCreditsNothingAndAsksForNoProgress) {
    TaskLayer& panel = open({progressOf(1, 10, 40)});
    tap(*claimButton(panel.rowOf(1)));
    const size_t claim = sentCount() - 1;
    reply(claim, refusal(1, "這個任務的獎勵已經領過了"));

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(alertTexts(), Strings{"這個任務的獎勵已經領過了"});
    // The only request that follows is the refresh of the player that goes with a refusal. Without
    // new progress the panel keeps the rows it has.
    EXPECT_EQ(pathsSince(claim + 1), Strings{"User/view_s"});
    EXPECT_EQ(store().getUserDynamicData()->coin, 100);
}

TEST_F(TaskTest, AClaimOfATaskWithoutACoinOrDiamondRewardCreditsNothing) {
    // Without a job the goal is 0, so task 3 can be claimed at a quantity of 0. Its essence is
    // neither coins nor diamonds, so both balances stay and no change is announced.
    TaskLayer& panel = open({progressOf(3, 0, 42)});
    posted.names.clear();
    tap(*claimButton(panel.rowOf(3)));
    replyLast(success("{}"));
    EXPECT_EQ(store().getUserDynamicData()->coin, 100);
    EXPECT_EQ(store().getUserDynamicData()->diamond, 5);
    EXPECT_TRUE(posted.names.empty());
}

TEST_F(TaskTest, ThePanelLeavesItsSlotAndListsAndALateProgressReplyOnlyFillsTheStore) {
    TaskLayer& panel = open({progressOf(1, 0, 40)});
    // The list is fetched before closing and looked at afterwards, so its rows must really have
    // been taken out, not just hidden with the panel.
    engine::ui::ScrollView& main = view(panel, "task_main");
    panel.closePanel();
    EXPECT_EQ(Global::getInstance()->taskLayer, nullptr);
    EXPECT_TRUE(main.getChildren().empty());

    // Stands for a reply that arrives after the panel has closed. With the slot empty, both
    // entries go into the store and no row is built.
    link().onHttpGetTaskProgressRequest();
    replyLast(success(listOf({progressOf(1, 4, 40), progressOf(21, 1, 41)})));
    EXPECT_EQ(store().getTaskDynamicCount(), 2);
    EXPECT_TRUE(main.getChildren().empty());
}

TEST_F(TaskTest, AProgressReplyThatIsNoListEmptiesTheListsButKeepsTheStoredProgress) {
    TaskLayer& panel = open({progressOf(1, 0, 40), progressOf(21, 0, 41)});
    link().onHttpGetTaskProgressRequest();
    // An object where an array is expected. The rows are cleared, but the two entries stored by
    // the earlier reply stay as they were.
    replyLast(success(R"({"not":"a list"})"));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(view(panel, "task_main").getChildren().empty());
    EXPECT_TRUE(view(panel, "task_day").getChildren().empty());
    EXPECT_EQ(store().getTaskDynamicCount(), 2);
}

TEST_F(TaskTest, APanelWhoseProgressNeverCameGivesWayToTheNextOne) {
    auto* first = dynamic_cast<TaskLayer*>(FeaturePanels::open(MenuTask));
    ASSERT_NE(first, nullptr);
    // The first panel never gets its reply, so it stays hidden while still holding the slot.
    failTransfer(sentCount() - 1);
    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"});
    EXPECT_FALSE(first->isVisible()) << "nothing to show";

    engine::Ptr<engine::Node> held(first);  // kept, to be looked at after it left
    auto* second = dynamic_cast<TaskLayer*>(FeaturePanels::open(MenuTask));
    frames(1);
    EXPECT_EQ(first->getParent(), nullptr);
    // The first panel has left by now, and its leaving must not clear a slot that already belongs
    // to the second.
    EXPECT_EQ(Global::getInstance()->taskLayer, second);
    // Answers the second panel's own request, so the earlier failure does not keep it from being
    // shown.
    replyLast(success(listOf({progressOf(1, 0, 40)})));
    EXPECT_TRUE(second->isVisible());
    EXPECT_NE(second->rowOf(1), nullptr);
}
