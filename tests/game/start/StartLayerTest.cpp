// The start screen up to the first login: what entering shows and sends, the title animations after
// an accepted version check, the automatic login two seconds later, the start and account panels,
// the register panel's buttons, and which states let the back key end the game.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/StartFixture.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "game/app/StartScene.h"
#include "game/ui/common/GameAlert.h"
#include "game/ui/start/TermLayer.h"
#include "game/ui/common/UIManage.h"

namespace {

// Turns seconds into the counts that frames() takes, so three seconds are 3 * 60 = 180 frames.
constexpr int kFramesPerSecond = 60;

// One looping title animation: the widget it stands in for, its pictures and its depth. The same
// table drives the checks of the start, of the timing and of the picture files.
struct TitleLoopCase {
    const char* widget;
    const char* framePrefix;  // "picture/animation/<folder>/<prefix>"
    // Orders the sprite among the widget's siblings: 0 for the back tree and the farmer, 10 for
    // the other six.
    int zOrder;
};

const TitleLoopCase kTitleLoops[] = {
    {"Image_tree_back", "picture/animation/shuback/shul", 0}, {"Image_tree_pro", "picture/animation/shupro/shur", 10},
    {"Image_famer", "picture/animation/ren/ren", 0},          {"Image_grassOne", "picture/animation/caol/caol", 10},
    {"Image_grassTwo", "picture/animation/caor/caor", 10},    {"Image_shine", "picture/animation/guang/guang", 10},
    {"Image_flower", "picture/animation/hua/hua", 10},        {"Image_mushroom", "picture/animation/mogu/mogu", 10},
};

std::string framePath(const std::string& prefix, int frame) { return prefix + "000" + std::to_string(frame) + ".png"; }

// The sprite the title put in the widget's place: a sibling showing one of the loop's frames.
engine::Sprite* titleSpriteOf(const engine::Node& widget, const std::string& framePrefix) {
    for (const auto& sibling : widget.getParent()->getChildren()) {
        auto* sprite = engine::nodeCast<engine::Sprite>(sibling.get());
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. It keeps loops apart whose sprites share a parent.
        if (sprite && sprite->getPicturePath().rfind(framePrefix, 0) == 0) return sprite;
    }
    return nullptr;
}

// This tree replaces no widget and is a child of the layer itself, so it is looked for there and
// not in the login tree. Null means that the title has not started.
engine::Sprite* growingTreeOf(const StartLayer& layer) {
    for (const auto& child : layer.getChildren()) {
        auto* sprite = engine::nodeCast<engine::Sprite>(child.get());
        if (sprite && sprite->getPicturePath().rfind("picture/animation/shu/shus", 0) == 0) return sprite;
    }
    return nullptr;
}

// Checked as a group wherever the screen must not offer or load anything yet.
const char* const kPanels[] = {"Panel_StartLayer", "Panel_AcountLayer", "Panel_RegisterLayer", "Panel_LoadLayer"};

}  // namespace

