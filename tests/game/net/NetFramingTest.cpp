// The framing every server operation shares: the server clock, the two failure alerts and the one
// refresh after a refusal, replies that are not replies, the wait overlay of blocking requests, and the
// form encoding of player texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "game/net/ServerReply.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/common/WaitLayer.h"
#include "support/LinkSeverTestAccess.h"

using Strings = std::vector<std::string>;

namespace {

const std::string kPlayerRefresh = "User/view_s";
// In this request "pky" stands before "sess_key"; the body is compared as text, so the order
// matters.
const std::string kPlayerRefreshBody = "user_id=7&pky=QWZKPLVBNXJYTCD&sess_key=s3ss10n";
// A std::string and not a plain literal, because the tests join it to raw literals with +. With
// neither "suspended" nor "terminated" set, it lets a test look at the envelope alone.
const std::string kAcceptedVersion =
    R"({"APIVersion":"3","minGameVersion":"16","suspended":false,"terminated":false})";

}  // namespace

// The offset keeps its sign: a server 5 behind the device gives -5. The case with equal clocks
// comes last, so it must overwrite that -5 with 0 and cannot pass on an untouched field.
TEST_F(NetTest, TheServerClockOffsetIsTheReplysServerTimeMinusTheDeviceClock) {
    struct Case {
        int serverTime;
        int offset;
    } cases[] = {{kDeviceNow + 10, 10}, {kDeviceNow - 5, -5}, {kDeviceNow, 0}};
    auto user = filePlayer();
    for (const auto& c : cases) {
        link().onHttpVersionCheckingRequest();
        replyLast(success(kAcceptedVersion, c.serverTime));
        EXPECT_EQ(user->serverTimeOffset, c.offset) << "server time " << c.serverTime;
    }
}

// On a success the server time travels in "message". The first body has none, the second has it as
// quoted text, and digits in quotes are not converted.
TEST_F(NetTest, ASuccessWithoutANumericServerTimeLeavesTheClockOffsetAsItWas) {
    const std::string bodies[] = {R"({"code":0,"data":)" + kAcceptedVersion + "}",
                                  R"({"code":0,"message":"1700000099","data":)" + kAcceptedVersion + "}"};
    auto user = filePlayer();
    for (const std::string& body : bodies) {
        // Set anew for each body and different from zero, so a reply that wrongly reset the offset
        // would show.
        user->serverTimeOffset = 25;
        link().onHttpVersionCheckingRequest();
        replyLast(body);
        EXPECT_EQ(user->serverTimeOffset, 25) << body;
    }
}

// The path is that of the plot list, whose success moves the loader on, so a missing response
// taken for a success would show in the start screen's calls.
TEST_F(NetTest, AReplyWithoutAResponseDoesNothing) {
    filePlayer();
    LinkSeverTestAccess::receive(link(), "seed/getSeedList_s", nullptr);
    LinkSeverTestAccess::receiveResource(link(), nullptr);
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(startScreen.calls.empty());
    EXPECT_EQ(sentCount(), 0u);
}

// In a refusal "message" holds the text to show and not a time. The reply also carries a complete
// plot, which would be filed if the data were read before the code.
TEST_F(NetTest, ARefusalShowsTheServerTextAppliesNothingAndRefreshesThePlayerOnce) {
    filePlayer();
    link().onHttpLandDynamicRequest();
    reply(0, R"({"code":3,"message":"土地資料錯誤",)"
             R"("data":[{"l_id":"1","l_state":"4","l_plantNumber":"3","l_p":"0"}]})");

    EXPECT_EQ(alertTexts(), Strings{"土地資料錯誤"});
    EXPECT_EQ(alerts()[0]->getAlertType(), AlertMessage);
    EXPECT_FALSE(alerts()[0]->returnsToStart());
    EXPECT_EQ(store().getLandDynamicData().size(), 0u);
    EXPECT_TRUE(startScreen.calls.empty());
    // The refresh must exist before its body is read at index 1, hence ASSERT and not EXPECT.
    ASSERT_EQ(pathsSince(1), Strings{kPlayerRefresh});
    EXPECT_EQ(bodyOf(1), kPlayerRefreshBody);
}

// Request 0 is the plot list and request 1 the refresh it caused. Were a refused refresh to cause
// another, a server that keeps refusing would be asked without end, with one more alert each time.
TEST_F(NetTest, ARefusedRefreshShowsItsTextAndSendsNoFurtherRefresh) {
    filePlayer();
    link().onHttpLandDynamicRequest();
    reply(0, refusal(3, "土地資料錯誤"));
    reply(1, refusal(9, "登入已失效"));

    EXPECT_EQ(alertTexts(), (Strings{"土地資料錯誤", "登入已失效"}));
    EXPECT_EQ(sentCount(), 2u);
}

