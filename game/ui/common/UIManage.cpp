// The table of kinds below is the one place that ties a kind to its creator, its file and whether
// its tree is kept; the farm scene is a scene file, every other kind a layout file.
#include "game/ui/common/UIManage.h"

#include <utility>

#include "engine/studio/SceneReader.h"
#include "engine/ui/LayoutReader.h"
#include "game/data/Global.h"
#include "game/data/StartScreenPort.h"

namespace {

using Creator = engine::Ptr<engine::Node> (UIManage::*)();

struct MenuEntry {
    MenuTypeEnum kind;
    Creator creator;
    const char* path;
    bool kept;
};

constexpr size_t kInitialBuckets = 10;

// Constant-initialised, so panels may ask for their layout paths during static initialisation.
constexpr MenuEntry kMenus[] = {
    {MenuShop, &UIManage::createShopLayer, "studio/UI/GameShop/GameShop.json", true},
    {MenuFarmScene, &UIManage::createGamaScene, "studio/Scene/publish/FarmScene.json", true},
    {MenuGameLayer, &UIManage::createGamaLayer, "studio/UI/GameLayer/GameLayer.json", true},
    {MenuTask, &UIManage::createTaskLayer, "studio/UI/GameTask/GameTask.json", true},
    {MenuWarehouse, &UIManage::createWarehouseLayer, "studio/UI/GameWareHouse/GameWareHouse.json", true},
    {MenuFactory, &UIManage::createGameFactoryLayer, "studio/UI/GameFactory/GameFactory.json", true},
    {MenuFactoryItem, &UIManage::createFactoryItemLayer, "studio/UI/GameFactoryList/GameFactoryList.json", false},
    {MenuFactoryOutComeItem, &UIManage::createFactoryOutComeItemLayer,
     "studio/UI/FactoryOutComeItem/FactoryOutComeItem.json", false},
    {MenuLogin, &UIManage::createGameLogLayer, "studio/UI/GameLogin/GameLogin.json", true},
    {MenuEmail, &UIManage::createEmailLayer, "studio/UI/GameEmail/GameEmail.json", true},
    {MenuPlant, &UIManage::createPlantLayer, "studio/UI/GamePlant/GamePlant.json", true},
    {MenuWeather, &UIManage::createWeatherLayer, "studio/UI/GameWeather/GameWeather.json", true},
    {MenuHandbook, &UIManage::createHandbookLayer, "studio/UI/GameHandBook/GameHandBook.json", true},
    {MenuFriend, &UIManage::createFriendLayer, "studio/UI/GameFriend/GameFriend.json", true},
    {MenuManure, &UIManage::createManureLayer, "studio/UI/ManureLayer/ManureLayer.json", true},
    {MenuManureShop, &UIManage::createManureShopLayer, "studio/UI/ManureShopLayer/ManureShopLayer.json", true},
    {MenuAlert, &UIManage::createGameAlertLayer, "studio/UI/GameAlert/GameAlert.json", true},
    {MenuRecharge, &UIManage::createGameRechargeLayer, "studio/UI/GameBuyCoinAndWater/GameBuyCoinAndWater.json",
     true},
    {MenuDiamond, &UIManage::createDiamondLayer, "studio/UI/GameBuyDiamond/GameBuyDiamond.json", true},
    {MenuUserInfo, &UIManage::createUserInfoLayer, "studio/UI/GameUserInfo/GameUserInfo.json", true},
    {MenuBusinessInfo, &UIManage::createBusinessInfoLayer, "studio/UI/BusinessInfoLayer/BusinessInfoLayer.json",
     true},
    {MenuCrop, &UIManage::createCropLayer, "studio/UI/CropLayer/CropLayer.json", true},
    {MenuResearch, &UIManage::createResearchLayer, "studio/UI/ResearchLayer/ResearchLayer.json", true},
    {MenuWeatherDetail, &UIManage::createWeatherDetailLayer, "studio/UI/WeatherDetailLayer/WeatherDetailLayer.json",
     true},
    {MenuSoilLock, &UIManage::createSoilLockLayer, "studio/UI/SoilLockLayer/SoilLockLayer.json", true},
    {MenuGreenHouse, &UIManage::createGreenHouseLayer, "studio/UI/GreenHouseLayer/GreenHouseLayer.json", true},
    {MenuDial, &UIManage::createGameDialLayer, "studio/UI/GameDailLayer/GameDailLayer.json", true},
    {MenuUserHeadChange, &UIManage::createUserHeadChangeLayer, "studio/UI/UserHeadChange/UserHeadChange.json", true},
    {MenuSignIn, &UIManage::createSignInLayer, "studio/UI/SignInLayer/SignInLayer.json", true},
    {MenuMap, &UIManage::createMapLayer, "studio/UI/GameMap/GameMap.json", true},
    {MenuDeleteBug, &UIManage::createDeleteBugLayer, "studio/UI/DeleteBugLayer/DeleteBugLayer.json", true},
    {MenuAme, &UIManage::createAmeLayer, "studio/UI/AmeLayer/AmeLayer.json", true},
    {MenuAmeItem, &UIManage::createAmeItemLayer, "studio/UI/AmeItemLayer/AmeItemLayer.json", false},
    {MenuGameEmail, &UIManage::createGameEmailLayer, "studio/UI/GameEmailLayer/GameEmailLayer.json", false},
    {MenuSnackking, &UIManage::createSnackkingLayer, "studio/UI/AmeLayer/AmeLayer.json", false},
    {MenuSnackkingItem, &UIManage::createSnackkingItem, "studio/UI/SnackkingItem/SnackkingItem.json", false},
    {MenuPromotionCode, &UIManage::createPromotionCodeLayer, "studio/UI/PromotionCodeLayer/PromotionCodeLayer.json",
     false},
    {MenuTutorial, &UIManage::createTutorialLayer, "studio/UI/Tutorial/Tutorial.json", false},
    {MenuGameNotice, &UIManage::createGameNoticeLayer, "studio/UI/GameNotice/GameNotice.json", false},
    {MenuPartnerShop, &UIManage::createPartnerShopLayer, "studio/UI/GameNotice/GameNotice.json", false},
    {MenuTerm, &UIManage::createTermLayer, "studio/UI/GameNotice/GameNotice.json", false},
};

// The preload's order; the farm scene, handbook, production-row and terms trees are not preloaded.
const Creator kPreloadOrder[] = {
    &UIManage::createGamaLayer,         &UIManage::createShopLayer,          &UIManage::createTaskLayer,
    &UIManage::createWarehouseLayer,    &UIManage::createEmailLayer,         &UIManage::createPlantLayer,
    &UIManage::createWeatherLayer,      &UIManage::createFriendLayer,        &UIManage::createManureLayer,
    &UIManage::createManureShopLayer,   &UIManage::createGameLogLayer,       &UIManage::createGameFactoryLayer,
    &UIManage::createFactoryItemLayer,  &UIManage::createGameAlertLayer,     &UIManage::createGameRechargeLayer,
    &UIManage::createDiamondLayer,      &UIManage::createUserInfoLayer,      &UIManage::createBusinessInfoLayer,
    &UIManage::createCropLayer,         &UIManage::createResearchLayer,      &UIManage::createWeatherDetailLayer,
    &UIManage::createSoilLockLayer,     &UIManage::createGreenHouseLayer,    &UIManage::createGameDialLayer,
    &UIManage::createUserHeadChangeLayer, &UIManage::createSignInLayer,      &UIManage::createMapLayer,
    &UIManage::createDeleteBugLayer,    &UIManage::createAmeLayer,           &UIManage::createAmeItemLayer,
    &UIManage::createGameEmailLayer,    &UIManage::createSnackkingLayer,     &UIManage::createSnackkingItem,
    &UIManage::createPromotionCodeLayer, &UIManage::createTutorialLayer,     &UIManage::createGameNoticeLayer,
    &UIManage::createPartnerShopLayer,
};

const MenuEntry* entryOf(MenuTypeEnum kind) {
    for (const MenuEntry& entry : kMenus)
        if (entry.kind == kind) return &entry;
    return nullptr;
}

engine::Ptr<engine::Node> loadTree(const MenuEntry& entry) {
    if (entry.kind == MenuFarmScene) return engine::studio::SceneReader::load(entry.path);
    return engine::ui::LayoutReader::load(entry.path);
}

UIManage* registry = nullptr;

}  // namespace