TEST_F(StartTest, EnteringShowsTheVersionAsksTheServerAndShowsNoPanelYet) {
    enterStartScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_NE(engine::nodeCast<StartScene>(start->getParent()), nullptr);
    EXPECT_FLOAT_EQ(start->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(start->getAnchorPoint().y, 0.5f);

    engine::Node* tree = start->getLoginTree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getParent(), start);
    EXPECT_FLOAT_EQ(tree->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(tree->getPosition().x, 568);
    EXPECT_FLOAT_EQ(tree->getPosition().y, 320);
    // With the anchor in the middle, the left edge lies at 568 - 1136 / 2 = 0.
    EXPECT_EQ(tree->convertToWorldSpace({0, 0}).x, 0) << "the 1136 x 640 tree covers the screen";

    auto* version = dynamic_cast<engine::ui::Text*>(widget("gameVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "Ver.1.0.16");
    EXPECT_TRUE(shown("gameVersion"));

    // Fatal on failure, because the next lines read request 0.
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(pathOf(0), "Status/getServerVersion");
    EXPECT_EQ(bodyOf(0), "pky=QWZKPLVBNXJYTCD");

    for (const char* panel : kPanels) EXPECT_FALSE(shown(panel)) << panel;
    // The buttons' own flags are on although their panel is hidden, so showing the panel is enough
    // to bring them up.
    EXPECT_TRUE(widget("Button_register_sure")->isVisible());
    EXPECT_TRUE(widget("Button_register_back")->isVisible());
    EXPECT_TRUE(field("TextField_Password")->isPasswordEnabled());
    EXPECT_TRUE(field("TextField_register_password")->isPasswordEnabled());
    EXPECT_TRUE(field("TextField_register_confirmPassword")->isPasswordEnabled());
    EXPECT_EQ(start->getLoadStep(), 0);
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits);

    // With both values stored an automatic login would be possible. Five seconds are well past its
    // two-second delay, so the silence shows that the delay does not begin on entering but only
    // with an accepted version.
    storeCredentials("farmer01", kSecretDigest);
    frames(5 * kFramesPerSecond);
    EXPECT_EQ(sentCount(), 1u) << "without the server's answer the start screen goes no further";
    for (const char* panel : kPanels) EXPECT_FALSE(shown(panel)) << panel;
}

TEST_F(StartTest, AnAcceptedVersionStartsTheEightTitleLoopsAndTheGrowingTree) {
    enterStartScreen();
    acceptVersion();

    for (const TitleLoopCase& loop : kTitleLoops) {
        SCOPED_TRACE(loop.widget);
        engine::Node* image = widget(loop.widget);
        ASSERT_NE(image, nullptr);
        // The widget is hidden and not removed: its position is the place of the sprite, and it is
        // shown again when the layer leaves the stage.
        EXPECT_FALSE(image->isVisible());
        engine::Sprite* sprite = titleSpriteOf(*image, loop.framePrefix);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getPicturePath(), framePath(loop.framePrefix, 1));
        EXPECT_EQ(sprite->getLocalZOrder(), loop.zOrder);
        EXPECT_FLOAT_EQ(sprite->getPosition().x, image->getPosition().x);
        EXPECT_FLOAT_EQ(sprite->getPosition().y, image->getPosition().y);
        EXPECT_GT(sprite->getContentSize().width, 0) << "the frame picture is in the app's data";
    }
    engine::Sprite* tree = growingTreeOf(*start);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getLocalZOrder(), 10);
    // Half of 1136 and half of 640, the middle of the screen.
    EXPECT_FLOAT_EQ(tree->getPosition().x, 568);
    EXPECT_FLOAT_EQ(tree->getPosition().y, 320);

    // Frame k shows from (k - 1) x 0.1 s; the loops go back to frame 1 after 1.5 s and start over.
    struct Moment {
        int frames;  // since the version reply, at 60 a second
        int loopFrame;
        int treeFrame;
    };
    // A picture lasts 6 frames, and each moment lies 3 frames into one, so a frame of drift does
    // not change the result. At 57, nine pictures (54 frames) are over and the loop shows its
    // tenth, while the tree stays at its ninth and last. At 93 the loop is 3 frames into its
    // second round of 90 and shows picture 1 again; 273 is 3 frames into the fourth round.
    const Moment moments[] = {{3, 1, 1}, {9, 2, 2}, {57, 10, 9}, {87, 15, 9}, {93, 1, 9}, {99, 2, 9}, {273, 1, 9}};
    int elapsed = 0;
    for (const Moment& moment : moments) {
        // The moments count from the version reply, so only the difference is run: from 9 to 57
        // that is 48 frames.
        frames(moment.frames - elapsed);
        elapsed = moment.frames;
        for (const TitleLoopCase& loop : kTitleLoops)
            EXPECT_EQ(titleSpriteOf(*widget(loop.widget), loop.framePrefix)->getPicturePath(),
                      framePath(loop.framePrefix, moment.loopFrame))
                << loop.widget << " after " << moment.frames << " frames";
        EXPECT_EQ(tree->getPicturePath(), framePath("picture/animation/shu/shus", moment.treeFrame))
            << "after " << moment.frames << " frames";
    }
    // Nine pictures of 6 frames each are through after 54 frames, long before the last moment at
    // 273.
    EXPECT_EQ(tree->getNumberOfRunningActions(), 0) << "the tree grows once and stays grown";
}

