// The launch, background and foreground hooks on the real director: the view and the design size,
// the first-run audio defaults written once, the configuration order, and a stopped frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fixtures/ShellFixture.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/AppDelegate.h"
#include "game/net/GameConfig.h"
#include "game/app/GameScene.h"
#include "game/data/LocationGameData.h"
#include "game/ui/common/MusicManage.h"
#include "game/app/StartScene.h"
#include "game/data/UserData.h"

namespace {

// Launches the app delegate on the real director, with a view creator that only records its
// arguments, and reads the results back from the director, the settings, the configuration and the
// audio state. The fixture first moves the director away from the values a launch should set and
// points the settings at a fresh file, then puts the shared singletons back for the tests that
// follow. The last test stands apart and checks which opening the game scene chooses for a player.
LocationGameData& local() { return *LocationGameData::getInstance(); }

class AppDelegateTest : public ShellTest {
protected:
    // The base fixture goes first: it writes to its own settings, and the switch to the fresh file
    // below has to come after that.
    void SetUp() override {
        ShellTest::SetUp();
        // The configuration is one object for the whole process, so it is copied before a launch
        // or a host's callback can change it.
        savedConfig_ = std::make_unique<GameConfig>(GameConfig::getInstance());
        // A fresh installation (the shell fixture switched the effects on in its own settings).
        engine::SettingsStore::getInstance()->setFilePath(folder / "fresh/settings.json");
        auto* director = engine::Director::getInstance();
        director->setHasView(false);
        // 480 by 320 and 1/30 s differ from the 1136 by 640 and 1/60 s expected after a launch, so
        // those checks pass only if the launch sets them.
        director->setDesignResolutionSize({480, 320}, engine::ResolutionPolicy::ExactFit);
        director->setAnimationInterval(1.0 / 30);
        director->setViewCreator([this](const std::string& title, engine::Rect rect, float zoom) {
            ++viewsMade;
            viewTitle = title;
            viewRect = rect;
            viewZoom = zoom;
            return true;
        });
    }
    void TearDown() override {
        GameConfig::getInstance() = *savedConfig_;
        auto* director = engine::Director::getInstance();
        // The creator captures this fixture object, so it must not stay in the director once the
        // test is over.
        director->setViewCreator({});
        director->setHasView(true);
        director->setDesignResolutionSize({1136, 640}, engine::ResolutionPolicy::ExactFit);
        director->setAnimationInterval(1.0 / 60);
        ShellTest::TearDown();
    }

    int viewsMade = 0;
    // Differs from the empty title the launch passes, so an untouched value shows up.
    std::string viewTitle = "unset";
    engine::Rect viewRect;
    float viewZoom = 0;

private:
    std::unique_ptr<GameConfig> savedConfig_;
};

}  // namespace

TEST_F(AppDelegateTest, TheFirstLaunchMakesTheViewWritesTheAudioDefaultsAndShowsTheStartScene) {
    AppDelegate app;
    EXPECT_TRUE(app.launchFinished());

    auto* director = engine::Director::getInstance();
    EXPECT_EQ(viewsMade, 1);
    EXPECT_EQ(viewTitle, "");
    EXPECT_FLOAT_EQ(viewRect.size.width, 1136);
    EXPECT_FLOAT_EQ(viewRect.size.height, 640);
    EXPECT_FLOAT_EQ(viewZoom, 1.0f);
    EXPECT_FLOAT_EQ(director->getDesignResolutionSize().width, 1136);
    EXPECT_FLOAT_EQ(director->getDesignResolutionSize().height, 640);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_NE(engine::nodeCast<StartScene>(runningScene()), nullptr);

    EXPECT_TRUE(local().getMusic());
    EXPECT_TRUE(local().getEffect());
    EXPECT_EQ(local().getMusicVolume(), 1.0f);
    EXPECT_EQ(local().getEffectVolume(), 1.0f);
    EXPECT_FALSE(local().getIsFristLogin()) << "the launch used up the first-run test";
}

