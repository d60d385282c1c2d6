// Farm operations: the plot and crop lists the staged loader fetches, and reclaiming a plot, which the
// store asks for when a plot that needs reclaiming is given a new state.
#include <memory>

#include <rapidjson/document.h>

#include "game/data/CropDynamicData.h"
#include "game/data/GameDataManage.h"
#include "game/data/LandDynamicData.h"
#include "game/data/UserData.h"
#include "game/net/FormBody.h"
#include "game/net/LinkSever.h"
#include "game/net/ReplyFiling.h"
#include "game/net/ServerReply.h"

namespace {

constexpr const char* kLandListPath = "seed/getSeedList_s";
constexpr const char* kCropListPath = "Plant/getcrop";
constexpr const char* kReclaimPath = "Seed/ReclaimedLand";

}  // namespace

void LinkSever::onHttpLandDynamicRequest() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("sess_key", user.sessKey).field("pky", accessKey());
    sendToApi(kLandListPath, body, &LinkSever::onHttpLandDynamicResponse);
}

void LinkSever::onHttpLandDynamicResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kLandListPath)) return;
    fileEachElement(reply, &LandDynamicData::fromLandList, &GameDataManage::setLandDynamicData);
    advanceLoader();
}

void LinkSever::onHttpCropDynamicRequest() {
    const UserData& user = player();
    FormBody body;
    body.field("user_id", user.id).field("pky", accessKey()).field("sess_key", user.sessKey);
    sendToApi(kCropListPath, body, &LinkSever::onHttpCropDynamicResponse);
}

void LinkSever::onHttpCropDynamicResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    ServerReply reply;
    if (!openReply(response, reply, kCropListPath)) return;
    const int serverTime = serverTimeOf(reply);
    fileEachElement(
        reply,
        [serverTime](const rapidjson::Value& element) { return CropDynamicData::fromCropList(element, serverTime); },
        &GameDataManage::setCropDynamicData);
}

void LinkSever::onHttpModifyLandRequest(const LandDynamicData& plot) {
    const UserData& user = player();
    FormBody body;
    body.field("lid", plot.id).field("pky", accessKey()).field("user_id", user.id).field("sess_key", user.sessKey);
    sendToApi(kReclaimPath, body, &LinkSever::onHttpModifyLandResponse, Blocking::Yes);
}

void LinkSever::onHttpModifyLandResponse(engine::HttpClient*, const engine::HttpResponse* response) {
    removeWaitOverlay();
    ServerReply reply;
    if (!openReply(response, reply, kReclaimPath) || !reply.data()) return;
    if (std::shared_ptr<LandDynamicData> fresh = LandDynamicData::fromReclaimReply(*reply.data()))
        GameDataManage::getInstance()->modifyLandDynamicData(fresh);
}