TEST_F(StartTest, EveryTitleFrameAndPictureOfTheStartScreenIsInTheAppsData) {
    // No screen is entered here. The files are looked up directly, so a missing picture is
    // reported by its path and not by a gap in an animation.
    engine::FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    std::vector<std::string> pictures = {"studio/UI/Tutorial/farm/logAndRegister/confirm.png",
                                         "studio/UI/GameEmailLayer/farm/email/can12.png",
                                         "studio/UI/GameEmailLayer/farm/email/gou.png"};
    // Frame numbers begin at 1, so the count itself is the last frame and belongs to the range.
    for (const TitleLoopCase& loop : kTitleLoops)
        for (int frame = 1; frame <= StartLayer::kAnimationFrameCount; ++frame)
            pictures.push_back(framePath(loop.framePrefix, frame));
    for (int frame = 1; frame <= StartLayer::kGrowingTreeFrameCount; ++frame)
        pictures.push_back(framePath("picture/animation/shu/shus", frame));
    for (const std::string& picture : pictures)
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(picture)) << picture;
}

TEST_F(StartTest, ARefusedVersionStopsTheStartScreenBeforeTheTitle) {
    // One reply for each reason to stop: terminated, suspended, and a minimum version of 17 where
    // the first two ask for 16. Only one thing is wrong in each, so no reason can hide behind
    // another.
    const char* const refusals[] = {
        R"("minGameVersion":"16","suspended":false,"terminated":true)",
        R"("minGameVersion":"16","suspended":true,"terminated":false)",
        R"("minGameVersion":"17","suspended":false,"terminated":false)",
    };
    // Stored so that an automatic login would show up if a refusal did not prevent it.
    storeCredentials("farmer01", kSecretDigest);
    for (const char* members : refusals) {
        SCOPED_TRACE(members);
        enterStartScreen();
        size_t sent = sentCount();
        // The version request is the latest one sent, so its index comes from the count and holds
        // whatever earlier rounds have sent.
        reply(sent - 1, versionReply(members));
        // One second more than the delay of the automatic login.
        frames(3 * kFramesPerSecond);
        EXPECT_EQ(alerts().size(), 1u);
        EXPECT_TRUE(widget("Image_famer")->isVisible()) << "no title animation";
        EXPECT_EQ(growingTreeOf(*start), nullptr);
        EXPECT_EQ(sentCount(), sent) << "no automatic login";
        for (const char* panel : kPanels) EXPECT_FALSE(shown(panel)) << panel;
    }
}

TEST_F(StartTest, TwoSecondsAfterTheTitleTheStoredAccountLogsInOrTheStartPanelShows) {
    struct Case {
        const char* name;
        const char* password;
        // True only where name and password are both stored; if either is missing, the start panel
        // shows instead.
        bool logsIn;
    };
    const Case cases[] = {
        {"farmer01", kSecretDigest, true},
        {"guest_9f3a", "p4ss", true},  // a quick registration's password value goes out as stored
        {"farmer01", "", false},
        {"", kSecretDigest, false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        storeCredentials(c.name, c.password);
        discardSession();  // a fresh login tree, as every start screen of a run gets
        enterStartScreen();
        acceptVersion();
        size_t sent = sentCount();
        // With a delay of two seconds this runs 2 * 60 - 2 = 118 frames, and the 3 frames below
        // lead to 121. The login is thus pinned to a few frames around the two-second mark.
        frames(static_cast<int>(StartLayer::kAutoLoginDelay * kFramesPerSecond) - 2);
        EXPECT_EQ(sentCount(), sent) << "not before two seconds";
        EXPECT_FALSE(shown("Panel_StartLayer"));
        frames(3);

        EXPECT_EQ(shown("Panel_LoadLayer"), c.logsIn);
        EXPECT_EQ(shown("Panel_StartLayer"), !c.logsIn);
        EXPECT_FALSE(shown("Panel_AcountLayer"));
        if (c.logsIn) {
            ASSERT_EQ(sentCount(), sent + 1);
            EXPECT_EQ(pathOf(sent), "User/login");
            // The stored value is not digested again on its way out; the digest of a digest would
            // differ from what the manual login had sent.
            EXPECT_EQ(bodyOf(sent), "username=" + std::string(c.name) + "&password=" + c.password +
                                        "&pky=QWZKPLVBNXJYTCD");
            EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyLoginSent);
        } else {
            EXPECT_EQ(sentCount(), sent);
            EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits);
        }
    }
}

