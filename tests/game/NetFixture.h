// The fixture of the server link's tests: the shell's fixture (real director and scene, a fresh data
// folder, real alerts and overlay), the HTTP test double in place of the client, a virtual device
// clock, a start screen that writes down the loader's steps, and a recorder of every notification.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "support/FakeHttpClient.h"
#include "ShellFixture.h"
#include "StoreTestDoubles.h"
#include "game/app/GameConfig.h"
#include "game/app/StartScreenPort.h"
#include "game/data/UserData.h"
#include "game/net/LinkSever.h"

class GameAlert;

// Records what the server link asks of the start screen, and on which thread.
class RecordingStartScreen : public StartScreenPort {
public:
    void loadData() override { record("loadData"); }
    void enterLoadLayer() override { record("enterLoadLayer"); }
    void initAnimation() override { record("initAnimation"); }
    void registerSucess() override { record("registerSucess"); }
    void ContinueRegister() override { record("ContinueRegister"); }

    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;

private:
    void record(const char* call) {
        calls.emplace_back(call);
        threads.push_back(std::this_thread::get_id());
    }
};

class NetTest : public ShellTest {
protected:
    static constexpr const char* kApiBase = "https://api.test/v3/www/index.php/api/";
    static constexpr const char* kResourceBase = "http://res.test:8080/";
    static constexpr const char* kArchiveUrl = "http://res.test:8080/exchangeItems.zip";
    static constexpr const char* kAccessKey = "QWZKPLVBNXJYTCD";
    // The device clock during every test.
    static constexpr int kDeviceNow = 1700000000;
    static constexpr int kPlayerId = 7;
    static constexpr const char* kSessKey = "s3ss10n";

    void SetUp() override;
    void TearDown() override;

    LinkSever& link() { return *LinkSever::getInstance(); }
    GameDataManage& store() { return *GameDataManage::getInstance(); }

    // Files a logged-in player (id 7, session key "s3ss10n") with these coins.
    std::shared_ptr<UserData> filePlayer(int coin = 1000);

    // Request `index` as sent: its URL without the API base, and its body.
    std::string pathOf(size_t index) const;
    const std::string& bodyOf(size_t index) const { return http.requests().at(index).body; }
    size_t sentCount() const { return http.requests().size(); }
    // The paths of the requests sent from `from` on.
    std::vector<std::string> pathsSince(size_t from) const;

    // A request method and the one request it must send.
    struct ExpectedRequest {
        std::string what;
        std::function<void(LinkSever&)> send;
        std::string path;
        std::string body;
    };
    // Calls each in turn and checks it sent exactly one request, to that path with that body.
    void expectRequests(const std::vector<ExpectedRequest>& cases);

    // Answers request `index` with `body` (status 200), or fails its transfer, and delivers it.
    void reply(size_t index, const std::string& body);
    void failTransfer(size_t index);
    // Answers the latest request.
    void replyLast(const std::string& body) { reply(sentCount() - 1, body); }

    // A successful reply carrying `data` (JSON text) and the server time.
    static std::string success(const std::string& data, int serverTime = kDeviceNow);
    // A successful reply without "data".
    static std::string successWithoutData(int serverTime = kDeviceNow);
    static std::string refusal(int code, const std::string& message);

    // The alerts on the running scene, bottom first.
    std::vector<GameAlert*> alerts() const;
    // The texts the alerts show, bottom first.
    std::vector<std::string> alertTexts() const;
    bool waitOverlayShown() const;

    FakeHttpClient http;
    RecordingStartScreen startScreen;
    NotificationRecorder posted;

private:
    GameConfig savedConfig_ = GameConfig::getInstance();
};
