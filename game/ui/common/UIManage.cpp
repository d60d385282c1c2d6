// The table of kinds below is the one place that ties a kind to its file, says whether its tree is
// kept and whether the preload builds it; its rows are in the preload's order. The farm scene is a
// scene file, every other kind a layout file.
#include "game/ui/common/UIManage.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/studio/SceneReader.h"
#include "engine/ui/LayoutReader.h"
#include "game/data/Global.h"
#include "game/data/StartScreenPort.h"

namespace {

// One row per panel kind. Rows are looked up by kind, never by path, so two kinds may name the
// same file: MenuAme and MenuSnackking both read AmeLayer.json, yet only the first has its tree
// kept.
struct MenuEntry {
    MenuTypeEnum kind;
    const char* path;
    // When true, loadMenuLayer stores the tree it builds in menus, where createMenuLayer finds it
    // for the next opening.
    bool kept;
    // Independent of kept: the preload runs loadMenuLayer on the row either way, but only a kept
    // row leaves its tree in the registry.
    bool preloaded;
};

// Only a starting size for the hash map, which grows by itself when more kinds are kept.
constexpr size_t kInitialBuckets = 10;
// Names the scheduled preload. schedule and unschedule must be given the same key, or the callback
// would go on running after the last tree.
constexpr const char* kPreloadKey = "UIManage::preLoad";

// Constant-initialised, so panels may ask for their layout paths during static initialisation.
// The farm scene, the handbook, the production row and the terms are opened seldom enough to be read
// when they open, and come last, unpreloaded.
constexpr MenuEntry kMenus[] = {
    {MenuGameLayer, "studio/UI/GameLayer/GameLayer.json", true, true},
    {MenuShop, "studio/UI/GameShop/GameShop.json", true, true},
    {MenuTask, "studio/UI/GameTask/GameTask.json", true, true},
    {MenuWarehouse, "studio/UI/GameWareHouse/GameWareHouse.json", true, true},
    {MenuEmail, "studio/UI/GameEmail/GameEmail.json", true, true},
    {MenuPlant, "studio/UI/GamePlant/GamePlant.json", true, true},
    {MenuWeather, "studio/UI/GameWeather/GameWeather.json", true, true},
    {MenuFriend, "studio/UI/GameFriend/GameFriend.json", true, true},
    {MenuManure, "studio/UI/ManureLayer/ManureLayer.json", true, true},
    {MenuManureShop, "studio/UI/ManureShopLayer/ManureShopLayer.json", true, true},
    {MenuLogin, "studio/UI/GameLogin/GameLogin.json", true, true},
    {MenuFactory, "studio/UI/GameFactory/GameFactory.json", true, true},
    {MenuFactoryItem, "studio/UI/GameFactoryList/GameFactoryList.json", false, true},
    {MenuAlert, "studio/UI/GameAlert/GameAlert.json", true, true},
    {MenuRecharge, "studio/UI/GameBuyCoinAndWater/GameBuyCoinAndWater.json", true, true},
    {MenuDiamond, "studio/UI/GameBuyDiamond/GameBuyDiamond.json", true, true},
    {MenuUserInfo, "studio/UI/GameUserInfo/GameUserInfo.json", true, true},
    {MenuBusinessInfo, "studio/UI/BusinessInfoLayer/BusinessInfoLayer.json", true, true},
    {MenuCrop, "studio/UI/CropLayer/CropLayer.json", true, true},
    {MenuResearch, "studio/UI/ResearchLayer/ResearchLayer.json", true, true},
    {MenuWeatherDetail, "studio/UI/WeatherDetailLayer/WeatherDetailLayer.json", true, true},
    {MenuSoilLock, "studio/UI/SoilLockLayer/SoilLockLayer.json", true, true},
    {MenuGreenHouse, "studio/UI/GreenHouseLayer/GreenHouseLayer.json", true, true},
    {MenuDial, "studio/UI/GameDailLayer/GameDailLayer.json", true, true},
    {MenuUserHeadChange, "studio/UI/UserHeadChange/UserHeadChange.json", true, true},
    {MenuSignIn, "studio/UI/SignInLayer/SignInLayer.json", true, true},
    {MenuMap, "studio/UI/GameMap/GameMap.json", true, true},
    {MenuDeleteBug, "studio/UI/DeleteBugLayer/DeleteBugLayer.json", true, true},
    {MenuAme, "studio/UI/AmeLayer/AmeLayer.json", true, true},
    {MenuAmeItem, "studio/UI/AmeItemLayer/AmeItemLayer.json", false, true},
    {MenuGameEmail, "studio/UI/GameEmailLayer/GameEmailLayer.json", false, true},
    {MenuSnackking, "studio/UI/AmeLayer/AmeLayer.json", false, true},
    {MenuSnackkingItem, "studio/UI/SnackkingItem/SnackkingItem.json", false, true},
    {MenuPromotionCode, "studio/UI/PromotionCodeLayer/PromotionCodeLayer.json", false, true},
    {MenuTutorial, "studio/UI/Tutorial/Tutorial.json", false, true},
    {MenuGameNotice, "studio/UI/GameNotice/GameNotice.json", false, true},
    {MenuPartnerShop, "studio/UI/GameNotice/GameNotice.json", false, true},
    {MenuFarmScene, "studio/Scene/publish/FarmScene.json", true, false},
    {MenuHandbook, "studio/UI/GameHandBook/GameHandBook.json", true, false},
    {MenuFactoryOutComeItem, "studio/UI/FactoryOutComeItem/FactoryOutComeItem.json", false, false},
    {MenuTerm, "studio/UI/GameNotice/GameNotice.json", false, false},
};

// Linear search in which the first row of a kind wins, so a kind needs one row only. The pointer
// leads into the static table and stays valid for the whole run; null means that the kind has no
// file.
const MenuEntry* entryOf(MenuTypeEnum kind) {
    for (const MenuEntry& entry : kMenus)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

// Builds a new tree on every call and neither reads nor changes menus, so it suits callers that
// must leave the kept tree alone.
engine::Ptr<engine::Node> loadTree(const MenuEntry& entry) {
    if (entry.kind == MenuFarmScene) return engine::studio::SceneReader::load(entry.path);
    return engine::ui::LayoutReader::load(entry.path);
}

}  // namespace

UIManage* UIManage::getInstance() { return engine::Singleton<UIManage>::instance(); }

// Destroying the registry also drops its references to the kept trees and the preload's position.
// A preload still scheduled notices this through exists() and ends itself.
void UIManage::clearData() { engine::Singleton<UIManage>::discard(); }

UIManage::UIManage() : menus(kInitialBuckets) { initData(); }

UIManage::~UIManage() { realseData(); }

// Empties the kept trees only. The preload's position is left as it is, since preLoad resets that
// itself.
void UIManage::initData() { menus.clear(); }

void UIManage::realseData() { menus.clear(); }

// Needs no registry instance, only the constant table, so it can be called before any UIManage
// exists. The returned text is a literal that nobody has to free.
const char* UIManage::layoutPathOf(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    return entry ? entry->path : nullptr;
}

bool UIManage::isKept(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    return entry && entry->kept;
}

// The order is that of the table's rows. preloaded_ is an index into this list, which stays
// meaningful from frame to frame because the table never changes.
std::vector<MenuTypeEnum> UIManage::preloadedKinds() {
    std::vector<MenuTypeEnum> kinds;
    for (const MenuEntry& entry : kMenus)
        if (entry.preloaded) kinds.push_back(entry.kind);
    return kinds;
}

// Chooses between three sources: a first load that also fills the registry, a separate tree when
// the kept one is on stage, and otherwise the kept tree itself. A caller handed the kept tree must
// reset whatever the previous opening changed in it.
engine::Ptr<engine::Node> UIManage::createMenuLayer(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    if (!entry) return nullptr;
    auto kept = menus.find(kind);
    // Covers kinds that are never kept as well as kept kinds not loaded so far; loadMenuLayer
    // decides whether the new tree is stored.
    if (kept == menus.end() || !kept->second) return loadMenuLayer(kind);
    // Several alerts can be up at once; a second one must not take the tree the first one shows.
    if (kept->second->isRunning()) return loadTree(*entry);
    return kept->second;
}

engine::Ptr<engine::Node> UIManage::loadMenuLayer(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    if (!entry) return nullptr;
    engine::Ptr<engine::Node> tree = loadTree(*entry);
    // A failed load is not stored, so a tree kept earlier survives it and a later call tries the
    // file again.
    if (entry->kept && tree) menus[kind] = tree;
    return tree;
}

// [SECTION] preload

void UIManage::preLoad() {
    // Starting from zero makes a repeated preload rebuild every tree, replacing the kept ones.
    preloaded_ = 0;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        // Nothing draws frames without a scene: build everything now.
        while (!preloadSome()) {}
        return;
    }
    // Interval 0 with endless repetition runs the callback each frame until it unschedules itself.
    scene->schedule(
        [scene](float) {
            // exists() has to come first: after clearData, getInstance would make a new registry
            // whose position is 0, and the preload would start all over.
            if (!engine::Singleton<UIManage>::exists() || getInstance()->preloadSome()) scene->unschedule(kPreloadKey);
        },
        0, engine::kRepeatForever, 0, kPreloadKey);
}

// One batch of the preload, followed by a report to the start screen. With 37 preloaded kinds and
// 4 trees a batch, nine calls build 36 trees and the tenth builds the last one and returns true.
bool UIManage::preloadSome() {
    const std::vector<MenuTypeEnum> kinds = preloadedKinds();
    for (int built = 0; built < kPreloadTreesPerFrame && preloaded_ < kinds.size(); ++built)
        loadMenuLayer(kinds[preloaded_++]);
    // May be null when no start screen is up; the trees are then built without any report.
    StartScreenPort* start = Global::getInstance()->startLayer;
    const bool done = preloaded_ == kinds.size();
    if (start) {
        // The last batch calls loadData instead of reporting a full bar. Before that the share is
        // sent, 4 / 37 or about 0.11 after the first batch. An empty list counts as done, so the
        // division never meets a zero size.
        if (done)
            start->loadData();
        else
            start->showStepProgress(static_cast<float>(preloaded_) / static_cast<float>(kinds.size()));
    }
    return done;
}