TEST_F(StartTest, TheLoginButtonOpensTheAccountPanelWithTheStoredNameAndKeepsWhatWasTyped) {
    // A name without a password does not log in by itself, so the start panel can be reached and
    // the name is there to be filled in.
    storeCredentials("farmer01", "");
    reachStartPanel();
    ASSERT_TRUE(shown("Panel_StartLayer"));

    tapWidget("Button_UserLogin");
    EXPECT_TRUE(shown("Panel_AcountLayer"));
    EXPECT_FALSE(shown("Panel_StartLayer"));
    EXPECT_EQ(field("TextField_Acount")->getString(), "farmer01");
    EXPECT_EQ(field("TextField_Password")->getString(), "");
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyAccountPanel);

    tapWidget("Button_back");
    EXPECT_TRUE(shown("Panel_StartLayer"));
    EXPECT_FALSE(shown("Panel_AcountLayer"));
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits);

    // The fields change while the account panel is hidden. Opening it again must not bring back
    // the stored farmer01, since a stored value goes only into an empty field.
    field("TextField_Acount")->setString("");
    type("TextField_Acount", "farmer02");
    type("TextField_Password", "secret");
    tapWidget("Button_UserLogin");
    EXPECT_EQ(field("TextField_Acount")->getString(), "farmer02");
    EXPECT_EQ(field("TextField_Password")->getString(), "secret");
}

TEST_F(StartTest, AManualLoginSendsTheDigestOfTheTypedPassword) {
    reachStartPanel();
    tapWidget("Button_UserLogin");
    type("TextField_Acount", "farmer01");
    type("TextField_Password", "secret");
    size_t sent = sentCount();
    tapWidget("Button_Login");

    ASSERT_EQ(sentCount(), sent + 1);
    EXPECT_EQ(pathOf(sent), "User/login");
    EXPECT_EQ(bodyOf(sent), "username=farmer01&password=5eb65d433a752f20d1da4eb86c784c8a&pky=QWZKPLVBNXJYTCD");
    // Searches the whole body, so the typed word may not turn up in any other member either.
    EXPECT_EQ(bodyOf(sent).find("secret"), std::string::npos);
    EXPECT_FALSE(shown("Panel_AcountLayer"));
    EXPECT_TRUE(shown("Panel_LoadLayer"));
    // This state keeps the back key from ending the game while the answer is outstanding.
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyLoginSent);
}

// The account panel fills an empty password field with the stored value, which is already what the
// server expects (a digest or a quick registration's password); it goes out unchanged unless the
// player types another password.
TEST_F(StartTest, AStoredPasswordShownInTheFieldIsSentAsStored) {
    // A password without a name: no automatic login uses it up, and the account panel can be
    // opened to show it.
    storeCredentials("", "p4ss");
    reachStartPanel();
    tapWidget("Button_UserLogin");
    EXPECT_EQ(field("TextField_Password")->getString(), "p4ss");
    type("TextField_Acount", "guest_9f3a");
    size_t sent = sentCount();
    tapWidget("Button_Login");
    EXPECT_EQ(bodyOf(requestTo("User/login", sent)), "username=guest_9f3a&password=p4ss&pky=QWZKPLVBNXJYTCD");

    discardSession();
    reachStartPanel();
    tapWidget("Button_UserLogin");
    type("TextField_Acount", "guest_9f3a");
    // The stored credentials outlive the discarded session, so the panel has filled in p4ss again,
    // and it has to go before another password is typed.
    field("TextField_Password")->setString("");
    type("TextField_Password", "secret");
    sent = sentCount();
    tapWidget("Button_Login");
    EXPECT_EQ(bodyOf(requestTo("User/login", sent)),
              "username=guest_9f3a&password=5eb65d433a752f20d1da4eb86c784c8a&pky=QWZKPLVBNXJYTCD");
}

