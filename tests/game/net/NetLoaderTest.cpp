// The staged loader moves on by exactly the reply its step names: on any success of that reply (with
// or without "data"), never on a refusal or a failed transfer, and never on the other replies of a step.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "game/ui/common/GameAlert.h"

using Strings = std::vector<std::string>;

namespace {

// One request of the loading phase; `advances` says whether its success alone calls "loadData" on
// the start screen.
struct LoaderCase {
    const char* what;
    std::function<void(LinkSever&)> send;
    bool advances;
};

// The table is built on the first call and shared by three tests, so a row added here is checked
// for success, refusal, failure and a missing start screen at once. The rows marked true are the
// same requests that the last test of this file lists by step number.
const std::vector<LoaderCase>& loaderRequests() {
    static const std::vector<LoaderCase> cases = {
        {"land list", [](LinkSever& l) { l.onHttpLandDynamicRequest(); }, true},
        {"crop list", [](LinkSever& l) { l.onHttpCropDynamicRequest(); }, false},
        {"seed catalog", [](LinkSever& l) { l.onHttpStaticSeedRequest(); }, true},
        {"consumable catalog", [](LinkSever& l) { l.onHttpStaticConsumeRequest(); }, false},
        {"harvest catalog", [](LinkSever& l) { l.onHttpStaticOutComeRequest(); }, false},
        {"factory product catalog", [](LinkSever& l) { l.onHttpStaticFactoryOutComeRequest(); }, false},
        {"seed stock", [](LinkSever& l) { l.onHttpWareHouseSeedRequest(); }, false},
        {"harvest stock", [](LinkSever& l) { l.onHttpWareHouseOutComeRequest(); }, false},
        {"consumable stock", [](LinkSever& l) { l.onHttpWareHouseConsumeRequest(); }, false},
        {"factory product stock", [](LinkSever& l) { l.onHttpWareHouseFactoryOutComeRequest(); }, false},
        {"recipes", [](LinkSever& l) { l.onHttpFactoryStaticRequest(); }, true},
        {"productions", [](LinkSever& l) { l.onHttpFactoryDynamicRequest(); }, false},
        {"partner items", [](LinkSever& l) { l.onHttpPartnerItemRequest(); }, true},
        {"partner status", [](LinkSever& l) { l.onHttpGetPartnerStatusRequest(); }, false},
        {"research catalog", [](LinkSever& l) { l.onHttpResearchListRequest(); }, true},
        {"research levels", [](LinkSever& l) { l.onHttpGetGradeinfoRequest(); }, false},
        {"dial prizes", [](LinkSever& l) { l.onHttpGetDrawingItemRequest(); }, true},
        {"messages", [](LinkSever& l) { l.onHttpMessageExchangeRequestNoStartLayer(); }, false},
        {"grade table", [](LinkSever& l) { l.onHttpGetUserGradeInfoRequest(); }, true},
        {"task catalog", [](LinkSever& l) { l.onHttpTaskListRequest(); }, true},
        {"task start", [](LinkSever& l) { l.onHttpAcceptTaskRequest(); }, false},
        {"sign-in rewards", [](LinkSever& l) { l.onHttpSigninRewardRequest(); }, true},
        {"version", [](LinkSever& l) { l.onHttpVersionCheckingRequest(); }, false},
    };
    return cases;
}

}  // namespace

// What matters is a success, not its content: an empty list, no "data" at all, and an object where
// a list belongs all move the loader on, and exactly once. A loader that waited for usable rows
// would stop at a player who has none.
TEST_F(NetTest, OnlyTheNamedReplyOfAStepAdvancesTheLoaderWhateverItsData) {
    const std::string bodies[] = {success("[]"), successWithoutData(), success("{}")};
    filePlayer();
    for (const auto& c : loaderRequests()) {
        for (const std::string& body : bodies) {
            startScreen.calls.clear();
            // Read anew for each round, since some replies send a request of their own, as the
            // partner items do, and indexes do not simply count the rounds.
            size_t index = sentCount();
            c.send(link());
            reply(index, body);
            EXPECT_EQ(startScreen.calls, c.advances ? Strings{"loadData"} : Strings{}) << c.what << ": " << body;
        }
    }
}

