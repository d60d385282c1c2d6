// The map is the kept scene tree of the UI registry; the plot and crop sprites stay on it. Hit boxes
// are in map points scaled about the map's centre, so they stay right at any scale of the field.
#include "game/ui/farm/GameLayer.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/studio/SceneNode.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/net/LinkSever.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/common/UIManage.h"
#include "game/ui/farm/Crop.h"
#include "game/ui/farm/GameMenuPort.h"
#include "game/ui/farm/Land.h"
#include "game/ui/farm/SoilLockLayer.h"

namespace {

constexpr int kFieldsTag = 0;
constexpr int kBuildingsTag = 100;
constexpr const char* kLandComponent = "land";
constexpr const char* kBuildComponent = "build";
// The map point that scaling keeps in place: the map's centre.
constexpr engine::Vec2 kScaleCentre{1136, 640};
constexpr const char* kClockTimer = "timeChange";
constexpr const char* kPestTimer = "bugCreate";
constexpr const char* kWeatherTimer = "weatherChange";
constexpr const char* kNotEnoughCoins = "金幣不足";
constexpr int kWindmillTag = 2;
constexpr const char* kWindmillSails = "Sails_windmill";
constexpr float kSailTurnSeconds = 8.0f;

// Goes from the container to the child with the tag, to its named component, to the node that
// component displays. A gap at any step gives null, which callers take as "not on this map".
engine::Node* displayOf(engine::Node* container, int tag, const char* component) {
    auto* object = engine::nodeCast<engine::studio::SceneNode>(container ? container->getChildByTag(tag) : nullptr);
    engine::studio::SceneComponent* found = object ? object->getComponent(component) : nullptr;
    return found ? found->getDisplayNode() : nullptr;
}

// A rectangle of `size` centred at `centre` (map points, before scaling), as the map shows it at `scale`.
engine::Rect scaledBox(engine::Vec2 centre, engine::Size size, float scale) {
    // Takes the box's lower corner relative to the fixed point, scales it and moves it back. A 100
    // by 50 box centred at (1336, 640) at scale 2 has its corner at ((1336 - 50 - 1136) * 2 +
    // 1136, (640 - 25 - 640) * 2 + 640) = (1436, 590) and measures 200 by 100.
    return {(centre.x - size.width / 2 - kScaleCentre.x) * scale + kScaleCentre.x,
            (centre.y - size.height / 2 - kScaleCentre.y) * scale + kScaleCentre.y, size.width * scale, size.height * scale};
}

// What each working building opens; a partner's shop is about its company.
struct BuildingPanel {
    int building;
    MenuTypeEnum panel;
    int companyId;
};
// The company id counts only for MenuAme rows; clickBuild ignores it for the others. A building
// without a row does not react to a tap.
constexpr BuildingPanel kBuildingPanels[] = {
    {BuildWarehouse, MenuWarehouse, 0}, {BuildFactory, MenuFactory, 0}, {BuildPartner6, MenuAme, 6},
    {BuildPartner1, MenuAme, 1},        {BuildPartner3, MenuAme, 3},    {BuildResearch, MenuResearch, 0},
    {BuildPartner4, MenuAme, 4},        {BuildDial, MenuDial, 0},
};

}  // namespace

engine::Ptr<GameLayer> GameLayer::create() { return initialised(engine::Ptr<GameLayer>(new GameLayer())); }

GameLayer::GameLayer() { initData(); }

GameLayer::~GameLayer() { releaseData(); }

void GameLayer::initData() {
    gameMenuLayer = nullptr;
    farmMap = nullptr;
    lastTouchPoint = touchStartPoint = {};
    scaler = 1.0f;
    lands.clear();
    buildings.clear();
    crops.clear();
    // Starting from the present time keeps the first tick of timeChange from seeing a jump.
    lastTickTime = engine::DeviceClock::now();
}

void GameLayer::releaseData() { initData(); }