TEST_F(AppDelegateTest, LaterLaunchesLeaveTheAudioSettingsAsThePlayerSetThem) {
    // The settings outlive this temporary delegate, so the second launch below finds the first run
    // already used up.
    AppDelegate().launchFinished();
    local().setMusic(false);
    local().setMusicVolume(0.3f);
    local().setEffectVolume(0.0f);

    // With a view already present the second launch must not call the creator, and viewsMade stays
    // at the 1 from the first launch.
    engine::Director::getInstance()->setHasView(true);
    AppDelegate().launchFinished();
    EXPECT_FALSE(local().getMusic());
    EXPECT_TRUE(local().getEffect());
    EXPECT_EQ(local().getMusicVolume(), 0.3f);
    // A volume of zero is a stored choice and must not be taken for a missing setting and replaced
    // by 1.
    EXPECT_EQ(local().getEffectVolume(), 0.0f);
    EXPECT_EQ(viewsMade, 1) << "a host that supplied its view gets no second one";
}

TEST_F(AppDelegateTest, TheHostsOptionsOverrideTheDataFoldersSettings) {
    auto* settings = engine::SettingsStore::getInstance();
    settings->setString(GameConfig::kStorePageUrlKey, "https://store.example/farm");
    settings->setString(GameConfig::kApiBaseUrlKey, "https://settings.example/v3/www/index.php/api/");
    std::string apiSeenByHost;
    AppDelegate app([&apiSeenByHost](GameConfig& config) {
        // Copying the address before replacing it proves the order: the settings are already in
        // the configuration when the host's callback runs.
        apiSeenByHost = config.apiBaseUrl;
        config.apiBaseUrl = "http://127.0.0.1:8123/v3/www/index.php/api/";
    });
    app.launchFinished();

    EXPECT_EQ(apiSeenByHost, "https://settings.example/v3/www/index.php/api/");
    EXPECT_EQ(GameConfig::getInstance().apiBaseUrl, "http://127.0.0.1:8123/v3/www/index.php/api/");
    // The callback left this member alone, so the value from the settings stands.
    EXPECT_EQ(GameConfig::getInstance().storePageUrl, "https://store.example/farm");
}

TEST_F(AppDelegateTest, InTheBackgroundNothingIsDrawnOrScheduledAndTheMusicKeepsItsState) {
    AppDelegate app;
    app.launchFinished();
    int ticks = 0;
    // An interval of 0 calls back once a frame, which makes `ticks` a count of the frames the
    // scene ran.
    runningScene()->schedule([&ticks](float) { ++ticks; }, 0.0f, "tick");
    MusicManage::getInstance()->replayMusic();
    frames(3);
    EXPECT_EQ(ticks, 3);

    app.enteredBackground();
    unsigned long framesBefore = engine::Director::getInstance()->getTotalFrames();
    // Two seconds' worth of frames at 60 a second; neither the tick count nor the director's frame
    // total may move.
    frames(120);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), framesBefore);
    // Going to the background stops the frame loop only; the music is neither stopped nor marked
    // as paused.
    EXPECT_TRUE(audio().musicPlaying);
    EXPECT_FALSE(audio().musicPaused);

    app.enteringForeground();
    frames(1);
    EXPECT_EQ(ticks, 4) << "one call, no burst of catch-up calls";
    EXPECT_TRUE(audio().musicPlaying);
}

TEST(GameSceneTest, TheSignInCalendarOpensUntilTodaysRewardIsClaimed) {
    struct Case {
        bool player;
        int claimedSignInReward;
        GameSceneOpening opening;
    };
    // Any claim other than 0 counts as claimed, so 1 and 7 both lead to the notice. Without a
    // player nothing opens, even though the claim is 0.
    const Case cases[] = {
        {true, 0, GameSceneOpening::SignInCalendar},
        {true, 1, GameSceneOpening::GameNotice},
        {true, 7, GameSceneOpening::GameNotice},
        {false, 0, GameSceneOpening::Nothing},
    };
    for (const Case& c : cases) {
        UserData player;
        player.claimedSignInReward = c.claimedSignInReward;
        EXPECT_EQ(GameScene::openingFor(c.player ? &player : nullptr), c.opening)
            << "player " << c.player << ", claimed " << c.claimedSignInReward;
    }
}
