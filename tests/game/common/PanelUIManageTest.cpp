// The UI registry: kept and fresh trees, kinds without a tree, missing files, a kept tree that is on
// stage already, what the preload builds over its frames and its hand-over to the loader, and
// discarding the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fixtures/PanelTestDoubles.h"
#include "fixtures/ShellFixture.h"
#include "game/data/Global.h"
#include "game/ui/common/UIManage.h"

namespace {

constexpr const char* kShopLayout = "studio/UI/GameShop/GameShop.json";
constexpr const char* kFactoryRowLayout = "studio/UI/GameFactoryList/GameFactoryList.json";

// The layout paths named in the log's load failures, in order.
std::vector<std::string> failedLayoutLoads(const std::vector<std::string>& lines) {
    std::vector<std::string> paths;
    const std::string prefix = "layout \"";
    for (const std::string& line : lines) {
        size_t start = line.find(prefix);
        if (start == std::string::npos) continue;
        // Steps over the prefix and its opening quote, so the search below finds the closing one.
        start += prefix.size();
        // Without a closing quote the length becomes huge, and substr then stops at the end of the
        // line.
        paths.push_back(line.substr(start, line.find('"', start) - start));
    }
    return paths;
}

// Asks for the instance at every call, because clearData() discards it and a stored reference
// would then outlive its object.
UIManage& registry() { return *UIManage::getInstance(); }

class UIManageTest : public ShellTest {};

}  // namespace

TEST_F(UIManageTest, AKeptKindHandsOutTheSameTreeAndOtherKindsAFreshOne) {
    writeDataFile(kShopLayout, probeLayout());
    writeDataFile(kFactoryRowLayout, probeLayout());

    engine::Ptr<engine::Node> shop = registry().createMenuLayer(MenuShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(registry().createMenuLayer(MenuShop), shop);

    engine::Ptr<engine::Node> row = registry().createMenuLayer(MenuFactoryItem);
    ASSERT_NE(row, nullptr);
    // The first row is still held, so the second cannot get the same address by reuse and the
    // comparison is meaningful.
    EXPECT_NE(registry().createMenuLayer(MenuFactoryItem), row);
}

TEST_F(UIManageTest, KindsWithoutALayoutYieldNothing) {
    // 35 lies inside the range of kinds but has no layout. The others lie at or beyond its ends,
    // which are 1 and 42, and must not be used as an index.
    for (int value : {35, 0, 43, -1, 1000}) {
        EXPECT_EQ(registry().createMenuLayer(static_cast<MenuTypeEnum>(value)), nullptr) << "kind " << value;
        EXPECT_EQ(UIManage::layoutPathOf(static_cast<MenuTypeEnum>(value)), nullptr) << "kind " << value;
    }
}

TEST_F(UIManageTest, AMissingLayoutYieldsNothingAndIsTriedAgainNextTime) {
    hideAppAssets();
    EXPECT_EQ(registry().createMenuLayer(MenuShop), nullptr);
    EXPECT_TRUE(log.contains(kShopLayout));

    // The file appears while the registry stays the same, so success here depends on the earlier
    // failure not being remembered.
    writeDataFile(kShopLayout, probeLayout());
    engine::Ptr<engine::Node> shop = registry().createMenuLayer(MenuShop);
    ASSERT_NE(shop, nullptr) << "a failed load left no entry behind";
    EXPECT_EQ(registry().createMenuLayer(MenuShop), shop);
}

TEST_F(UIManageTest, AKeptTreeOnStageIsNotTakenFromThePanelThatShowsIt) {
    writeDataFile(kShopLayout, probeLayout());
    engine::Ptr<engine::Node> kept = registry().createMenuLayer(MenuShop);
    scene->addChild(kept);

    // The kept tree has a parent now. Handing it out again would mean two owners on stage for one
    // node, so the caller gets a fresh tree.
    engine::Ptr<engine::Node> other = registry().createMenuLayer(MenuShop);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, kept);
    EXPECT_EQ(kept->getParent(), scene.get());

    kept->removeFromParent();
    // Being off stage makes the kept tree available again. The fresh one served its caller only
    // and did not take its place.
    EXPECT_EQ(registry().createMenuLayer(MenuShop), kept) << "the registry still keeps the first tree";
}

TEST_F(UIManageTest, ACreatorReplacesTheKeptTree) {
    writeDataFile(kShopLayout, probeLayout());
    engine::Ptr<engine::Node> before = registry().createMenuLayer(MenuShop);
    // loadMenuLayer builds a new tree even when one is kept and stores it, whereas createMenuLayer
    // prefers the kept one.
    engine::Ptr<engine::Node> made = registry().loadMenuLayer(MenuShop);
    EXPECT_NE(made, before);
    EXPECT_EQ(registry().createMenuLayer(MenuShop), made);
}