// Code 4 is handled apart from the others: its alert returns to the start and no refresh is sent.
// Both requests here are sent by the test itself, so a count of 2 means that neither refusal added
// one.
TEST_F(NetTest, AnEndedSessionLeadsBackToTheStartScreenWithoutARefresh) {
    filePlayer();
    link().onHttpLandDynamicRequest();
    reply(0, refusal(4, "登入已失效，請重新登入"));
    link().onHttpUserInfoRequest();
    reply(1, refusal(4, "登入已失效，請重新登入"));

    ASSERT_EQ(alertTexts(), (Strings{"登入已失效，請重新登入", "登入已失效，請重新登入"}));
    EXPECT_TRUE(alerts()[0]->returnsToStart()) << "an action";
    EXPECT_TRUE(alerts()[1]->returnsToStart()) << "the refresh";
    EXPECT_EQ(sentCount(), 2u) << "no refresh follows either";
    EXPECT_EQ(store().getLandDynamicData().size(), 0u);
}

TEST_F(NetTest, AFailedTransferShowsTheNetworkErrorAndSendsNothingMore) {
    struct Case {
        const char* what;
        long status;  // 0: no reply at all
    } cases[] = {{"no reply", 0}, {"server error", 500}, {"not found", 404}};
    filePlayer();
    for (const auto& c : cases) {
        // Alerts are children of the running scene, so emptying it leaves each case with its own
        // alerts only.
        runningScene()->removeAllChildren();
        size_t index = sentCount();
        link().onHttpWareHouseSeedRequest();
        if (c.status == 0) {
            failTransfer(index);
        } else {
            // The body is a valid success, so the status alone has to turn the reply into a
            // failure.
            http.answer(index, success("[]"), c.status);
            http.deliverCompleted();
        }
        EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"}) << c.what;
        EXPECT_EQ(alerts().at(0)->getAlertType(), AlertNetworkError) << c.what;
        EXPECT_EQ(sentCount(), index + 1) << c.what;
    }
}