TEST_F(StartTest, AnEmptyAccountOrPasswordSendsNothingAndSaysSo) {
    struct Case {
        const char* account;
        const char* password;
    };
    // One empty field is enough to stop the login, whichever of the two it is.
    const Case cases[] = {{"", ""}, {"farmer01", ""}, {"", "secret"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.account + "\" / \"" + c.password + "\"");
        discardSession();  // a fresh login tree with empty fields
        reachStartPanel();
        tapWidget("Button_UserLogin");
        type("TextField_Acount", c.account);
        type("TextField_Password", c.password);
        size_t sent = sentCount();
        tapWidget("Button_Login");

        EXPECT_EQ(sentCount(), sent);
        EXPECT_EQ(alertTexts(), std::vector<std::string>{"帳號或密碼為空"});
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0]->getLocalZOrder(), kAlertZOrder);
        // Unlike the alert of a refused login, this one does not lead to a new start screen, and
        // the player stays on the account panel.
        EXPECT_FALSE(alerts()[0]->returnsToStart());
        EXPECT_TRUE(shown("Panel_AcountLayer"));
        EXPECT_FALSE(shown("Panel_LoadLayer"));
        EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyLoginSent);
    }
}

TEST_F(StartTest, TheRegisterPanelsConfirmDoesNothingAndItsBackEmptiesItsFields) {
    reachStartPanel();
    // No flow of the start screen shows this panel; the test shows it to reach its buttons.
    widget("Panel_StartLayer")->setVisible(false);
    widget("Panel_RegisterLayer")->setVisible(true);
    type("TextField_register_acount", "farmer03");
    type("TextField_register_password", "secret");
    type("TextField_register_confirmPassword", "secret");
    size_t sent = sentCount();

    tapWidget("Button_register_sure");
    // Half a second for a late reaction, since a request or an alert need not come in the same
    // frame as the tap.
    frames(30);
    EXPECT_EQ(sentCount(), sent);
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(shown("Panel_RegisterLayer"));
    EXPECT_FALSE(shown("Panel_StartLayer"));
    // The name is still there after the confirm tap, so it is the back button below that empties
    // it.
    EXPECT_EQ(field("TextField_register_acount")->getString(), "farmer03");
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits);

    tapWidget("Button_register_back");
    for (const char* name : {"TextField_register_acount", "TextField_register_password",
                             "TextField_register_confirmPassword"})
        EXPECT_EQ(field(name)->getString(), "") << name;
    EXPECT_FALSE(shown("Panel_RegisterLayer"));
    EXPECT_TRUE(shown("Panel_StartLayer"));
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits);
    EXPECT_EQ(sentCount(), sent);
}

TEST_F(StartTest, TheQuickRegistrationButtonOpensTheTermsOverTheStartScreen) {
    reachStartPanel();
    tapWidget("Button_Register");
    TermLayer* terms = nullptr;
    // The terms are added to the scene and not to the start layer, so they are looked for among
    // the scene's children.
    for (engine::Node* child : runningScene()->sortedChildren())
        if (auto* found = engine::nodeCast<TermLayer>(child)) terms = found;
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->getLocalZOrder(), kPanelZOrder);
    EXPECT_TRUE(shown("Panel_StartLayer")) << "the start panel stays under the terms";
}

