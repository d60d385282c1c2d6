// The staged loader: the requests of each step, the progress bar at step / 13, the pass from step 4
// through 5 to 6, the two preloads, the end in the game scene or in the story for a new player, and a
// failed step that leaves the load panel where it was.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/StartFixture.h"
#include "engine/core/Director.h"
#include "engine/ui/LoadingBar.h"
#include "game/app/GameScene.h"
#include "game/app/StartScene.h"
#include "game/data/GameDataManage.h"
#include "game/ui/start/StoryLayer.h"
#include "game/ui/common/UIManage.h"

namespace {

using Strings = std::vector<std::string>;

struct StepCase {
    int step;
    Strings sent;       // the requests of the step, in order; the first one's reply advances
    Strings afterReply; // what the first reply sends itself before the next step starts
};

const std::vector<StepCase>& steps() {
    static const std::vector<StepCase> cases = {
        {1, {"seed/getSeedList_s", "Plant/getcrop", "Status/getServerVersion"}, {}},
        {2,
         {"Crops/get_item_list", "Crops/get_item_list", "Crops/get_item_list", "Crops/get_item_list",
          "Crops/getwarehouseList_s", "Crops/getwarehouseList_s", "Crops/getwarehouseList_s",
          "Crops/getwarehouseList_s"},
         {}},
        {3, {"Make/get_all_product_recipe_list", "Make/get_existing_process_s"}, {}},
        {4, {"Ame/get_item_list"}, {"ame/getCompanysInfo"}},
        {6, {"Research/get_research_list", "Research/get_user_research_info_s"}, {}},
        {7, {"Prize/getPriceList", "Message/get_exchange_message_s"}, {}},
        {8, {"Config/grade_config"}, {}},
        {9, {"task/get_task_list", "task/auto_start_task_s"}, {}},
        {10, {"user/get_sign_in_reward_list"}, {}},
    };
    return cases;
}

class StartLoaderTest : public StartTest {
protected:
    // The automatic login of a stored account, accepted: the loader is at step 1.
    void logIn() {
        storeCredentials("farmer01", kSecretDigest);
        reachStartPanel();
        stepStart = sentCount();
        reply(lastRequestTo("User/login"), acceptedLogin());
    }

    // A quick registration, accepted: the loader is at step 1 for a new player.
    void registerQuickly() {
        reachStartPanel();
        start->ContinueRegister();
        reply(lastRequestTo("user/requestRegisterToken"), success(R"({"token":"a1b2c3"})"));
        stepStart = sentCount();
        reply(lastRequestTo("user/flashregister"), quickRegistration());
    }

    // Answers the first request of the running step with a success; the next step starts.
    void finishStep() {
        size_t named = stepStart;
        stepStart = sentCount();
        reply(named, successWithoutData());
    }

    // Runs the loader from step 1 to the start of `step`.
    void runUpTo(int step) {
        for (const StepCase& c : steps()) {
            if (c.step >= step) return;
            finishStep();
            stepStart += c.afterReply.size();
        }
    }

    size_t stepStart = 0;
};

float percentOf(int step) { return static_cast<float>(step) / 13.0f * 100.0f; }

// The frames of step 12, the UI preload.
const int kUiPreloadFrames = static_cast<int>(UIManage::preloadedKinds().size() + UIManage::kPreloadTreesPerFrame - 1) /
                             UIManage::kPreloadTreesPerFrame;

}  // namespace

TEST_F(StartLoaderTest, EachStepSendsItsRequestsAndTheBarReadsItsShareOfThirteen) {
    logIn();
    for (const StepCase& c : steps()) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_EQ(start->getLoadStep(), c.step);
        EXPECT_FLOAT_EQ(progress(), percentOf(c.step));
        EXPECT_EQ(pathsSince(stepStart), c.sent);
        EXPECT_TRUE(shown("Panel_LoadLayer"));
        finishStep();
        Strings next = pathsSince(stepStart);
        ASSERT_GE(next.size(), c.afterReply.size());
        EXPECT_EQ(Strings(next.begin(), next.begin() + static_cast<long>(c.afterReply.size())), c.afterReply);
        stepStart += c.afterReply.size();
    }
}

TEST_F(StartLoaderTest, TheBarJumpsFromFourThroughFiveToSixWithoutWaiting) {
    logIn();
    runUpTo(4);
    ASSERT_EQ(start->getLoadStep(), 4);
    EXPECT_FLOAT_EQ(progress(), percentOf(4));

    reply(lastRequestTo("Ame/get_item_list"), successWithoutData());
    EXPECT_EQ(start->getLoadStep(), 6);
    EXPECT_FLOAT_EQ(progress(), percentOf(6));
    EXPECT_EQ(pathOf(sentCount() - 2), "Research/get_research_list");
    EXPECT_EQ(pathOf(sentCount() - 1), "Research/get_user_research_info_s");
}