UIManage* UIManage::getInstance() {
    if (!registry) registry = new UIManage();
    return registry;
}

void UIManage::clearData() { delete std::exchange(registry, nullptr); }

UIManage::UIManage() : menus(kInitialBuckets) { initData(); }

UIManage::~UIManage() { realseData(); }

void UIManage::initData() { menus.clear(); }

void UIManage::realseData() { menus.clear(); }

const char* UIManage::layoutPathOf(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    return entry ? entry->path : nullptr;
}

bool UIManage::isKept(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    return entry && entry->kept;
}

engine::Ptr<engine::Node> UIManage::createMenuLayer(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    if (!entry) return nullptr;
    auto kept = menus.find(kind);
    if (kept == menus.end() || !kept->second) return (this->*entry->creator)();
    // Several alerts can be up at once; a second one must not take the tree the first one shows.
    if (kept->second->isRunning()) return loadTree(*entry);
    return kept->second;
}

engine::Ptr<engine::Node> UIManage::build(MenuTypeEnum kind) {
    const MenuEntry* entry = entryOf(kind);
    if (!entry) return nullptr;
    engine::Ptr<engine::Node> tree = loadTree(*entry);
    if (entry->kept && tree) menus[kind] = tree;
    return tree;
}

void UIManage::preLoad() {
    for (Creator creator : kPreloadOrder) (this->*creator)();
    if (StartScreenPort* start = Global::getInstance()->startLayer) start->loadData();
}

