// Accounts on the start screen: what a successful login remembers, the quick registration through the
// terms, and a refused login or registration, whose credentials are gone before the alert is dismissed
// and whose alert leads to a fresh start screen.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/StartFixture.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "game/data/LocationGameData.h"
#include "game/app/StartScene.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/start/TermLayer.h"
#include "game/ui/common/UIManage.h"

namespace {

using Strings = std::vector<std::string>;

LocationGameData& local() { return *LocationGameData::getInstance(); }

class StartAccountTest : public StartTest {
protected:
    // Runs from entering the screen up to a sent login; the caller still has to answer the
    // User/login request.
    void loginByHand(const std::string& name, const std::string& password) {
        reachStartPanel();
        tapWidget("Button_UserLogin");
        // The account panel fills in a stored name, so the field is emptied first and the request
        // carries just the given name.
        field("TextField_Acount")->setString("");
        type("TextField_Acount", name);
        type("TextField_Password", password);
        tapWidget("Button_Login");
    }

    // Looks only at the direct children of the running scene. Null means that no terms are open,
    // which the tests use to tell that they closed.
    TermLayer* termsOnStage() const {
        for (engine::Node* child : runningScene()->sortedChildren())
            if (auto* terms = engine::nodeCast<TermLayer>(child)) return terms;
        return nullptr;
    }

    // Opens the terms and scrolls to their end, where the box and the confirm button are.
    TermLayer* openTerms() {
        tapWidget("Button_Register");
        frames(30);  // past the "open" action
        TermLayer* terms = termsOnStage();
        // Null goes back to the caller to assert on, because the ASSERT macros of GoogleTest work
        // only in functions that return void.
        if (!terms) return nullptr;
        auto* view = dynamic_cast<engine::ui::ScrollView*>(engine::ui::Widget::seekByName(terms->getTree(), "NoticePanel"));
        if (view) view->jumpToPercentVertical(100);
        return terms;
    }

    // Opens the terms, ticks the box and confirms, all by taps.
    void acceptTerms() {
        TermLayer* terms = openTerms();
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_NE(terms, nullptr);
        tap(*terms->getTermsAccepted());
        // Checked before confirming, because a confirm tap on unticked terms brings up an alert
        // and sends nothing.
        ASSERT_TRUE(terms->getTermsAccepted()->isSelected());
        tap(*confirmButtonOf(*terms));
    }

    // Picks the button by type and not by name: the first Button among the children of
    // NoticePanel. A button added to the panel ahead of it would be tapped instead. The tree must
    // have a NoticePanel.
    static engine::ui::Button* confirmButtonOf(TermLayer& terms) {
        auto* view = dynamic_cast<engine::ui::ScrollView*>(engine::ui::Widget::seekByName(terms.getTree(), "NoticePanel"));
        for (const auto& child : view->getChildren())
            if (auto* button = engine::nodeCast<engine::ui::Button>(child.get())) return button;
        return nullptr;
    }
};

// The requests that follow an accepted login or quick registration, in the order they are sent.
// The tests compare the whole list, so an extra, missing or reordered request fails them.
const Strings kFirstStep = {"seed/getSeedList_s", "Plant/getcrop", "Status/getServerVersion"};

}  // namespace

TEST_F(StartAccountTest, AFirstManualLoginRemembersTheNameAndTheDigestThenStartsTheLoader) {
    loginByHand("farmer01", "secret");
    // Counted after the login request went out, so that pathsSince(sent) holds only what the
    // accepted reply sets off.
    size_t sent = sentCount();
    reply(lastRequestTo("User/login"), acceptedLogin());

    EXPECT_EQ(local().getUserName(), "farmer01");
    // The digest is kept and not the typed word, so that a later automatic login can send the
    // stored value unchanged.
    EXPECT_EQ(local().getUserPassword(), kSecretDigest);
    EXPECT_EQ(start->getLoadStep(), 1);
    // One step of thirteen, about 7.69 percent.
    EXPECT_FLOAT_EQ(progress(), 100.0f / 13);
    EXPECT_EQ(pathsSince(sent), kFirstStep);
    EXPECT_TRUE(shown("Panel_LoadLayer"));
}