TEST_F(UIManageTest, DiscardingTheRegistryForgetsItsTreesButNotTheOnesOnStage) {
    writeDataFile(kShopLayout, probeLayout());
    engine::Node* shown = nullptr;
    {
        // The pointer ends with this scope, leaving the registry and the scene as the tree's
        // owners. Discarding the registry then puts the scene's ownership to the test.
        engine::Ptr<engine::Node> kept = registry().createMenuLayer(MenuShop);
        scene->addChild(kept);
        shown = kept.get();
    }
    engine::Ptr<engine::Node> held = registry().createMenuLayer(MenuShop);  // a fresh one: the kept is on stage
    UIManage::clearData();
    frames(1);
    EXPECT_EQ(shown->getParent(), scene.get()) << "a kept tree on stage lives on through its parent";

    // Takes the old tree off stage, so the next request does not meet it there.
    scene->removeAllChildren();
    engine::Ptr<engine::Node> after = registry().createMenuLayer(MenuShop);
    ASSERT_NE(after, nullptr);
    // Still held by the test, so its address cannot be reused for the new tree.
    EXPECT_NE(after, held);
    EXPECT_EQ(registry().createMenuLayer(MenuShop), after) << "the new registry keeps its own tree";
}

TEST_F(UIManageTest, ThePreloadBuildsEveryKindButFourOnceOverSeveralFramesThenAdvancesTheLoaderOnce) {
    // With no layout files every build fails and logs its path, which turns the log into a record
    // of what was built and in which order.
    hideAppAssets();
    CountingStartScreen start;
    Global::getInstance()->startLayer = &start;

    const std::vector<MenuTypeEnum> preloaded = UIManage::preloadedKinds();
    // Large or rarely needed or not, these four kinds must stay out of the preload and are read
    // when opened.
    const std::set<MenuTypeEnum> readWhenOpened = {MenuFarmScene, MenuHandbook, MenuFactoryOutComeItem, MenuTerm};
    std::vector<std::string> expected;
    // Walks all kinds that have a layout, so a newly added kind fails here until it is preloaded
    // or listed above.
    for (int value = 1; value <= 42; ++value) {
        auto kind = static_cast<MenuTypeEnum>(value);
        if (!UIManage::layoutPathOf(kind)) continue;
        size_t times = std::count(preloaded.begin(), preloaded.end(), kind);
        EXPECT_EQ(times, readWhenOpened.count(kind) ? 0u : 1u) << "kind " << value;
    }
    EXPECT_EQ(preloaded.front(), MenuGameLayer) << "the farm's own layer first";
    for (MenuTypeEnum kind : preloaded) expected.push_back(UIManage::layoutPathOf(kind));

    registry().preLoad();
    EXPECT_EQ(start.loadSteps, 0) << "nothing is built in the step's own frame";
    // Division rounded up: ten trees at four a frame would need (10 + 3) / 4 = 3 frames, the last
    // one partly filled.
    const int frameCount = static_cast<int>(preloaded.size() + UIManage::kPreloadTreesPerFrame - 1) /
                           UIManage::kPreloadTreesPerFrame;
    // One frame short of the end, where the loader must still be waiting.
    frames(frameCount - 1);
    EXPECT_EQ(start.loadSteps, 0);
    frames(1);
    EXPECT_EQ(start.loadSteps, 1);
    frames(3);
    EXPECT_EQ(start.loadSteps, 1) << "once";

    // Equal lists mean that each layout was tried once, in the order of preloadedKinds().
    EXPECT_EQ(failedLayoutLoads(log.lines()), expected);
    // Progress is reported on every frame but the last, which advances the loader instead.
    ASSERT_EQ(start.progress.size(), static_cast<size_t>(frameCount - 1));
    for (size_t i = 0; i < start.progress.size(); ++i) {
        EXPECT_GT(start.progress[i], i == 0 ? 0.0f : start.progress[i - 1]) << "the bar moves on every frame";
        EXPECT_LT(start.progress[i], 1.0f);
    }

    // Clears the pointer to the local start screen, then runs a whole preload again to show that
    // it copes with none.
    Global::getInstance()->startLayer = nullptr;
    registry().preLoad();
    frames(frameCount);
    EXPECT_EQ(start.loadSteps, 1) << "without a start screen the preload advances nothing";
}