void GameLayer::onEnter() {
    LayerBase::onEnter();
    Global::getInstance()->gameLayer = this;
    farmMap = UIManage::getInstance()->createMenuLayer(MenuFarmScene);
    if (farmMap) {
        farmMap->setPosition(kMapStart);
        addChild(farmMap);
        placeLands();
        collectBuildings();
        startAmbience();
    }
    // Runs after placeLands, since plot ids are handed to the plot sprites and crops then look
    // their plot up by that id.
    setGameByData();
    MusicManage::getInstance()->playMusic(MusicManage::kBackgroundMusic);
    schedule([this](float dt) { timeChange(dt); }, kClockTickSeconds, kClockTimer);
    schedule([this](float dt) { bugCreate(dt); }, kPestRollSeconds, kPestTimer);
    // The weather gets its layer and map before its timer can fire; onExit goes the other way,
    // stopping the timer and then detaching.
    weather.attach(this, farmMap.get());
    schedule([this](float dt) { weatherChange(dt); }, WeatherCycle::kStepSeconds, kWeatherTimer);
    auto player = GameDataManage::getInstance()->getUserDynamicData();
    if (player && player->isNewPlayer) FeaturePanels::openIfBuilt(MenuTutorial);
}

void GameLayer::onExit() {
    unschedule(kClockTimer);
    unschedule(kPestTimer);
    unschedule(kWeatherTimer);
    weather.detach();
    // Cleared only if it still points here, so a field that has entered in the meantime keeps its
    // registration.
    if (Global::getInstance()->gameLayer == this) Global::getInstance()->gameLayer = nullptr;
    // The UI registry keeps the map beyond this layer, so it has to leave this parent before
    // another field can add it.
    if (farmMap) farmMap->removeFromParent();
    LayerBase::onExit();
}

void GameLayer::placeLands() {
    engine::Node* fields = farmMap->getChildByTag(kFieldsTag);
    for (int tag = 1; tag <= kLandCount; ++tag) {
        engine::Node* display = displayOf(fields, tag, kLandComponent);
        // Plots missing from the map are skipped, so a plot's index in lands need not be its tag
        // minus 1. Taps therefore go by tag and store changes by land id.
        if (!display) continue;
        // A kept map shown by an earlier field still carries that field's plot.
        display->removeAllChildren();
        engine::Ptr<Land> land = Land::create();
        land->setTag(tag);
        land->setName("Land_" + std::to_string(tag));
        display->addChild(land);
        lands.push_back(land);
    }
}

void GameLayer::collectBuildings() {
    engine::Node* objects = farmMap->getChildByTag(kBuildingsTag);
    // The list holds the display nodes, which give the picture's size; position and tag belong to
    // their parent, which checkClick reads through getParent.
    for (int tag = 1; tag <= kBuildingCount; ++tag)
        if (engine::Node* display = displayOf(objects, tag, kBuildComponent)) buildings.emplace_back(display);
}

void GameLayer::startAmbience() {
    engine::Node* windmill = displayOf(farmMap->getChildByTag(kBuildingsTag), kWindmillTag, kBuildComponent);
    if (engine::Node* sails = windmill ? windmill->getChildByName(kWindmillSails) : nullptr)
        sails->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSailTurnSeconds, 360)));
}

void GameLayer::setGameByData() {
    GameDataManage& store = *GameDataManage::getInstance();
    size_t index = 0;
    // Plot records are paired with sprites in order: the first record of the store goes to the
    // first plot placed, and so on. Records beyond the number of sprites are left out, and sprites
    // beyond the records get no id here.
    for (const auto& [id, plot] : store.getLandDynamicData()) {
        if (index == lands.size()) break;
        lands[index++]->setLandId(plot->id);
    }
    for (const auto& [id, crop] : store.getCropDynamicData()) addCrop(*crop);
}

Crop* GameLayer::addCrop(const CropDynamicData& record) {
    engine::Ptr<Crop> crop = Crop::create();
    // The id is set before the crop joins the scene, so picture and pest already fit the record
    // when it first shows.
    crop->setCropId(record.getId());
    crops.push_back(crop);
    // The link is made both ways: the plot needs its crop for taps and the pest roll, the crop
    // needs its plot to send it to rest after the harvest. A crop whose plot is not found stays in
    // the list without a parent, so it is not drawn.
    if (Land* land = landOf(record.landId)) {
        crop->setName("Crop_" + std::to_string(land->getTag()));
        land->addChild(crop);
        land->setCrop(crop);
        crop->setLand(land);
    }
    return crop;
}