TEST_F(StartAccountTest, ALoginLeavesCredentialsAlreadyStoredAsTheyAre) {
    // The name is stored, the password is not: the player types it on the account panel.
    storeCredentials("farmer01", "");
    // Without a stored password there is no automatic login, so the screen stops at the start
    // panel.
    reachStartPanel();
    tapWidget("Button_UserLogin");
    type("TextField_Password", "secret");
    tapWidget("Button_Login");
    reply(lastRequestTo("User/login"), acceptedLogin());
    EXPECT_EQ(local().getUserName(), "farmer01");
    // Still empty after an accepted login: a stored name is enough to keep the login from writing
    // either value.
    EXPECT_EQ(local().getUserPassword(), "");
    EXPECT_EQ(start->getLoadStep(), 1);

    discardSession();
    storeCredentials("guest_9f3a", "p4ss");
    // Now both values are stored, so the automatic login has gone out by itself and its request is
    // the one answered next.
    reachStartPanel();
    reply(lastRequestTo("User/login"), acceptedLogin());
    EXPECT_EQ(local().getUserName(), "guest_9f3a");
    EXPECT_EQ(local().getUserPassword(), "p4ss") << "the automatic login keeps the stored value";
    EXPECT_EQ(start->getLoadStep(), 1);
}

TEST_F(StartAccountTest, AcceptedTermsRegisterAQuickAccountAndStartTheLoader) {
    reachStartPanel();
    // Counted before the terms open, which makes request number sent the token request and sent +
    // 1 the registration.
    size_t sent = sentCount();
    acceptTerms();

    EXPECT_EQ(termsOnStage(), nullptr) << "the terms closed";
    // Only the token is asked for at this point; the registration waits for it, since its body has
    // to carry it.
    ASSERT_EQ(pathsSince(sent), Strings{"user/requestRegisterToken"});
    EXPECT_EQ(bodyOf(sent), "pky=QWZKPLVBNXJYTCD");
    // A sent login changes this state, a registration under way does not.
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits);
    EXPECT_FALSE(shown("Panel_StartLayer")) << "no second registration while this one is on its way";
    EXPECT_TRUE(shown("Panel_LoadLayer"));

    reply(sent, success(R"({"token":"a1b2c3"})"));
    ASSERT_EQ(pathOf(sent + 1), "user/flashregister");
    EXPECT_EQ(bodyOf(sent + 1), "pky=QWZKPLVBNXJYTCD&token=a1b2c3");

    reply(sent + 1, quickRegistration());
    // Nothing was typed, so both values come from the server's reply, and the password is stored
    // as received and not as a digest.
    EXPECT_EQ(local().getUserName(), "guest_9f3a");
    EXPECT_EQ(local().getUserPassword(), "p4ss");
    for (const char* hidden : {"Panel_StartLayer", "Panel_AcountLayer", "Panel_RegisterLayer"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown("Panel_LoadLayer"));
    EXPECT_EQ(start->getLoadStep(), 1);
    EXPECT_FLOAT_EQ(progress(), 100.0f / 13);
    // Counting from sent + 2 leaves out the token and registration requests.
    EXPECT_EQ(pathsSince(sent + 2), kFirstStep);
}

TEST_F(StartAccountTest, AQuickRegistrationThatFailsBringsTheStartPanelBackAndCanBeTriedAgain) {
    // The transfer itself fails, the server refuses with a message, or it reports success but
    // delivers no data.
    enum Answer { Failed, Refused, Empty };
    // Both requests of a quick registration meet each of the three answers. A refusal shows the
    // server's own text, while a failed transfer and a success without data show the same network
    // message.
    struct Case {
        const char* what;
        const char* failingPath;
        Answer answer;
        const char* alert;  // what the player reads
    } cases[] = {
        {"token transfer failed", "user/requestRegisterToken", Failed, "網絡錯誤"},
        {"token refused", "user/requestRegisterToken", Refused, "暫停註冊"},
        {"token reply without data", "user/requestRegisterToken", Empty, "網絡錯誤"},
        {"account transfer failed", "user/flashregister", Failed, "網絡錯誤"},
        {"account refused", "user/flashregister", Refused, "暫停註冊"},
        {"account reply without data", "user/flashregister", Empty, "網絡錯誤"},
    };
    for (const Case& c : cases) {
        discardSession();
        reachStartPanel();
        acceptTerms();
        // The registration request exists only once the token request has been answered well.
        if (std::string(c.failingPath) == "user/flashregister")
            reply(lastRequestTo("user/requestRegisterToken"), success(R"({"token":"a1b2c3"})"));
        size_t failing = lastRequestTo(c.failingPath);
        switch (c.answer) {
            case Failed: failTransfer(failing); break;
            case Refused: reply(failing, refusal(9, "暫停註冊")); break;
            case Empty: reply(failing, successWithoutData()); break;
        }

        EXPECT_EQ(alertTexts(), Strings{c.alert}) << c.what;
        EXPECT_TRUE(shown("Panel_StartLayer")) << c.what;
        EXPECT_FALSE(shown("Panel_LoadLayer")) << c.what;
        EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits) << c.what;
        EXPECT_EQ(start->getLoadStep(), 0) << c.what;

        // Removed without a tap, so the retry runs on the same start screen with no alert over it.
        for (GameAlert* alert : alerts()) alert->removeFromParent();
        size_t sent = sentCount();
        acceptTerms();
        // The retry begins with a new token, even where the first try had received one and failed
        // at the account.
        EXPECT_EQ(pathsSince(sent), Strings{"user/requestRegisterToken"}) << c.what << ": tried again";
        EXPECT_FALSE(shown("Panel_StartLayer")) << c.what;
        runningScene()->removeAllChildren();
    }
}

