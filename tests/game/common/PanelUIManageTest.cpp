// The UI registry: kept and fresh trees, kinds without a tree, missing files, a kept tree that is on
// stage already, the preload's order and its hand-over to the loader, and discarding the registry.
#include <gtest/gtest.h>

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
        start += prefix.size();
        paths.push_back(line.substr(start, line.find('"', start) - start));
    }
    return paths;
}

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
    EXPECT_NE(registry().createMenuLayer(MenuFactoryItem), row);
}

TEST_F(UIManageTest, KindsWithoutALayoutYieldNothing) {
    for (int value : {35, 0, 43, -1, 1000}) {
        EXPECT_EQ(registry().createMenuLayer(static_cast<MenuTypeEnum>(value)), nullptr) << "kind " << value;
        EXPECT_EQ(UIManage::layoutPathOf(static_cast<MenuTypeEnum>(value)), nullptr) << "kind " << value;
    }
}

TEST_F(UIManageTest, AMissingLayoutYieldsNothingAndIsTriedAgainNextTime) {
    hideAppAssets();
    EXPECT_EQ(registry().createMenuLayer(MenuShop), nullptr);
    EXPECT_TRUE(log.contains(kShopLayout));

    writeDataFile(kShopLayout, probeLayout());
    engine::Ptr<engine::Node> shop = registry().createMenuLayer(MenuShop);
    ASSERT_NE(shop, nullptr) << "a failed load left no entry behind";
    EXPECT_EQ(registry().createMenuLayer(MenuShop), shop);
}

TEST_F(UIManageTest, AKeptTreeOnStageIsNotTakenFromThePanelThatShowsIt) {
    writeDataFile(kShopLayout, probeLayout());
    engine::Ptr<engine::Node> kept = registry().createMenuLayer(MenuShop);
    scene->addChild(kept);

    engine::Ptr<engine::Node> other = registry().createMenuLayer(MenuShop);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, kept);
    EXPECT_EQ(kept->getParent(), scene.get());

    kept->removeFromParent();
    EXPECT_EQ(registry().createMenuLayer(MenuShop), kept) << "the registry still keeps the first tree";
}

TEST_F(UIManageTest, ACreatorReplacesTheKeptTree) {
    writeDataFile(kShopLayout, probeLayout());
    engine::Ptr<engine::Node> before = registry().createMenuLayer(MenuShop);
    engine::Ptr<engine::Node> made = registry().createShopLayer();
    EXPECT_NE(made, before);
    EXPECT_EQ(registry().createMenuLayer(MenuShop), made);
}

TEST_F(UIManageTest, DiscardingTheRegistryForgetsItsTreesButNotTheOnesOnStage) {
    writeDataFile(kShopLayout, probeLayout());
    engine::Node* shown = nullptr;
    {
        engine::Ptr<engine::Node> kept = registry().createMenuLayer(MenuShop);
        scene->addChild(kept);
        shown = kept.get();
    }
    engine::Ptr<engine::Node> held = registry().createMenuLayer(MenuShop);  // a fresh one: the kept is on stage
    UIManage::clearData();
    frames(1);
    EXPECT_EQ(shown->getParent(), scene.get()) << "a kept tree on stage lives on through its parent";

    scene->removeAllChildren();
    engine::Ptr<engine::Node> after = registry().createMenuLayer(MenuShop);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, held);
    EXPECT_EQ(registry().createMenuLayer(MenuShop), after) << "the new registry keeps its own tree";
}

TEST_F(UIManageTest, PreloadLoadsThePlayTreesInOrderThenAdvancesTheLoaderOnce) {
    hideAppAssets();
    CountingStartScreen start;
    Global::getInstance()->startLayer = &start;

    registry().preLoad();

    const std::vector<std::string> expected = {
        "studio/UI/GameLayer/GameLayer.json",
        "studio/UI/GameShop/GameShop.json",
        "studio/UI/GameTask/GameTask.json",
        "studio/UI/GameWareHouse/GameWareHouse.json",
        "studio/UI/GameEmail/GameEmail.json",
        "studio/UI/GamePlant/GamePlant.json",
        "studio/UI/GameWeather/GameWeather.json",
        "studio/UI/GameFriend/GameFriend.json",
        "studio/UI/ManureLayer/ManureLayer.json",
        "studio/UI/ManureShopLayer/ManureShopLayer.json",
        "studio/UI/GameLogin/GameLogin.json",
        "studio/UI/GameFactory/GameFactory.json",
        "studio/UI/GameFactoryList/GameFactoryList.json",
        "studio/UI/GameAlert/GameAlert.json",
        "studio/UI/GameBuyCoinAndWater/GameBuyCoinAndWater.json",
        "studio/UI/GameBuyDiamond/GameBuyDiamond.json",
        "studio/UI/GameUserInfo/GameUserInfo.json",
        "studio/UI/BusinessInfoLayer/BusinessInfoLayer.json",
        "studio/UI/CropLayer/CropLayer.json",
        "studio/UI/ResearchLayer/ResearchLayer.json",
        "studio/UI/WeatherDetailLayer/WeatherDetailLayer.json",
        "studio/UI/SoilLockLayer/SoilLockLayer.json",
        "studio/UI/GreenHouseLayer/GreenHouseLayer.json",
        "studio/UI/GameDailLayer/GameDailLayer.json",
        "studio/UI/UserHeadChange/UserHeadChange.json",
        "studio/UI/SignInLayer/SignInLayer.json",
        "studio/UI/GameMap/GameMap.json",
        "studio/UI/DeleteBugLayer/DeleteBugLayer.json",
        "studio/UI/AmeLayer/AmeLayer.json",
        "studio/UI/AmeItemLayer/AmeItemLayer.json",
        "studio/UI/GameEmailLayer/GameEmailLayer.json",
        "studio/UI/AmeLayer/AmeLayer.json",
        "studio/UI/SnackkingItem/SnackkingItem.json",
        "studio/UI/PromotionCodeLayer/PromotionCodeLayer.json",
        "studio/UI/Tutorial/Tutorial.json",
        "studio/UI/GameNotice/GameNotice.json",
        "studio/UI/GameNotice/GameNotice.json",
    };
    EXPECT_EQ(failedLayoutLoads(log.lines()), expected);
    EXPECT_FALSE(log.contains("FarmScene.json")) << "the farm scene is not preloaded";
    EXPECT_EQ(start.loadSteps, 1);

    Global::getInstance()->startLayer = nullptr;
    registry().preLoad();
    EXPECT_EQ(start.loadSteps, 1) << "without a start screen the preload advances nothing";
}