Land* GameLayer::landOf(int landId) const {
    for (const auto& land : lands)
        if (land->getLandId() == landId) return land;
    return nullptr;
}

Crop* GameLayer::cropOf(int cropId) const {
    for (const auto& crop : crops)
        if (crop->getCropId() == cropId) return crop;
    return nullptr;
}

// [SECTION] what the store shows

void GameLayer::changeLandState(int landId, int state) {
    if (Land* land = landOf(landId)) land->changeLandState(state);
}

void GameLayer::changeLandNature(int landId, int nature, int value) {
    if (Land* land = landOf(landId)) land->changeLandNature(nature, value);
}

void GameLayer::saw(const CropDynamicData& record) {
    // Unlike the first fill in setGameByData, a new record without a plot on the map adds no crop
    // at all.
    if (landOf(record.landId)) addCrop(record);
}

void GameLayer::harvestCrop(int cropId) {
    if (Crop* crop = cropOf(cropId)) crop->harvestCrop();
}

void GameLayer::changeCropState(int cropId, int state) {
    // The crop does not use the state passed in but reads the pest from its record, so the store
    // must hold the new values before this call.
    if (Crop* crop = cropOf(cropId)) crop->changeCropState(state);
}

// [SECTION] dragging and taps

void GameLayer::setPosForScale() {
    if (farmMap) farmMap->setPosition(kMapStart);
}

bool GameLayer::onTouchBegan(const engine::Touch& touch) {
    // Two points are kept: lastTouchPoint follows the finger to give each step of a drag, while
    // touchStartPoint stays put so that onTouchEnded can tell a tap from a drag.
    lastTouchPoint = touchStartPoint = touch.location;
    return true;
}

// The map may move only while its edges stay beyond the screen's, both limits excluded.
bool GameLayer::inDragLimits(engine::Vec2 p) const {
    // The limits lie scaler times kMapStart to either side of kMapStart, so the start position is
    // the middle of the range at any scale. If the start were x = -500, scale 1 would allow -1000
    // to 0 and scale 1.5 would allow -1250 to 250.
    const float s = scaler;
    return p.x > kMapStart.x * (s + 1) && p.x < kMapStart.x * (1 - s) && p.y > kMapStart.y * (s + 1) &&
           p.y < kMapStart.y * (1 - s);
}

void GameLayer::onTouchMoved(const engine::Touch& touch) {
    engine::Vec2 delta{touch.location.x - lastTouchPoint.x, touch.location.y - lastTouchPoint.y};
    // Updated even when the map cannot follow, so a refused step is dropped and does not add up
    // into a later leap.
    lastTouchPoint = touch.location;
    if (!farmMap) return;
    engine::Vec2 candidate{farmMap->getPosition().x + delta.x, farmMap->getPosition().y + delta.y};
    // Both axes are judged together: a step that would leave the range on one axis moves the map
    // on neither.
    if (inDragLimits(candidate)) farmMap->setPosition(candidate);
}

void GameLayer::onTouchEnded(const engine::Touch& touch) {
    // The distance is the straight line from where the touch began, not the length of the path.
    if (std::hypot(touch.location.x - touchStartPoint.x, touch.location.y - touchStartPoint.y) < kTapDistance)
        checkClick(touch.location);
}