TEST_F(NetTest, ABodyThatIsNotAReplyIsAFailedTransferWhileOneAtTheNestingLimitIsRead) {
    // The outer object counts as one level, so depth 3 gives "data":[[]], two arrays inside the
    // object.
    auto nested = [](int depth) {
        // "data" is the second level; `depth` levels in all.
        return R"({"code":0,"message":1,"data":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    // A body is read only if it is one whole JSON object in valid UTF-8, with a whole-number code
    // if it has one and nesting within the limit. A missing code is accepted and handled as a
    // success. The 200000 open brackets could exhaust the stack of a parser that recursed without
    // a bound.
    struct Case {
        const char* what;
        std::string body;
        bool read;
    } cases[] = {
        {"empty", "", false},
        {"text", "服務暫停", false},
        {"html", "<html><body>502</body></html>", false},
        {"array", "[1,2,3]", false},
        {"number", "42", false},
        {"cut short", R"({"code":0,"data":[)", false},
        {"two documents", R"({"code":0}{"code":0})", false},
        {"bad UTF-8", "{\"code\":0,\"message\":1,\"data\":[\"\xff\xfe\"]}", false},
        {"code as text", R"({"code":"0","message":1,"data":[]})", false},
        {"code as fraction", R"({"code":0.5,"message":1,"data":[]})", false},
        {"one level too deep", nested(ServerReply::kMaxNesting + 1), false},
        {"endless nesting", std::string(200000, '['), false},
        {"at the nesting limit", nested(ServerReply::kMaxNesting), true},
        {"without code", R"({"message":1,"data":[]})", true},
    };
    for (const auto& c : cases) {
        startScreen.calls.clear();
        runningScene()->removeAllChildren();
        size_t logLines = log.lines().size();
        size_t index = sentCount();
        // The seed catalog is used because its success is visible: it moves the loader on, so
        // "loadData" tells a body that was read from one that was not.
        link().onHttpStaticSeedRequest();
        reply(index, c.body);

        EXPECT_EQ(startScreen.calls, c.read ? Strings{"loadData"} : Strings{}) << c.what;
        EXPECT_EQ(alertTexts(), c.read ? Strings{} : Strings{"網絡錯誤"}) << c.what;
        EXPECT_EQ(sentCount(), index + 1) << c.what << ": no refresh follows";
        std::vector<std::string> lines = log.lines();
        // Each case asks the same path, so an older line would match as well. The log must also
        // have grown since this case began.
        bool logged = lines.size() > logLines && lines.back().find("Crops/get_item_list") != std::string::npos;
        EXPECT_EQ(logged, !c.read) << c.what;
    }
}

// Only the network error sends no refresh, and its empty text is replaced by the standard one. The
// second case returns to the start and still refreshes, so returning to the start does not by
// itself hold the refresh back.
TEST_F(NetTest, TheAlertsOfErrorMessagesAndWhichOfThemRefreshThePlayer) {
    struct Case {
        int type;
        const char* text;
        int returnToStart;
        const char* shown;
        bool refreshes;
    } cases[] = {
        {AlertMessage, "金幣不足", 0, "金幣不足", true},
        {AlertMessage, "帳號錯誤", 1, "帳號錯誤", true},
        {AlertNetworkError, "", 0, "網絡錯誤", false},
        {AlertUpdateRequired, "請更新至最新版本", 0, "請更新至最新版本", true},
    };
    filePlayer();
    for (const auto& c : cases) {
        runningScene()->removeAllChildren();
        size_t before = sentCount();
        link().onHttpErrorMessages(c.type, c.text, c.returnToStart);

        ASSERT_EQ(alertTexts(), Strings{c.shown}) << c.text;
        EXPECT_EQ(alerts()[0]->getAlertType(), c.type) << c.text;
        EXPECT_EQ(alerts()[0]->returnsToStart(), c.returnToStart == 1) << c.text;
        EXPECT_EQ(alerts()[0]->getLocalZOrder(), kAlertZOrder) << c.text;
        EXPECT_EQ(pathsSince(before), c.refreshes ? Strings{kPlayerRefresh} : Strings{}) << c.text;
    }
}

// The overlay has to go on every way out, even where no response arrives and nothing else happens.
// A path that returned before removing it would leave the game covered.
TEST_F(NetTest, ABlockingRequestCoversTheScreenUntilItsReplyWhateverTheOutcome) {
    enum Outcome { Success, Refused, Failed, Garbage, NoResponse };
    struct Case {
        const char* what;
        Outcome outcome;
    } cases[] = {{"success", Success}, {"refused", Refused}, {"failed", Failed}, {"garbage", Garbage},
                 {"no response", NoResponse}};
    filePlayer();
    for (const auto& c : cases) {
        runningScene()->removeAllChildren();
        size_t index = sentCount();
        link().onHttpAcceptTaskRequest();
        ASSERT_TRUE(waitOverlayShown()) << c.what;
        EXPECT_EQ(runningScene()->getChildByTag(kWaitOverlayTag)->getLocalZOrder(), kWaitOverlayZOrder);

        switch (c.outcome) {
            case Success: reply(index, success("{}")); break;
            case Refused: reply(index, refusal(1, "任務錯誤")); break;
            case Failed: failTransfer(index); break;
            case Garbage: reply(index, "<html>"); break;
            // Handed straight to the receiver, as the fake server has no such outcome in use here.
            // The request at `index` stays unanswered, which disturbs nothing because this case is
            // the last.
            case NoResponse: LinkSeverTestAccess::receive(link(), "task/auto_start_task_s", nullptr); break;
        }
        EXPECT_FALSE(waitOverlayShown()) << c.what;
    }
}

TEST_F(NetTest, ABlockingReplyRemovesTheOverlayBeforeItsAlert) {
    filePlayer();
    link().onHttpModifyUserNameRequest("小明");
    reply(0, refusal(5, "名稱已被使用"));

    EXPECT_FALSE(waitOverlayShown());
    EXPECT_EQ(alertTexts(), Strings{"名稱已被使用"});
}

// A space becomes "+" and a real plus "%2B", so the two stay apart, and an encoded "&" or "="
// cannot start a new field. Characters outside ASCII go byte by byte in UTF-8: 農 is %E8%BE%B2. No
// player is filed, and the login body carries no session fields.
TEST_F(NetTest, PlayerTextsAreFormEncodedAndEverythingElseGoesAsItIs) {
    link().onHttpLoginRequest("農夫 a&b=c+d%~!", "9ed8c4b7f0fce179af2af2a292eaa124");
    EXPECT_EQ(bodyOf(0),
              "username=%E8%BE%B2%E5%A4%AB+a%26b%3Dc%2Bd%25%7E%21&password=9ed8c4b7f0fce179af2af2a292eaa124"
              "&pky=QWZKPLVBNXJYTCD");
}

TEST_F(NetTest, AddressesAndTheAccessKeyComeFromTheConfiguration) {
    GameConfig::getInstance().apiBaseUrl = "https://farm.example.org/v3/www/index.php/api/";
    GameConfig::getInstance().accessKey = "ABCDEFGHIJKLMNO";
    // Runs after both settings are changed, so the request is built from the new values. The base
    // address ends in a slash and the path is appended as it is.
    link().initData();
    link().onHttpVersionCheckingRequest();

    EXPECT_EQ(http.requests().at(0).url, "https://farm.example.org/v3/www/index.php/api/Status/getServerVersion");
    EXPECT_EQ(bodyOf(0), "pky=ABCDEFGHIJKLMNO");
}