TEST_F(StartTest, TheBackKeyEndsTheGameOnlyWhileNothingButTheStartPanelIsAsked) {
    struct Case {
        const char* state;
        // Brings the screen into the named state from a clean beginning; the loop then presses the
        // back key once.
        std::function<void()> arrange;
        bool quits;
    };
    const std::vector<Case> cases = {
        {"the first view", [this] { enterStartScreen(); }, true},
        {"the start panel", [this] { reachStartPanel(); }, true},
        {"the account panel",
         [this] {
             reachStartPanel();
             tapWidget("Button_UserLogin");
         },
         false},
        {"back from the account panel",
         [this] {
             reachStartPanel();
             tapWidget("Button_UserLogin");
             tapWidget("Button_back");
         },
         true},
        {"a manual login sent",
         [this] {
             reachStartPanel();
             tapWidget("Button_UserLogin");
             type("TextField_Acount", "farmer01");
             type("TextField_Password", "secret");
             tapWidget("Button_Login");
         },
         false},
        {"an automatic login sent",
         [this] {
             // With both values stored, the next call ends with a login on its way and not at the
             // start panel.
             storeCredentials("farmer01", kSecretDigest);
             reachStartPanel();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The request to end stays set on the shared Director. Without the reset, the account
        // panel case would still see the one from the start panel case before it.
        engine::Director::getInstance()->reset();
        discardSession();
        // Emptied before arrange runs, so that only the last case, which stores its own values,
        // logs in by itself.
        storeCredentials("", "");
        c.arrange();
        pressBack();
        EXPECT_EQ(engine::Director::getInstance()->isEndRequested(), c.quits);
    }
}

TEST_F(StartTest, TheBackKeyLeavesTheAccountPanelAndClosesTheTermsWithoutEndingTheGame) {
    reachStartPanel();
    tapWidget("Button_UserLogin");
    // The key leads to the same place as the panel's own back button.
    pressBack();
    EXPECT_TRUE(shown("Panel_StartLayer"));
    EXPECT_FALSE(shown("Panel_AcountLayer"));
    EXPECT_EQ(start->getBackKeyState(), StartLayer::kBackKeyQuits);
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested());

    tapWidget("Button_Register");
    pressBack();
    frames(1);
    for (engine::Node* child : runningScene()->sortedChildren())
        EXPECT_EQ(engine::nodeCast<TermLayer>(child), nullptr) << "the terms closed";
    // The start screen is in the state where this key ends the game, so an unset flag shows that
    // the terms kept the key to themselves.
    EXPECT_FALSE(engine::Director::getInstance()->isEndRequested()) << "the start screen under the terms heard nothing";
    EXPECT_TRUE(shown("Panel_StartLayer"));

    // With the terms gone, the same key reaches the start screen and does end the game.
    pressBack();
    EXPECT_TRUE(engine::Director::getInstance()->isEndRequested());
}

TEST_F(StartTest, LeavingTheStageClearsTheSlotAndTakesTheTitleOffTheKeptTree) {
    enterStartScreen();
    acceptVersion();
    // Held so that the tree, and the farmer widget inside it, can still be examined after the
    // layer has left.
    engine::Ptr<engine::Node> tree(start->getLoginTree());
    engine::Node* famer = widget("Image_famer");
    ASSERT_NE(titleSpriteOf(*famer, "picture/animation/ren/ren"), nullptr);

    // Switching to an empty scene takes the start layer off the stage.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    EXPECT_EQ(Global::getInstance()->startLayer, nullptr);
    EXPECT_EQ(tree->getParent(), nullptr);
    // The tree can outlive the layer, so it has to return to its state from before the title. With
    // a sprite left in it, the next title played on this tree would show two.
    EXPECT_EQ(titleSpriteOf(*famer, "picture/animation/ren/ren"), nullptr);
    EXPECT_TRUE(famer->isVisible());

    // Stored only now, less than two seconds after the version was accepted. A login still pending
    // from the old layer would find both values and send a request within the next 180 frames.
    storeCredentials("farmer01", kSecretDigest);
    size_t sent = sentCount();
    frames(3 * kFramesPerSecond);
    EXPECT_EQ(sentCount(), sent) << "no automatic login from a start screen that left";
}