// -- creators

engine::Ptr<engine::Node> UIManage::createShopLayer() { return build(MenuShop); }
engine::Ptr<engine::Node> UIManage::createGamaScene() { return build(MenuFarmScene); }
engine::Ptr<engine::Node> UIManage::createGamaLayer() { return build(MenuGameLayer); }
engine::Ptr<engine::Node> UIManage::createTaskLayer() { return build(MenuTask); }
engine::Ptr<engine::Node> UIManage::createWarehouseLayer() { return build(MenuWarehouse); }
engine::Ptr<engine::Node> UIManage::createGameFactoryLayer() { return build(MenuFactory); }
engine::Ptr<engine::Node> UIManage::createFactoryItemLayer() { return build(MenuFactoryItem); }
engine::Ptr<engine::Node> UIManage::createFactoryOutComeItemLayer() { return build(MenuFactoryOutComeItem); }
engine::Ptr<engine::Node> UIManage::createGameLogLayer() { return build(MenuLogin); }
engine::Ptr<engine::Node> UIManage::createEmailLayer() { return build(MenuEmail); }
engine::Ptr<engine::Node> UIManage::createPlantLayer() { return build(MenuPlant); }
engine::Ptr<engine::Node> UIManage::createWeatherLayer() { return build(MenuWeather); }
engine::Ptr<engine::Node> UIManage::createHandbookLayer() { return build(MenuHandbook); }
engine::Ptr<engine::Node> UIManage::createFriendLayer() { return build(MenuFriend); }
engine::Ptr<engine::Node> UIManage::createManureLayer() { return build(MenuManure); }
engine::Ptr<engine::Node> UIManage::createManureShopLayer() { return build(MenuManureShop); }
engine::Ptr<engine::Node> UIManage::createGameAlertLayer() { return build(MenuAlert); }
engine::Ptr<engine::Node> UIManage::createGameRechargeLayer() { return build(MenuRecharge); }
engine::Ptr<engine::Node> UIManage::createDiamondLayer() { return build(MenuDiamond); }
engine::Ptr<engine::Node> UIManage::createUserInfoLayer() { return build(MenuUserInfo); }
engine::Ptr<engine::Node> UIManage::createBusinessInfoLayer() { return build(MenuBusinessInfo); }
engine::Ptr<engine::Node> UIManage::createCropLayer() { return build(MenuCrop); }
engine::Ptr<engine::Node> UIManage::createResearchLayer() { return build(MenuResearch); }
engine::Ptr<engine::Node> UIManage::createWeatherDetailLayer() { return build(MenuWeatherDetail); }
engine::Ptr<engine::Node> UIManage::createSoilLockLayer() { return build(MenuSoilLock); }
engine::Ptr<engine::Node> UIManage::createGreenHouseLayer() { return build(MenuGreenHouse); }
engine::Ptr<engine::Node> UIManage::createGameDialLayer() { return build(MenuDial); }
engine::Ptr<engine::Node> UIManage::createUserHeadChangeLayer() { return build(MenuUserHeadChange); }
engine::Ptr<engine::Node> UIManage::createSignInLayer() { return build(MenuSignIn); }
engine::Ptr<engine::Node> UIManage::createMapLayer() { return build(MenuMap); }
engine::Ptr<engine::Node> UIManage::createDeleteBugLayer() { return build(MenuDeleteBug); }
engine::Ptr<engine::Node> UIManage::createAmeLayer() { return build(MenuAme); }
engine::Ptr<engine::Node> UIManage::createAmeItemLayer() { return build(MenuAmeItem); }
engine::Ptr<engine::Node> UIManage::createGameEmailLayer() { return build(MenuGameEmail); }
engine::Ptr<engine::Node> UIManage::createSnackkingLayer() { return build(MenuSnackking); }
engine::Ptr<engine::Node> UIManage::createSnackkingItem() { return build(MenuSnackkingItem); }
engine::Ptr<engine::Node> UIManage::createPromotionCodeLayer() { return build(MenuPromotionCode); }
engine::Ptr<engine::Node> UIManage::createTutorialLayer() { return build(MenuTutorial); }
engine::Ptr<engine::Node> UIManage::createGameNoticeLayer() { return build(MenuGameNotice); }
engine::Ptr<engine::Node> UIManage::createPartnerShopLayer() { return build(MenuPartnerShop); }
engine::Ptr<engine::Node> UIManage::createTermLayer() { return build(MenuTerm); }