void GameLayer::checkClick(engine::Vec2 location) {
    if (!farmMap) return;
    // Screen point to map point: the map's position is taken off, as the boxes below are in the
    // map's own points.
    const engine::Vec2 local{location.x - farmMap->getPosition().x, location.y - farmMap->getPosition().y};
    // A plot answers on the middle two thirds of its picture, so a tap between plots reaches what is behind.
    for (const auto& land : lands) {
        // A picture 150 wide answers on the middle 100, leaving out 25 on each side.
        engine::Size size = land->getContentSize();
        engine::Size inner{size.width * 2 / 3, size.height * 2 / 3};
        // The sprite sits in a display node inside the map object, and that object, two levels up,
        // holds the position on the map.
        if (scaledBox(land->getParent()->getParent()->getPosition(), inner, scaler).contains(local)) {
            clickLand(location, land->getTag());
            return;
        }
    }
    // Buildings are tried only when no plot was hit, and with their whole picture; the first hit
    // ends the search.
    for (const auto& building : buildings) {
        engine::Node* object = building->getParent();
        if (scaledBox(object->getPosition(), building->getContentSize(), scaler).contains(local)) {
            clickBuild(location, object->getTag());
            return;
        }
    }
}

void GameLayer::clickLand(engine::Vec2, int landTag) {
    Land* land = nullptr;
    for (const auto& candidate : lands)
        if (candidate->getTag() == landTag) land = candidate;
    if (!land) return;
    // States not listed, such as a plot at rest, ignore the tap.
    switch (land->getLandState()) {
        case LandCanPlant:
            if (gameMenuLayer) gameMenuLayer->showCropPage(land->getLandId());
            break;
        case LandPlanted:
            // The crop decides what the tap means: pest panel first, then the time left, then the
            // harvest. A planted plot whose sprite is missing does nothing.
            if (Crop* crop = land->getCrop()) crop->selectCrop();
            break;
        case LandNeedReclaim: {
            auto player = GameDataManage::getInstance()->getUserDynamicData();
            if (!player) break;
            // Exactly the price is enough. The check only decides whether the confirmation opens;
            // no coins are taken here.
            if (player->coin < land->reclaimLandCoin()) {
                GameAlert::showOnRunningScene(AlertMessage, kNotEnoughCoins, 0);
                break;
            }
            engine::Ptr<SoilLockLayer> confirm = SoilLockLayer::create();
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            if (!confirm || !scene) break;
            confirm->setLandInfo(land->getLandId(), LandNatureState, LandCanPlant);
            scene->addChild(confirm);
            break;
        }
        default:
            break;
    }
}

void GameLayer::clickBuild(engine::Vec2, int buildingTag) {
    for (const BuildingPanel& entry : kBuildingPanels) {
        if (entry.building != buildingTag) continue;
        MusicManage::getInstance()->playEffect(kEffectOpen);
        // Partner shops take the extra step through openPartnerShop, which checks that the company
        // is open; the other panels open directly.
        if (entry.panel == MenuAme)
            openPartnerShop(entry.companyId);
        else
            FeaturePanels::open(entry.panel);
        return;
    }
}

// A partner's shop opens only while its company takes part.
void GameLayer::openPartnerShop(int companyId) {
    // A company without data is treated like a closed one and gets the "coming soon" notice.
    auto group = GameDataManage::getInstance()->getPartnerItemStaticData(companyId);
    if (group && group->opened)
        FeaturePanels::open(MenuAme, companyId);
    else
        FeaturePanels::showComingSoon();
}

// [SECTION] timers

void GameLayer::timeChange(float) {
    // The absolute difference also catches a clock set back. As lastTickTime is renewed on every
    // tick, one jump leads to one request.
    const auto now = engine::DeviceClock::now();
    // The device slept or its clock was set: the server time offset is asked for again.
    if (std::llabs(now - lastTickTime) >= kClockJumpSeconds) LinkSever::getInstance()->onHttpVersionCheckingRequest();
    lastTickTime = now;
}

void GameLayer::bugCreate(float) {
    // Without plots the remainder below would divide by zero.
    if (lands.empty()) return;
    // lrand48 is never negative, so the remainder is a valid index: 17 with 6 plots picks index 5.
    Land* land = lands[static_cast<size_t>(lrand48()) % lands.size()];
    // The roll does not make a pest by itself. The crop shows what its record reports, so a record
    // without a pest leaves the crop bare.
    if (land->getLandState() == LandPlanted && land->getCrop()) land->getCrop()->createBug();
}

void GameLayer::weatherChange(float) { weather.weatherChange(); }