TEST_F(StartLoaderTest, AfterTheSignInRewardsBothPreloadsRunAndAPlayerWhoLoggedInGoesToTheFarm) {
    logIn();
    runUpTo(10);
    ASSERT_EQ(start->getLoadStep(), 10);
    engine::Ptr<engine::Node> shownTree(start->getLoginTree());
    engine::Ptr<StartLayer> held(start);  // it leaves the stage with the last step
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Widget::seekByName(shownTree, "ProgressBar_load"));
    ASSERT_NE(bar, nullptr);

    reply(lastRequestTo("user/get_sign_in_reward_list"), successWithoutData());
    EXPECT_EQ(start->getLoadStep(), 12) << "the audio preload advances the loader itself";
    EXPECT_FLOAT_EQ(bar->getPercent(), percentOf(12));
    frames(1);
    EXPECT_GT(bar->getPercent(), percentOf(12)) << "the bar moves while the UI preload runs";
    EXPECT_LT(bar->getPercent(), percentOf(13));
    frames(kUiPreloadFrames - 1);

    EXPECT_EQ(held->getLoadStep(), 13) << "the UI preload advances the loader itself";
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
    EXPECT_NE(UIManage::getInstance()->createMenuLayer(MenuLogin), shownTree)
        << "the UI preload built the kept trees anew";
    EXPECT_NE(engine::nodeCast<GameScene>(runningScene()), nullptr);
    EXPECT_EQ(Global::getInstance()->startLayer, nullptr);
    EXPECT_EQ(shownTree->getParent(), nullptr);
}

TEST_F(StartLoaderTest, ANewPlayerReadsTheStoryOverTheStartScreenBeforeTheFarm) {
    registerQuickly();
    ASSERT_EQ(start->getLoadStep(), 1);
    runUpTo(11);
    // Starting the tasks covers the screen with the wait overlay until its reply.
    reply(lastRequestTo("task/auto_start_task_s"), successWithoutData());
    frames(kUiPreloadFrames);

    ASSERT_NE(engine::nodeCast<StartScene>(runningScene()), nullptr) << "the story comes first";
    StoryLayer* story = nullptr;
    for (engine::Node* child : runningScene()->sortedChildren())
        if (auto* found = engine::nodeCast<StoryLayer>(child)) story = found;
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getLocalZOrder(), kPanelZOrder);
    EXPECT_EQ(start->getLoadStep(), 13);
    EXPECT_TRUE(shown("Panel_LoadLayer"));

    engine::Node* sure = engine::ui::Widget::seekByName(story->getTree(), "Button_sure");
    ASSERT_NE(sure, nullptr);
    tap(*sure);
    frames(1);
    EXPECT_NE(engine::nodeCast<GameScene>(runningScene()), nullptr);
}

TEST_F(StartLoaderTest, AFailedOrRefusedStepLeavesTheLoadPanelAtItsStep) {
    enum class Failure { Transfer, Refusal };
    for (const StepCase& c : steps()) {
        for (Failure failure : {Failure::Transfer, Failure::Refusal}) {
            SCOPED_TRACE("step " + std::to_string(c.step) + (failure == Failure::Transfer ? ", transfer" : ", refusal"));
            engine::Director::getInstance()->reset();
            discardSession();
            logIn();
            runUpTo(c.step);
            ASSERT_EQ(start->getLoadStep(), c.step);

            size_t named = stepStart;
            if (failure == Failure::Transfer) failTransfer(named);
            else reply(named, refusal(5, "資料讀取失敗"));
            frames(60);

            EXPECT_EQ(start->getLoadStep(), c.step);
            EXPECT_FLOAT_EQ(progress(), percentOf(c.step));
            EXPECT_TRUE(shown("Panel_LoadLayer"));
            EXPECT_EQ(alertTexts(), Strings{failure == Failure::Transfer ? "網絡錯誤" : "資料讀取失敗"});
            EXPECT_NE(engine::nodeCast<StartScene>(runningScene()), nullptr);
            for (const std::string& path : pathsSince(named + c.sent.size()))
                EXPECT_EQ(path, "User/view_s") << "nothing but the refusal's refresh; no retry";
        }
    }
}

TEST_F(StartLoaderTest, AStepAboveThirteenDoesNothing) {
    registerQuickly();
    runUpTo(11);
    frames(kUiPreloadFrames);
    size_t sent = sentCount();
    start->loadData();
    frames(1);
    EXPECT_EQ(start->getLoadStep(), 14);
    EXPECT_FLOAT_EQ(progress(), 100);
    EXPECT_EQ(sentCount(), sent);
    EXPECT_NE(engine::nodeCast<StartScene>(runningScene()), nullptr);
}
