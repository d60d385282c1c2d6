// One frame of the farm field on the offscreen (software) renderer: the farm map from the app's data
// with its turning windmill, fifteen plots each with a crop growing (some with pests), ticked by the
// director and drawn. Reports milliseconds a frame and the share of the 60 fps budget.
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameBudget.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/data/CropDynamicData.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/LandDynamicData.h"
#include "game/data/UserData.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/farm/GameLayer.h"

using namespace engine;

namespace {

constexpr int kNow = 1700000000;
constexpr int kSeedKinds = 12;

// A player whose fifteen plots all carry a crop, at every stage of growing and of every kind.
void fillStore() {
    GameDataManage::clearData();
    GameDataManage& store = *GameDataManage::getInstance();
    store.setUserDynamicData(std::make_shared<UserData>());
    for (int id = 1; id <= GameLayer::kLandCount; ++id) {
        auto plot = std::make_shared<LandDynamicData>();
        plot->id = id, plot->state = LandPlanted;
        store.setLandDynamicData(plot);
        auto crop = std::make_shared<CropDynamicData>();
        crop->id = 100 + id, crop->landId = id, crop->seedId = 1 + (id - 1) % kSeedKinds;
        crop->plantEpoch = kNow - 60 * id;
        crop->matureEpoch = kNow + 3600;
        crop->pestState = id % 5 == 0 ? 2 : 0;
        store.setCropDynamicData(crop);
    }
}

void BM_FarmFrame(benchmark::State& state) {
    FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    DeviceClock::useVirtual(kNow);
    fillStore();
    Director* director = Director::getInstance();
    director->reset();
    Ptr<Scene> scene = Scene::create();
    director->runWithScene(scene);
    scene->addChild(GameLayer::create());
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    timeFrames(state, *renderer, [] { DeviceClock::advance(1.0 / 60); });

    director->reset();
    renderer.reset();
    UIManage::clearData();
    GameDataManage::clearData();
    Global::getInstance()->initData();
    TextureCache::getInstance()->removeAllTextures();
    DeviceClock::useReal();
}

}  // namespace

BENCHMARK(BM_FarmFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
