// The framing every operation shares: how a request is built and sent, the wait overlay, the common
// reply steps with their two alerts, and the server clock. Logs name the operation, never a body.
#include "game/net/LinkSever.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "game/app/GameConfig.h"
#include "game/app/Global.h"
#include "game/app/LocationGameData.h"
#include "game/app/StartScreenPort.h"
#include "game/app/TextureMapper.h"
#include "game/data/GameDataManage.h"
#include "game/data/UserData.h"
#include "game/net/FormBody.h"
#include "game/net/ServerReply.h"
#include "game/ui/GameAlert.h"
#include "game/ui/WaitLayer.h"

namespace {

int clampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

}  // namespace

// [SECTION] life cycle

LinkSever* LinkSever::getInstance() {
    static LinkSever* instance = new LinkSever();
    return instance;
}

LinkSever::LinkSever() { initData(); }

void LinkSever::initData() {
    const GameConfig& config = GameConfig::getInstance();
    apiBaseUrl = config.apiBaseUrl;
    resourceBaseUrl = config.resourceBaseUrl;
    stockChangePending = false;
    GameDataManage::setRequestPort(this);
    TextureMapper::setArchiveRequestPort(this);
}

void LinkSever::releaseData() {
    apiBaseUrl.clear();
    stockChangePending = false;
}

// [SECTION] requests

void LinkSever::sendToApi(const char* path, const FormBody& body, ReplyHandler handler, Blocking blocking) {
    send(apiBaseUrl + path, body.text(),
         [this, handler](engine::HttpClient* client, const engine::HttpResponse* response) {
             (this->*handler)(client, response);
         },
         blocking);
}

void LinkSever::send(std::string url, std::string body, ReplyCallback onReply, Blocking blocking) {
    if (blocking == Blocking::Yes) {
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
            scene->addChild(WaitLayer::create(), kWaitOverlayZOrder);
    }
    engine::HttpClient* client = engine::HttpClient::getInstance();
    engine::HttpRequest request;
    request.url = std::move(url);
    request.body = std::move(body);
    request.onComplete = [client, onReply = std::move(onReply)](const engine::HttpResponse& response) {
        onReply(client, &response);
    };
    client->send(std::move(request));
}

// [SECTION] replies

bool LinkSever::openReply(const engine::HttpResponse* response, ServerReply& reply, const char* operation,
                          OnRefusal onRefusal) {
    if (!response) return false;
    if (!response->succeeded) {
        onHttpErrorMessages(AlertNetworkError, "", 0);
        return false;
    }
    if (!reply.parse(response->body)) {
        engine::Log::warn(std::string(operation) + ": reply ignored, it is not a JSON object of the expected shape");
        return false;
    }
    if (onRefusal == OnRefusal::CodeNotRead) return true;
    std::optional<int> code = reply.code();
    if (!code) {
        engine::Log::warn(std::string(operation) + ": reply ignored, its \"code\" is not an integer");
        return false;
    }
    if (*code == 0) return true;
    showRefusal(reply.message(), onRefusal);
    return false;
}

void LinkSever::showRefusal(const std::string& text, OnRefusal onRefusal) {
    switch (onRefusal) {
        case OnRefusal::AlertOnly:
            showAlert(AlertMessage, text, 0);
            break;
        case OnRefusal::ReturnToStart:
            forgetCredentials();
            onHttpErrorMessages(AlertMessage, text, 1);
            break;
        default:
            onHttpErrorMessages(AlertMessage, text, 0);
            break;
    }
}

void LinkSever::onHttpErrorMessages(int alertType, const std::string& text, int returnToStart) {
    showAlert(alertType, text, returnToStart);
    if (alertType != AlertNetworkError) onHttpUserInfoRequest();
}

void LinkSever::showAlert(int alertType, const std::string& text, int returnToStart) {
    if (!GameAlert::showOnRunningScene(alertType, text, returnToStart))
        engine::Log::warn("server link: no running scene to show an alert on");
}

void LinkSever::removeWaitOverlay() { WaitLayer::removeFromRunningScene(); }

void LinkSever::advanceLoader() {
    if (StartScreenPort* start = Global::getInstance()->startLayer) start->loadData();
}

// [SECTION] player, access key and server clock

const UserData& LinkSever::player() {
    static const UserData kNobody;
    std::shared_ptr<UserData> user = GameDataManage::getInstance()->getUserDynamicData();
    return user ? *user : kNobody;
}

const std::string& LinkSever::accessKey() { return GameConfig::getInstance().accessKey; }

int LinkSever::serverTimeOf(const ServerReply& reply) {
    return reply.serverTime(clampToInt(engine::DeviceClock::now() + player().serverTimeOffset));
}

void LinkSever::storeServerTimeOffset(UserData& user, int serverTime) {
    user.serverTimeOffset = clampToInt(static_cast<int64_t>(serverTime) - engine::DeviceClock::now());
}

GameDataManage* LinkSever::store() { return GameDataManage::getInstance(); }

void LinkSever::post(const char* name) { engine::NotificationCenter::getInstance()->postNotification(name); }

void LinkSever::forgetCredentials() {
    LocationGameData* local = LocationGameData::getInstance();
    local->setUserName("");
    local->setUserPassword("");
}
