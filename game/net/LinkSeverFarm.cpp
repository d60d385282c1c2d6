// Farm operations: the plot and crop lists the staged loader fetches; reclaiming a plot, which the
// store asks for when a plot that needs reclaiming is given a new state; planting, pest treatment and
// harvest. The actions' bodies name only the plot or crop, so the session fields follow them.
#include <memory>

#include <rapidjson/document.h>

#include "game/data/CropDynamicData.h"
#include "game/data/GameDataManage.h"
#include "game/data/JsonFields.h"
#include "game/data/LandDynamicData.h"
#include "game/data/WareHouseOutComeDynamicData.h"
#include "game/data/WareHouseSeedDynamicData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

// Loads the player's plots and crops into the store and carries out the actions on them. Each
// request names its reply handler, and that handler's row here gives the path and whether the
// operation is blocking. The handlers turn replies into data objects and pass those to the store,
// so a plot, crop or stock changes only once the server has answered. Planting also takes a seed
// from the warehouse, and a harvest ends by requesting the player record.
std::span<const LinkSever::Operation> LinkSever::farmOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpLandDynamicResponse, "seed/getSeedList_s"},
        {&LinkSever::onHttpCropDynamicResponse, "Plant/getcrop"},
        {&LinkSever::onHttpModifyLandResponse, "Seed/ReclaimedLand", Blocking::Yes},
        {&LinkSever::onHttpAddCropResponse, "Plant/plants", Blocking::Yes},
        {&LinkSever::onHttpModifyCropBugResponse, "Plant/Pyrethrum"},
        {&LinkSever::onHttpHarvestCropResponse, "Plant/harvestCrops", Blocking::Yes},
    };
    return kRows;
}

void LinkSever::onHttpLandDynamicRequest() {
    request(&LinkSever::onHttpLandDynamicResponse, sessionFields().field("pky", accessKey()));
}

void LinkSever::onHttpLandDynamicResponse(const ServerReply& reply) {
    fileEachElement(reply, &LandDynamicData::fromLandList, &GameDataManage::setLandDynamicData);
    // Follows the filing so that the plots are in the store when the loader moves on; the crop
    // list's handler does not advance it.
    advanceLoader();
}

void LinkSever::onHttpCropDynamicRequest() {
    request(&LinkSever::onHttpCropDynamicResponse, sessionFields(FormBody().field("pky", accessKey())));
}

void LinkSever::onHttpCropDynamicResponse(const ServerReply& reply) {
    // Read once and captured by value, so every crop in the list is built against the same server
    // time.
    const int serverTime = serverTimeOf(reply);
    fileEachElement(
        reply,
        [serverTime](const rapidjson::Value& element) { return CropDynamicData::fromCropList(element, serverTime); },
        &GameDataManage::setCropDynamicData);
}

void LinkSever::onHttpModifyLandRequest(const LandDynamicData& plot) {
    FormBody body;
    body.field("lid", plot.id).field("pky", accessKey()).append(sessionFields());
    request(&LinkSever::onHttpModifyLandResponse, body);
}

void LinkSever::onHttpModifyLandResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    // A reply that yields no plot leaves the stored one as it was.
    if (std::shared_ptr<LandDynamicData> fresh = LandDynamicData::fromReclaimReply(*reply.data()))
        store()->modifyLandDynamicData(fresh);
}

void LinkSever::onHttpAddCropRequest(int landId, int seedId, int fertiliserId) {
    FormBody body;
    body.field("landID", landId).field("seedID", seedId).field("fid", fertiliserId).field("pky", accessKey());
    request(&LinkSever::onHttpAddCropResponse, body.append(sessionFields()));
}

void LinkSever::onHttpAddCropResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    std::shared_ptr<CropDynamicData> crop = CropDynamicData::fromPlantReply(*reply.data(), serverTimeOf(reply));
    if (!crop) return;
    // Taken before the store gets the crop, so the stock lookup below uses the seed id the server
    // reported.
    const int seedId = crop->seedId;
    store()->sawCrop(crop);
    // The seed planted leaves the stock; a stock used up goes from the warehouse.
    if (auto seeds = store()->getWareHouseSeedDynamicDataByStaticId(seedId)) {
        // A stock of 3 becomes 2 and stays, and a stock of 1 becomes 0 and is deleted. One already
        // at 0 is not taken below zero but is still deleted.
        if (seeds->quantity > 0) --seeds->quantity;
        if (seeds->quantity == 0) store()->deleteWareHouseSeedDynamicData(seedId);
    }
}

void LinkSever::onHttpModifyCropBugRequest(const CropDynamicData& crop, int tool) {
    FormBody body;
    body.field("pid", crop.id).field("tid", tool);
    request(&LinkSever::onHttpModifyCropBugResponse, body.append(sessionFields()));
}

void LinkSever::onHttpModifyCropBugResponse(const ServerReply& reply) {
    if (!reply.data()) return;
    // The handler passes on the crop built from the reply and does not work out the treatment's
    // effect itself.
    if (std::shared_ptr<CropDynamicData> fresh = CropDynamicData::fromPestReply(*reply.data()))
        store()->modifyCropDynamicData(fresh);
}

void LinkSever::onHttpHarvestCropRequest(const CropDynamicData& crop) {
    FormBody body;
    body.field("pid", crop.id).field("pky", accessKey());
    request(&LinkSever::onHttpHarvestCropResponse, body.append(sessionFields()));
}

void LinkSever::onHttpHarvestCropResponse(const ServerReply& reply) {
    // Only the product and the crop's removal depend on the data; the player record is requested
    // even when the reply has none.
    if (const rapidjson::Value* data = reply.data()) {
        if (std::shared_ptr<WareHouseOutComeDynamicData> product = WareHouseOutComeDynamicData::fromHarvestReply(*data))
            store()->harvestCrop(product, json::intMember(*data, "sid", -1), json::atoiMember(*data, "lid", -1));
    }
    // The harvest's coins and experience arrive with the player record.
    onHttpUserInfoRequest();
}
