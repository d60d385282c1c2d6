// Growth is judged on the server clock once a second; the record's stage is not used for the picture.
// A crop whose record is gone (harvested through another sprite, or never arrived) does nothing.
#include "game/ui/farm/Crop.h"

#include <algorithm>
#include <string>

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "game/data/FarmFieldPort.h"
#include "game/data/GameDataManage.h"
#include "game/data/Global.h"
#include "game/data/ItemKind.h"
#include "game/data/ServerClock.h"
#include "game/data/TextureMapper.h"
#include "game/net/LinkSever.h"
#include "game/ui/farm/Bug.h"
#include "game/ui/farm/CropLayer.h"
#include "game/ui/farm/DeleteBugLayer.h"
#include "game/ui/common/PanelLayer.h"
#include "game/ui/farm/Land.h"

namespace {

constexpr const char* kSeedPicture = "picture/crop/seed.png";
constexpr engine::Vec2 kSeedPosition{65, 45};
// Crop pictures stand on the plot's top face from here.
constexpr engine::Vec2 kGrownPosition{85, 95};
// The harvest product shows at the plot's centre.
constexpr engine::Vec2 kHarvestPosition{65, 50};
constexpr const char* kGrowTimer = "grow";

std::string pictureOf(int state, int seedId) {
    switch (state) {
        case CropSapling: return "picture/crop/sapl_" + std::to_string(seedId) + ".png";
        case CropGrowing: return "picture/crop/grow_" + std::to_string(seedId) + ".png";
        case CropMature: return "picture/crop/manure_" + std::to_string(seedId) + ".png";
        default: return {};
    }
}

// Sapling for the first two thirds of the growing time, then growing, mature from the mature time on.
int shownStateAt(int now, const CropDynamicData& crop) {
    if (now >= crop.matureEpoch) return CropMature;
    const int threshold = crop.plantEpoch + (2 * (crop.matureEpoch - crop.plantEpoch)) / 3;
    return now < threshold ? CropSapling : CropGrowing;
}

}  // namespace

engine::Ptr<Crop> Crop::create() { return engine::Ptr<Crop>(new Crop()); }

Crop::Crop() : now(ServerClock::now()) {
    setTexture(kSeedPicture);
    setPosition(kSeedPosition);
}

void Crop::onEnter() {
    engine::Sprite::onEnter();
    if (!growStopped) schedule([this](float dt) { grow(dt); }, kGrowTickSeconds, kGrowTimer);
}

void Crop::onExit() {
    unschedule(kGrowTimer);
    if (cropLayer) cropLayer->setCrop(nullptr);
    cropLayer = nullptr;
    engine::Sprite::onExit();
}

std::shared_ptr<CropDynamicData> Crop::record() const { return GameDataManage::getInstance()->getCropDynamicData(cropId); }

int Crop::plotId() const { return land ? land->getLandId() : -1; }

Bug* Crop::getBug() const { return engine::nodeCast<Bug>(getChildByTag(kBugTag)); }

void Crop::setCropId(int id) {
    cropId = id;
    if (auto crop = record()) seedId = crop->seedId;
    stateDetermination();
    showPest();
}

void Crop::stateDetermination() {
    auto crop = record();
    if (!crop) return;
    const int state = shownStateAt(now, *crop);
    setCropState(state);
    if (cropLayer) cropLayer->SetTime(state == CropMature ? 0 : crop->matureEpoch - now, state);
}

void Crop::setCropState(int state) {
    std::string picture = pictureOf(state, seedId);
    if (picture.empty()) return;
    setTexture(picture);
    setPosition(kGrownPosition);
}

void Crop::grow(float) {
    auto crop = record();
    if (!crop) return;
    now = ServerClock::now();
    if (crop->matureEpoch < now) {
        growStopped = true;
        unschedule(kGrowTimer);
    }
    stateDetermination();
    // A tap before the next tick is judged one second on.
    ++now;
}

void Crop::selectCrop() {
    if (harvesting) return;
    auto crop = record();
    if (!crop) return;
    if (getBug()) {
        openPestPanel();
    } else if (now < crop->matureEpoch) {
        openInformation();
    } else {
        growStopped = true;
        unschedule(kGrowTimer);
        LinkSever::getInstance()->onHttpHarvestCropRequest(*crop);
    }
}

void Crop::openInformation() {
    FarmFieldPort* farm = Global::getInstance()->gameLayer;
    engine::Ptr<CropLayer> panel = CropLayer::create();
    if (!farm || !panel) return;
    panel->setData(plotId(), cropId);
    panel->setCrop(this);
    cropLayer = panel.get();
    farm->fieldNode()->addChild(panel, kPanelZOrder);
    // The time left shows at once rather than at the next tick.
    stateDetermination();
}

void Crop::openPestPanel() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Ptr<DeleteBugLayer> panel = DeleteBugLayer::create();
    if (!scene || !panel) return;
    panel->setBug(getBug(), record());
    scene->addChild(panel, kPanelZOrder);
}

void Crop::harvestCrop() {
    setTexture(TextureMapper::getElementTextureWithId(kItemOutCome, seedId));
    setPosition(kHarvestPosition);
    harvesting = true;
    removeChildByTag(kBugTag);
    runAction(engine::Sequence::create({engine::FadeOut::create(kHarvestFadeSeconds),
                                        engine::CallFunc::create([this] { remove(); })}));
}

void Crop::remove() {
    const int plot = plotId();
    if (plot >= 0) {
        GameDataManage& store = *GameDataManage::getInstance();
        store.modifyLandDynamicData(plot, LandNatureState, LandCoolDown);
        store.modifyLandDynamicData(plot, LandNaturePlantNumber, 1);
    }
    if (land && land->getCrop() == this) land->setCrop(nullptr);
    land = nullptr;
    removeFromParent();
}

void Crop::changeCropState(int) { showPest(); }

void Crop::createBug() { showPest(); }

void Crop::showPest() {
    auto crop = record();
    const int level = crop && !harvesting ? std::min(crop->pestState, Bug::kHighestLevel) : 0;
    Bug* bug = getBug();
    if (!bug) {
        if (level <= 0) return;
        engine::Ptr<Bug> pest = Bug::create();
        pest->setBugState(level);
        addChild(pest);
    } else if (level > bug->getLevel()) {
        bug->setBugState(level);
    } else {
        // A spray cuts the pest down to what the server says is left; at nothing it is gone.
        while (getBug() && bug->getLevel() > level) bug->cutBugState();
    }
}
