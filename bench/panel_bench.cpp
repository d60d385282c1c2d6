// Opening a trading panel whose layout the UI registry already keeps, on the offscreen renderer: the
// warehouse holding 200 items and the shop with the shipped catalog (12 seeds, 5 consumables). Open
// is what the tap costs (the panel made, its tree taken from the registry, every card built);
// OpenAndDraw adds the first frame that shows it, where each card's labels are drawn for the first
// time. Reports milliseconds and the share of the 60 fps frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/data/GameDataManage.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/shop/ShopLayer.h"
#include "game/ui/warehouse/WarehouseLayer.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kWarehouseItems = 200;
constexpr int kShopSeeds = 12;
constexpr int kShopConsumables = 5;

void fileCatalogAndStock() {
    GameDataManage::clearData();
    GameDataManage* store = GameDataManage::getInstance();
    auto player = std::make_shared<UserData>();
    player->id = 1;
    player->coin = 100000;
    store->setUserDynamicData(player);
    for (int id = 1; id <= kWarehouseItems; ++id) {
        auto harvest = std::make_shared<OutComeStaticData>();
        harvest->id = id;
        harvest->name = "收成" + std::to_string(id) + "號作物";
        harvest->unitPrice = 10 + id;
        store->setOutComeStaticData(harvest);
        auto held = std::make_shared<WareHouseOutComeDynamicData>();
        held->itemId = id;
        held->quantity = id;
        store->setWareHouseOutComeDynamicData(held);
    }
    for (int id = 1; id <= kShopSeeds; ++id) {
        auto seed = std::make_shared<SeedStaticData>();
        seed->id = id;
        seed->name = "種子" + std::to_string(id);
        seed->price = 5 * id;
        seed->isSellable = 1;
        store->setSeedStaticData(seed);
    }
    for (int id = 1; id <= kShopConsumables; ++id) {
        auto consumable = std::make_shared<ConsumeStaticData>();
        consumable->id = id;
        consumable->name = "道具" + std::to_string(id);
        consumable->price = 10 * id;
        consumable->priceType = id == kShopConsumables ? 9 : 8;
        consumable->isSellable = 1;
        store->setConsumeStaticData(consumable);
    }
}

using PanelFactory = std::function<engine::Ptr<PanelLayer>()>;

// Opens and closes the panel `state`'s times, timing the opening and, with `draw`, its first frame.
void openPanel(benchmark::State& state, const PanelFactory& make, bool draw) {
    engine::FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    fileCatalogAndStock();
    engine::Ptr<engine::Scene> scene = engine::Scene::create();
    director->runWithScene(scene);
    std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::createOffscreen();
    director->drawScene(*renderer);

    // The first opening reads the layout and the pictures; the ones timed find them kept.
    auto openOnce = [&] {
        engine::Ptr<PanelLayer> panel = make();
        scene->addChild(panel, kPanelZOrder);
        if (draw) director->drawScene(*renderer);
        return panel;
    };
    openOnce()->removeFromParent();
    director->tick(1.0f / 60);

    double totalMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine::Ptr<PanelLayer> panel = openOnce();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        panel->removeFromParent();
        director->tick(1.0f / 60);
    }
    const double msPerOpening = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_opening"] = msPerOpening;
    state.counters["share_of_60fps_budget"] = msPerOpening / kBudgetMs;

    director->reset();
    renderer.reset();
    UIManage::clearData();
    GameDataManage::clearData();
    engine::TextureCache::getInstance()->removeAllTextures();
}

engine::Ptr<PanelLayer> makeWarehouse() { return WarehouseLayer::create(); }
engine::Ptr<PanelLayer> makeShop() { return ShopLayer::create(); }

void BM_WarehouseOpen(benchmark::State& state) { openPanel(state, makeWarehouse, false); }
void BM_WarehouseOpenAndDraw(benchmark::State& state) { openPanel(state, makeWarehouse, true); }
void BM_ShopOpen(benchmark::State& state) { openPanel(state, makeShop, false); }
void BM_ShopOpenAndDraw(benchmark::State& state) { openPanel(state, makeShop, true); }

}  // namespace

BENCHMARK(BM_WarehouseOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WarehouseOpenAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopOpenAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