TEST_F(StartAccountTest, UntickedTermsSendNothingAndStayUp) {
    reachStartPanel();
    TermLayer* terms = openTerms();
    ASSERT_NE(terms, nullptr);
    // Counted with the terms already open, so that only the confirm tap is measured.
    size_t sent = sentCount();
    tap(*confirmButtonOf(*terms));

    EXPECT_EQ(alertTexts(), Strings{"你必須確認服務條款方可進行遊戲"});
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0]->getLocalZOrder(), kAlertZOrder);
    EXPECT_EQ(sentCount(), sent);
    // Compared by address, so terms that closed and opened again would not pass.
    EXPECT_EQ(termsOnStage(), terms);
}

TEST_F(StartAccountTest, ARefusedAccountForgetsTheCredentialsAtOnceAndTheAlertLeadsToAFreshStartScreen) {
    struct Case {
        const char* what;
        // Drives one way in up to and including the refused reply, so that all three share the
        // checks in the loop.
        std::function<void()> refuse;
    };
    const std::vector<Case> cases = {
        {"automatic login",
         [this] {
             // Stored before the screen is entered, so that the login goes out by itself and the
             // refusal has values to clear.
             storeCredentials("farmer01", kSecretDigest);
             reachStartPanel();
             reply(lastRequestTo("User/login"), refusal(2, "帳號或密碼錯誤"));
         }},
        {"manual login",
         [this] {
             // Storage is empty before this login, so here the checks show that a refusal leaves
             // none of the typed values behind.
             loginByHand("farmer01", "secret");
             reply(lastRequestTo("User/login"), refusal(2, "帳號或密碼錯誤"));
         }},
        {"quick registration",
         [this] {
             // Reached with empty storage; stored credentials would start an automatic login in
             // place of the start panel.
             reachStartPanel();
             // Written while the registration is under way, so that the refusal has something to clear.
             storeCredentials("farmer01", kSecretDigest);
             acceptTerms();
             reply(lastRequestTo("user/requestRegisterToken"), success(R"({"token":"a1b2c3"})"));
             reply(lastRequestTo("user/flashregister"), refusal(3, "註冊人數已滿"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::getInstance()->reset();
        discardSession();
        storeCredentials("", "");
        c.refuse();
        frames(1);

        // If they stayed until the tap, a game closed with the alert still up would log in with
        // them again at its next start.
        EXPECT_EQ(local().getUserName(), "");
        EXPECT_EQ(local().getUserPassword(), "");
        ASSERT_EQ(alerts().size(), 1u);
        GameAlert* alert = alerts()[0];
        EXPECT_TRUE(alert->returnsToStart());
        EXPECT_NE(alert->shownText(), "");
        EXPECT_EQ(start->getLoadStep(), 0);
        engine::Ptr<engine::Node> oldTree(start->getLoginTree());
        // Held, so that the new layer cannot take the old one's address once the old one is freed.
        engine::Ptr<StartLayer> oldStart(start);

        size_t sent = sentCount();
        tap(*engine::ui::Widget::seekByName(alert->getTree(), "Button_sure"));
        frames(1);
        // The new layer is found through the global slot, as the fixture's own pointer still names
        // the old one until it is switched over below.
        auto* fresh = dynamic_cast<StartLayer*>(Global::getInstance()->startLayer);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, oldStart.get());
        EXPECT_NE(engine::nodeCast<StartScene>(runningScene()), nullptr);
        start = fresh;
        EXPECT_NE(start->getLoginTree(), oldTree.get());
        EXPECT_EQ(field("TextField_Acount")->getString(), "");
        EXPECT_EQ(field("TextField_Password")->getString(), "");
        // The fresh screen begins with the version check again, so it has to be answered before
        // anything further happens.
        EXPECT_EQ(pathsSince(sent).back(), "Status/getServerVersion");

        acceptVersion();
        // Three seconds, past the two-second delay after which stored credentials would have
        // logged in.
        frames(3 * 60);
        EXPECT_TRUE(shown("Panel_StartLayer")) << "nothing left to log in with";
        EXPECT_FALSE(shown("Panel_LoadLayer"));
    }
}
