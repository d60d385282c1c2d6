// One frame of the farm field on the offscreen (software) renderer: the farm map from the app's data
// with its turning windmill, fifteen plots each with a crop growing (some with pests), ticked by the
// director and drawn, under clear sky and under each of the five weathers. Reports milliseconds a
// frame and the share of the 60 fps budget.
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
#include "game/ui/weather/WeatherCycle.h"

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

// The armature of the weather tagged `tag` on the field or its map, or null.
Node* weatherOn(GameLayer& field, int tag) {
    if (Node* weather = field.getChildByTag(tag)) return weather;
    return field.getFarmMap() ? field.getFarmMap()->getChildByTag(tag) : nullptr;
}

// Steps the field's weather until the one tagged `tag` shows, and lets it fade in; 0 is clear sky.
void bringWeather(GameLayer& field, int tag) {
    if (!tag) return;
    constexpr int kStepsPerRound = 30;
    for (int step = 0; step < kStepsPerRound; ++step) {
        Node* weather = weatherOn(field, tag);
        if (weather && weather->isVisible()) break;
        field.weatherChange(0);
    }
    constexpr int kFadeFrames = static_cast<int>((WeatherCycle::kFadeSeconds + 1) * 60);
    for (int frame = 0; frame < kFadeFrames; ++frame) Director::getInstance()->tick(1.0f / 60);
}

// state.range(0): the tag of the weather showing (0 for clear sky).
void BM_FarmFrame(benchmark::State& state) {
    FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    DeviceClock::useVirtual(kNow);
    fillStore();
    Director* director = Director::getInstance();
    director->reset();
    Ptr<Scene> scene = Scene::create();
    director->runWithScene(scene);
    Ptr<GameLayer> field = GameLayer::create();
    scene->addChild(field);
    bringWeather(*field, static_cast<int>(state.range(0)));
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

BENCHMARK(BM_FarmFrame)->Arg(0)->Arg(102)->Arg(103)->Arg(104)->Arg(105)->Arg(107)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
