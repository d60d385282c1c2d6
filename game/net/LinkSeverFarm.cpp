// Farm operations: the plot and crop lists the staged loader fetches, and reclaiming a plot, which the
// store asks for when a plot that needs reclaiming is given a new state.
#include <memory>

#include <rapidjson/document.h>

#include "game/data/CropDynamicData.h"
#include "game/data/GameDataManage.h"
#include "game/data/LandDynamicData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

std::span<const LinkSever::Operation> LinkSever::farmOperations() {
    static constexpr Operation kRows[] = {
        {&LinkSever::onHttpLandDynamicResponse, "seed/getSeedList_s"},
        {&LinkSever::onHttpCropDynamicResponse, "Plant/getcrop"},
        {&LinkSever::onHttpModifyLandResponse, "Seed/ReclaimedLand", Blocking::Yes},
    };
    return kRows;
}

void LinkSever::onHttpLandDynamicRequest() {
    request(&LinkSever::onHttpLandDynamicResponse, sessionFields().field("pky", accessKey()));
}

void LinkSever::onHttpLandDynamicResponse(const ServerReply& reply) {
    fileEachElement(reply, &LandDynamicData::fromLandList, &GameDataManage::setLandDynamicData);
    advanceLoader();
}

void LinkSever::onHttpCropDynamicRequest() {
    request(&LinkSever::onHttpCropDynamicResponse, sessionFields(FormBody().field("pky", accessKey())));
}

void LinkSever::onHttpCropDynamicResponse(const ServerReply& reply) {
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
    if (std::shared_ptr<LandDynamicData> fresh = LandDynamicData::fromReclaimReply(*reply.data()))
        store()->modifyLandDynamicData(fresh);
}