// The start screen's calls are not cleared between the cases, so a single wrong advance makes the
// test fail from that request on.
TEST_F(NetTest, ARefusedOrFailedReplyNeverAdvancesTheLoader) {
    filePlayer();
    for (const auto& c : loaderRequests()) {
        size_t index = sentCount();
        c.send(link());
        reply(index, refusal(1, "拒絕"));
        // The refusal has sent a refresh of the player in the meantime, so the second request is
        // not at the next index.
        index = sentCount();
        c.send(link());
        failTransfer(index);
        EXPECT_TRUE(startScreen.calls.empty()) << c.what;
    }
}

TEST_F(NetTest, TheLoaderRepliesSkipAMissingStartScreen) {
    filePlayer();
    // The handlers look the start screen up through this pointer when a reply comes. A success
    // that would move the loader on has to test it for null first; otherwise the test crashes.
    Global::getInstance()->startLayer = nullptr;
    for (const auto& c : loaderRequests()) {
        size_t index = sentCount();
        c.send(link());
        reply(index, success("[]"));
    }
    EXPECT_TRUE(alerts().empty());
}

// The company status at index 1 is still unanswered when "loadData" is recorded, so the loader
// does not wait for it.
TEST_F(NetTest, ThePartnerItemReplyAsksForTheCompanyStatusAndThenAdvances) {
    link().onHttpPartnerItemRequest();
    reply(0, success("[]"));
    EXPECT_EQ(pathsSince(1), Strings{"ame/getCompanysInfo"});
    EXPECT_EQ(startScreen.calls, Strings{"loadData"});
}

// An unreadable body must stop the player with an alert at each of these steps, since a loader
// that stood still without a word would look frozen. Four bodies are tried per step, and five for
// the version check and the login, which makes 2 x 5 + 9 x 4 = 46 rounds.
TEST_F(NetTest, AnUnreadableReplyOnTheWayIntoTheGameIsANetworkErrorAndGoesNoFurther) {
    struct Step {
        const char* what;
        std::function<void(LinkSever&)> send;
        bool needsData;  // a success without "data" leaves this step no way on either
    };
    const Step steps[] = {
        {"version check", [](LinkSever& l) { l.onHttpVersionCheckingRequest(); }, true},
        {"login", [](LinkSever& l) { l.onHttpLoginRequest("farmer", "0cc175b9"); }, true},
        {"step 1, land list", [](LinkSever& l) { l.onHttpLandDynamicRequest(); }, false},
        {"step 2, seed catalog", [](LinkSever& l) { l.onHttpStaticSeedRequest(); }, false},
        {"step 3, recipes", [](LinkSever& l) { l.onHttpFactoryStaticRequest(); }, false},
        {"step 4, partner items", [](LinkSever& l) { l.onHttpPartnerItemRequest(); }, false},
        {"step 6, research catalog", [](LinkSever& l) { l.onHttpResearchListRequest(); }, false},
        {"step 7, dial prizes", [](LinkSever& l) { l.onHttpGetDrawingItemRequest(); }, false},
        {"step 8, grade table", [](LinkSever& l) { l.onHttpGetUserGradeInfoRequest(); }, false},
        {"step 9, task catalog", [](LinkSever& l) { l.onHttpTaskListRequest(); }, false},
        {"step 10, sign-in rewards", [](LinkSever& l) { l.onHttpSigninRewardRequest(); }, false},
    };
    // Empty, a proxy's error page, cut off, plain text.
    const std::string unreadable[] = {"", "<html><body>502 Bad Gateway</body></html>", R"({"code":0,"message":1,"data":[)",
                                      "Service Unavailable"};
    for (const Step& step : steps) {
        std::vector<std::string> bodies(std::begin(unreadable), std::end(unreadable));
        // Added to this step's own copy of the list. The loader steps are spared it, because for
        // them a success without "data" is a normal advance.
        if (step.needsData) bodies.push_back(successWithoutData());
        for (const std::string& body : bodies) {
            SCOPED_TRACE(std::string(step.what) + ": " + body);
            runningScene()->removeAllChildren();
            startScreen.calls.clear();
            size_t index = sentCount();
            step.send(link());
            reply(index, body);

            // ASSERT, because the next line reads the first alert. The scene was emptied for this
            // round, so exactly one alert may be there.
            ASSERT_EQ(alertTexts(), Strings{"網絡錯誤"});
            EXPECT_EQ(alerts()[0]->getAlertType(), AlertNetworkError);
            EXPECT_TRUE(startScreen.calls.empty()) << "neither the title, the loader nor its next step";
            // Only the step's own request may have been sent. A network error must not set off the
            // player refresh that follows an ordinary refusal.
            EXPECT_EQ(sentCount(), index + 1) << "no refresh, no next request";
        }
    }
}
