// Feeds one arbitrary body to every reply handler of the server link, as a successful transfer, with a
// logged-in player and a start screen in place. Requests the handlers send in turn are dropped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/WorkerQueue.h"
#include "game/app/AppDelegate.h"
#include "game/data/Global.h"
#include "game/data/StartScreenPort.h"
#include "game/data/GameDataManage.h"
#include "game/data/UserData.h"
#include "game/net/LinkSever.h"
#include "support/LinkSeverTestAccess.h"

namespace {

// Takes every request and never answers: nothing leaves the process.
class DroppingHttpClient : public engine::HttpClient {
public:
    void send(engine::HttpRequest) override {}
    void deliverCompleted() override {}
    bool waitForAll(double) override { return true; }
    size_t inFlight() const override { return 0; }
};

class SilentStartScreen : public StartScreenPort {
public:
    void loadData() override {}
    void showStepProgress(float) override {}
    void enterLoadLayer() override {}
    void initAnimation() override {}
    void registerSucess() override {}
    void registerFailed() override {}
    void ContinueRegister() override {}
};

DroppingHttpClient gHttp;
SilentStartScreen gStartScreen;
engine::Ptr<engine::Scene> gScene;

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::setSink([](const std::string&) {});
    char folder[] = "/tmp/net_reply_fuzzer.XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    engine::FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    engine::FileUtils::getInstance()->setWritablePath(folder);
    engine::HttpClient::setInstance(&gHttp);
    AppDelegate::connectLayers();
    Global::getInstance()->startLayer = &gStartScreen;
    gScene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(gScene);
}

// A fresh store with a player, as after a login, so that every handler finds what it writes into.
void freshStore() {
    GameDataManage::clearData();
    auto player = std::make_shared<UserData>();
    player->id = 7;
    player->sessKey = "fuzz";
    GameDataManage::getInstance()->setUserDynamicData(player);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    freshStore();
    LinkSever* link = LinkSever::getInstance();
    engine::HttpResponse response;
    response.succeeded = true;
    response.statusCode = 200;
    response.body.assign(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size);
    LinkSeverTestAccess::receiveEverywhere(*link, response, [link] { link->stockChangePending = true; });
    engine::WorkerQueue::getInstance()->waitForAll(60);
    engine::WorkerQueue::getInstance()->deliverCompleted();
    // Alerts and overlays the replies added go, so that inputs do not pile up scene children.
    gScene->removeAllChildren();
    return 0;
}
