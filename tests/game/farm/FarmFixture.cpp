/*
 * Fills the shared store with a player, plots, crops and a product, puts a farm field on the
 * running scene, and drives it with touches and passing time. Tests normally file their data first
 * and then call buildField, which sets `field`. The lookups by tag and the conversions from map to
 * screen go through that pointer, so they need a field that is still on the scene.
 */
#include "farm/FarmFixture.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "game/data/GameDataManage.h"
#include "game/data/OutComeStaticData.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/farm/Crop.h"
#include "game/ui/farm/Land.h"

// The base fixture comes up first, as the player is filed into what it prepares.
void FarmTest::SetUp() {
    NetTest::SetUp();
    filePlayer();
}

void FarmTest::filePlots(int count, int state, int price) {
    for (int id = 1; id <= count; ++id) {
        auto record = std::make_shared<LandDynamicData>();
        record->id = id, record->state = state, record->reclaimPrice = price;
        store().setLandDynamicData(record);
    }
}

std::shared_ptr<LandDynamicData> FarmTest::plot(int id) const { return GameDataManage::getInstance()->getLandDynamicData(id); }

// The plot has to be filed before its crop to be marked as planted. The times count from
// kDeviceNow, not from the current device clock.
std::shared_ptr<CropDynamicData> FarmTest::fileCrop(int id, int landId, int pestState) {
    auto crop = std::make_shared<CropDynamicData>();
    crop->id = id, crop->landId = landId, crop->seedId = 2, crop->pestState = pestState;
    crop->plantEpoch = kDeviceNow;
    crop->matureEpoch = kDeviceNow + kGrowSeconds;
    store().setCropDynamicData(crop);
    if (auto record = plot(landId)) record->state = LandPlanted;
    return crop;
}

// Id 2 matches the seed id that fileCrop gives its crops.
void FarmTest::fileCarrotCatalog() {
    auto product = std::make_shared<OutComeStaticData>();
    product->id = 2, product->name = "番茄", product->description = "紅通通的番茄，酸甜多汁。";
    store().setOutComeStaticData(product);
}

GameLayer& FarmTest::buildField() {
    engine::Ptr<GameLayer> layer = GameLayer::create();
    layer->setGameMenuLayer(&hud);
    scene->addChild(layer);
    // The scene keeps the layer alive from here on; `field` is a plain pointer, valid only until
    // the layer is removed.
    field = layer.get();
    return *field;
}

Land& FarmTest::land(int tag) const {
    for (const auto& plotSprite : field->getLands())
        if (plotSprite->getTag() == tag) return *plotSprite;
    throw std::out_of_range("no plot tagged " + std::to_string(tag));
}

Crop* FarmTest::cropOn(int tag) const {
    for (const auto& child : land(tag).getChildren())
        if (auto* crop = engine::nodeCast<Crop>(child.get())) return crop;
    return nullptr;
}

engine::Vec2 FarmTest::screenPointOf(engine::Vec2 mapPoint) const { return mapPoint + field->getFarmMap()->getPosition(); }

// A Land sits at the same spot inside every field, so its place on the map comes from the node two
// levels up.
engine::Vec2 FarmTest::plotCentre(int tag) const { return screenPointOf(land(tag).getParent()->getParent()->getPosition()); }

// Time moves in steps of one second because a single jump of 300 or more would set off the field's
// clock check.
void FarmTest::passSeconds(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        engine::DeviceClock::advance(1);
        frames(60);
    }
}

void FarmTest::touch(engine::Vec2 from, engine::Vec2 to) const {
    engine::Director::getInstance()->touchBegan(from);
    if (!(from == to)) engine::Director::getInstance()->touchMoved(to);
    engine::Director::getInstance()->touchEnded(to);
}

void FarmTest::expectOpened(MenuTypeEnum kind, bool allowed) {
    std::vector<engine::Node*> added = runningScene()->sortedChildren();
    // Relies on the field being the scene's bottom child.
    added.erase(added.begin());  // the farm field
    ASSERT_EQ(added.size(), 1u) << "one panel or one alert";
    auto* alert = dynamic_cast<GameAlert*>(added[0]);
    if (allowed && FeaturePanels::isBuilt(kind))
        EXPECT_EQ(alert, nullptr) << "kind " << kind << " opens its panel";
    else
        EXPECT_EQ(alert ? alert->shownText() : "", FeaturePanels::kComingSoon) << "kind " << kind;
    added[0]->removeFromParent();
}
