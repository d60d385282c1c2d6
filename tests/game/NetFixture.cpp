// The link and the shell's singletons point at the test's doubles for each test and are put back after.
#include "NetFixture.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/Director.h"
#include "engine/platform/HttpClient.h"
#include "game/app/Global.h"
#include "game/app/LocationGameData.h"
#include "game/ui/GameAlert.h"
#include "game/ui/WaitLayer.h"

// Places the server link between test doubles: its requests land in `http`, where a test reads
// them by index and answers them by hand, and its calls to the start screen are recorded. The
// shell's setup goes first because it resets Global, which then receives the start screen. The
// link is initialised last, once the addresses, clock and client are in place. TearDown undoes
// this before the shell's own teardown.
void NetTest::SetUp() {
    ShellTest::SetUp();
    GameConfig& config = GameConfig::getInstance();
    config.apiBaseUrl = kApiBase;
    config.resourceBaseUrl = kResourceBase;
    config.archiveUrl = kArchiveUrl;
    config.accessKey = kAccessKey;
    engine::DeviceClock::useVirtual(kDeviceNow);
    engine::HttpClient::setInstance(&http);
    Global::getInstance()->startLayer = &startScreen;
    LinkSever::getInstance()->initData();
}

void NetTest::TearDown() {
    // Global and the HTTP client hold pointers to members of this fixture, so both are cleared
    // before it is destroyed.
    Global::getInstance()->startLayer = nullptr;
    engine::HttpClient::setInstance(nullptr);
    engine::DeviceClock::useReal();
    // The copy was taken when the fixture was constructed, before SetUp wrote the test addresses.
    GameConfig::getInstance() = savedConfig_;
    LinkSever::getInstance()->initData();
    ShellTest::TearDown();
}

std::shared_ptr<UserData> NetTest::filePlayer(int coin) {
    auto user = std::make_shared<UserData>();
    user->id = kPlayerId;
    user->sessKey = kSessKey;
    user->coin = coin;
    store().setUserDynamicData(user);
    return user;
}

void NetTest::expectRequests(const std::vector<ExpectedRequest>& cases) {
    for (const ExpectedRequest& c : cases) {
        // The count before the call is the index that the new request will get.
        size_t index = sentCount();
        c.send(link());
        // Stops at the first case that sends no request or more than one, since the checks below
        // read by that index.
        ASSERT_EQ(sentCount(), index + 1) << c.what;
        EXPECT_EQ(pathOf(index), c.path) << c.what;
        EXPECT_EQ(bodyOf(index), c.body) << c.what;
    }
}

std::string NetTest::pathOf(size_t index) const {
    const std::string& url = http.requests().at(index).url;
    const std::string base = kApiBase;
    // A URL outside the API, such as the archive's, comes back whole.
    return url.compare(0, base.size(), base) == 0 ? url.substr(base.size()) : url;
}

std::vector<std::string> NetTest::pathsSince(size_t from) const {
    std::vector<std::string> paths;
    for (size_t i = from; i < sentCount(); ++i) paths.push_back(pathOf(i));
    return paths;
}

void NetTest::reply(size_t index, const std::string& body) {
    http.answer(index, body);
    // The answer is set first, so that the delivery has something to hand over.
    http.deliverCompleted();
}

void NetTest::failTransfer(size_t index) {
    http.failTransfer(index);
    http.deliverCompleted();
}

std::string NetTest::success(const std::string& data, int serverTime) {
    // The server time travels as a number in "message", and `data` goes in as raw JSON:
    // success("[1]", 5) gives {"code":0,"message":5,"data":[1]}.
    return R"({"code":0,"message":)" + std::to_string(serverTime) + R"(,"data":)" + data + "}";
}

std::string NetTest::successWithoutData(int serverTime) {
    return R"({"code":0,"message":)" + std::to_string(serverTime) + "}";
}

std::string NetTest::refusal(int code, const std::string& message) {
    // Here "message" is text in quotes. It is not escaped, so it must hold no quotes or
    // backslashes.
    return R"({"code":)" + std::to_string(code) + R"(,"message":")" + message + R"("})";
}

std::vector<GameAlert*> NetTest::alerts() const {
    std::vector<GameAlert*> found;
    // The order is that of the sorted children. The pointers own nothing and last only as long as
    // the scene keeps the alerts.
    for (engine::Node* child : runningScene()->sortedChildren())
        if (auto* alert = dynamic_cast<GameAlert*>(child)) found.push_back(alert);
    return found;
}

std::vector<std::string> NetTest::alertTexts() const {
    std::vector<std::string> texts;
    for (GameAlert* alert : alerts()) texts.push_back(alert->shownText());
    return texts;
}

bool NetTest::waitOverlayShown() const { return runningScene()->getChildByTag(kWaitOverlayTag) != nullptr; }
