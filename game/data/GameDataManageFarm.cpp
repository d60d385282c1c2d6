// Plots and crops: every change of a plot's state or of a crop is also shown by the farm field, when
// one is on screen (Global's gameLayer); a plot that needs reclaiming changes only through the server.
#include <utility>

#include "game/data/FarmFieldPort.h"
#include "game/data/GameDataManage.h"
#include "game/data/ItemKind.h"
#include "game/data/SaturatingMath.h"
#include "game/data/StoreRequestPort.h"

// Applies local ticks and server replies to the held plots and crops, store first and farm field
// second, so the field is told values the store already has. A plot filed for the first time is
// not announced here; an update of a held one is. The modify methods ignore an id the store lacks.
// Planting and harvesting also reach into the warehouse, and a reclaim into the player's coins.
void GameDataManage::setLandDynamicData(std::shared_ptr<LandDynamicData> record) {
    auto held = tables_.lands.insertOrUpdate(
        std::move(record), [](LandDynamicData& held, const LandDynamicData& fresh) { held.state = fresh.state; });
    if (held && farmField()) farmField()->changeLandState(held->id, held->state);
}

void GameDataManage::changePlotState(LandDynamicData& plot, int state) {
    plot.state = state;
    if (farmField()) farmField()->changeLandState(plot.id, state);
}

void GameDataManage::modifyLandDynamicData(int landId, LandDynamicNatureEnum nature, int value) {
    auto plot = getLandDynamicData(landId);
    if (!plot) return;
    switch (nature) {
        case LandNaturePlantNumber:
            // `value` plantings were used up; a plot with none left must be reclaimed.
            plot->plantNumber = saturatingAdd(plot->plantNumber, -static_cast<long long>(value));
            if (farmField()) farmField()->changeLandNature(plot->id, LandNaturePlantNumber, plot->plantNumber);
            // Going from 1 planting to 0 enters LandNeedReclaim through changePlotState directly;
            // 3 minus 1 leaves 2 and keeps the state.
            if (plot->plantNumber <= 0) changePlotState(*plot, LandNeedReclaim);
            break;
        case LandNatureCoolDown:
            plot->coolDown = saturatingAdd(plot->coolDown, -static_cast<long long>(value));
            if (farmField()) farmField()->changeLandNature(plot->id, LandNatureCoolDown, plot->coolDown);
            if (plot->coolDown <= 0) {
                // The field has already been told the finished countdown; the counter is refilled
                // for the next rest before the plot opens, and the refill is not shown.
                plot->coolDown = LandDynamicData::kRestSeconds;
                changePlotState(*plot, LandCanPlant);
            }
            break;
        case LandNatureState:
            // A plot that needs reclaiming changes only through the server's reclaim reply.
            if (plot->state != LandNeedReclaim)
                changePlotState(*plot, value);
            else if (requestPort())
                requestPort()->onHttpModifyLandRequest(*plot);
            break;
        case LandNatureId:
            plot->id = value;
            break;
        default:
            break;
    }
}

void GameDataManage::modifyLandDynamicData(std::shared_ptr<LandDynamicData> fresh) {
    if (!fresh) return;
    auto plot = getLandDynamicData(fresh->id);
    if (!plot) return;
    plot->state = fresh->state;
    plot->plantNumber = fresh->plantNumber;
    // The price comes from the held plot, since only state and plantings are taken from the reply:
    // a reclaimPrice of 200 becomes a coin delta of -200.
    if (plot->state == LandCanPlant) modifyUserInfo(UserInfoCoin, saturatingNegate(plot->reclaimPrice), 0);
    if (farmField()) farmField()->changeLandState(plot->id, plot->state);
}

void GameDataManage::modifyCropDynamicData(std::shared_ptr<CropDynamicData> fresh) {
    if (!fresh) return;
    auto crop = getCropDynamicData(fresh->id);
    if (!crop) return;
    crop->stage = fresh->stage;
    crop->stageCounter = fresh->stageCounter;
    crop->pestState = fresh->pestState;
    if (farmField()) farmField()->changeCropState(crop->id, crop->stage);
}

void GameDataManage::sawCrop(std::shared_ptr<CropDynamicData> crop) {
    if (!crop) return;
    tables_.crops.keepFirst(crop);
    // Goes through the LandNatureState case, so a plot in LandNeedReclaim is not marked planted
    // but sends its request instead.
    modifyLandDynamicData(crop->landId, LandNatureState, LandPlanted);
    if (farmField()) farmField()->saw(*crop);
    updateWareHouseDynamicData(kItemConsume);
}

void GameDataManage::harvestCrop(std::shared_ptr<WareHouseOutComeDynamicData> product, int cropId, int landId) {
    tables_.crops.erase(cropId);
    if (farmField()) farmField()->harvestCrop(cropId);
    // The setter overwrites a held quantity, so the product must carry the new total, not the
    // yield: 12 held and 15 arriving give 15, not 27.
    setWareHouseOutComeDynamicData(std::move(product));
}
