// The profile and settings panel: the stored sound settings on its switches and sliders, switching
// and sliding stored at once and still there after a relaunch, and the nickname change with the
// server's answer either way.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "game/data/LocationGameData.h"
#include "game/data/NotificationNames.h"
#include "game/ui/common/FeaturePanels.h"
#include "game/ui/common/MusicManage.h"
#include "game/ui/profile/UserInfoLayer.h"

namespace {

using Strings = std::vector<std::string>;

// The settings store behind the panel is a single shared object, so what one case writes is still
// there for the next unless it is set again.
LocationGameData& local() { return *LocationGameData::getInstance(); }

// A missing node or a node without a picture gives an empty string, so the comparison in the test
// fails with a readable message and there is no null access.
std::string pictureOf(const engine::Node* node) {
    engine::NodeProperties properties;
    if (node) node->describe(properties);
    return properties.picture.value_or("");
}

class UserInfoLayerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        player = filePlayer();
        player->nickname = "開心農夫";
    }

    // The scene is emptied first, so only one panel exists at a time and anything laid over it is
    // gone too. Pointers taken from the panel before are no longer valid after this call.
    void open() {
        scene->removeAllChildren();
        panel = dynamic_cast<UserInfoLayer*>(FeaturePanels::open(MenuUserInfo));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getTree(), nullptr);
    }
    // The stores and the audio read their files again, as at the next launch.
    void relaunch() {
        // The store is reloaded first, so that initData() then works from what the file holds and
        // not from values left in memory.
        engine::SettingsStore::getInstance()->setFilePath(settingsFilePath());
        MusicManage::getInstance()->initData();
    }

    // The search starts at this panel's own tree, and the typed helpers below return null when the
    // node is absent or of another class.
    engine::Node* named(const char* name) const { return engine::ui::Widget::seekByName(panel->getTree(), name); }
    engine::ui::Slider* slider(const char* name) const { return dynamic_cast<engine::ui::Slider*>(named(name)); }
    engine::ui::TextField* nameField() const { return dynamic_cast<engine::ui::TextField*>(named("TextField_farmName")); }
    // A press on the slider's track at `percent` of its length, as the player's finger would.
    void slideTo(const char* name, float percent) {
        // The point is worked out in the slider's own coordinates at half its height and then
        // converted, since tapAt() takes a place on the scene. At 37.4 percent a track 200 wide is
        // pressed at 74.8.
        engine::ui::Slider* bar = slider(name);
        engine::Size size = bar->getContentSize();
        tapAt(bar->convertToWorldSpace({size.width * percent / 100, size.height / 2}));
    }

    std::shared_ptr<UserData> player;
    UserInfoLayer* panel = nullptr;
};

}  // namespace

TEST_F(UserInfoLayerTest, ThePanelShowsTheStoredSoundSettingsAndTheNickname) {
    // The second case has the music switched off while its volume is 37 percent, so switch and
    // volume are shown independently of each other. A volume of 0.37 must read as 37 and not as 36
    // after conversion.
    struct Case {
        bool music, effect;
        float musicVolume, effectVolume;
        std::string musicPicture, effectPicture;
        int musicPercent, effectPercent;
    } cases[] = {
        {true, true, 1.0f, 0.5f, UserInfoLayer::kMusicOnPicture, UserInfoLayer::kEffectOnPicture, 100, 50},
        {false, false, 0.37f, 0.0f, UserInfoLayer::kMusicOffPicture, UserInfoLayer::kEffectOffPicture, 37, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.musicPercent);
        // The settings are written before the panel opens, because it takes its pictures and
        // slider positions from the stored values.
        local().setMusic(c.music);
        local().setEffect(c.effect);
        local().setMusicVolume(c.musicVolume);
        local().setEffectVolume(c.effectVolume);
        open();
        EXPECT_EQ(pictureOf(named("Image_music_des")), c.musicPicture);
        EXPECT_EQ(pictureOf(named("Image_effect_des")), c.effectPicture);
        EXPECT_EQ(slider("Slider_music")->getPercent(), c.musicPercent);
        EXPECT_EQ(slider("Slider_effect")->getPercent(), c.effectPercent);
        EXPECT_EQ(nameField()->getString(), "開心農夫");
        for (const char* hidden : {"Button_switch", "Button_changeAvatar", "Button_notice"})
            EXPECT_FALSE(named(hidden)->isVisible()) << hidden;
    }
}

TEST_F(UserInfoLayerTest, ASwitchTurnsItsSoundOffAndOnAndAReopenedPanelShowsItsState) {
    struct Case {
        const char* button;
        const char* image;
        // A pointer to the getter lets one loop check both sounds, each against its own stored
        // value.
        bool (LocationGameData::*stored)() const;
        std::string onPicture, offPicture;
    } cases[] = {
        {"Button_music", "Image_music_des", &LocationGameData::getMusic, UserInfoLayer::kMusicOnPicture,
         UserInfoLayer::kMusicOffPicture},
        {"Button_effect", "Image_effect_des", &LocationGameData::getEffect, UserInfoLayer::kEffectOnPicture,
         UserInfoLayer::kEffectOffPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both sounds are switched on before each case, so the first tap is known to turn the
        // sound off.
        MusicManage::getInstance()->replayMusic();
        MusicManage::getInstance()->replayEffect();
        open();
        tap(*named(c.button));
        EXPECT_FALSE((local().*c.stored)());
        EXPECT_EQ(pictureOf(named(c.image)), c.offPicture);
        // The second panel is new, so its picture can only come from the stored setting. The tap
        // that follows must turn the sound on, which shows that the new panel's switch starts from
        // that state too.
        open();
        EXPECT_EQ(pictureOf(named(c.image)), c.offPicture);
        tap(*named(c.button));
        EXPECT_TRUE((local().*c.stored)());
        EXPECT_EQ(pictureOf(named(c.image)), c.onPicture);
    }
    // The loop leaves the music on, so the first tap here stops it and the second starts it again.
    // This part checks the audio itself and not just the setting.
    open();
    tap(*named("Button_music"));
    EXPECT_FALSE(audio().musicPlaying);
    tap(*named("Button_music"));
    EXPECT_TRUE(audio().musicPlaying);
    EXPECT_EQ(audio().musicName, "music/joyfulharvest.mp3");
}

TEST_F(UserInfoLayerTest, SlidingSetsTheVolumeFromTheWholePercentAndItOutlastsARelaunch) {
    struct Case {
        const char* slider;
        float (LocationGameData::*stored)() const;
    } cases[] = {{"Slider_music", &LocationGameData::getMusicVolume}, {"Slider_effect", &LocationGameData::getEffectVolume}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        open();
        // The press lies between two whole percents. The slider settles on 37 and the volume is
        // taken from that number, so 0.37 is stored and not 0.374.
        slideTo(c.slider, 37.4f);
        int percent = slider(c.slider)->getPercent();
        EXPECT_EQ(percent, 37);
        EXPECT_FLOAT_EQ((local().*c.stored)(), 0.37f);

        // Reloading from the file shows that the volume was saved while sliding, with no closing
        // of the panel needed in between.
        relaunch();
        EXPECT_FLOAT_EQ((local().*c.stored)(), 0.37f);
        open();
        EXPECT_EQ(slider(c.slider)->getPercent(), 37);
    }
    // These are read after the last relaunch, so the audio has both volumes from the stored
    // settings, the music's from the first case included.
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.37f);
    EXPECT_FLOAT_EQ(audio().effectsVolume, 0.37f);
}

TEST_F(UserInfoLayerTest, TheNameIsSentOnlyWhenChangedAndTheServersAnswerDecides) {
    open();
    tap(*named("Button_modify"));
    // The field still holds the stored nickname, so the button has nothing to send.
    EXPECT_EQ(sentCount(), 0u) << "the unchanged name sends nothing";

    nameField()->setString("小農 & 朋友");
    tap(*named("Button_modify"));
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(pathOf(0), "User/addUserNickname");
    // The name is form-encoded: spaces become + and the ampersand becomes %26. Left as it is, the
    // ampersand would end the nickname member and cut the name short.
    EXPECT_EQ(bodyOf(0), "uid=7&nickname=%E5%B0%8F%E8%BE%B2+%26+%E6%9C%8B%E5%8F%8B&pky=QWZKPLVBNXJYTCD"
                         "&user_id=7&sess_key=s3ss10n");
    replyLast(refusal(3, "這個名稱已經有人使用"));
    EXPECT_EQ(alertTexts(), Strings{"這個名稱已經有人使用"});
    // The typed name is not taken over before the server agrees, so a refusal leaves the old one
    // in place. The player's data is then requested again.
    EXPECT_EQ(player->nickname, "開心農夫");
    EXPECT_EQ(pathOf(sentCount() - 1), "User/view_s");

    // The alert of the refusal is removed with the old panel, so the second half starts from a
    // clean scene.
    scene->removeAllChildren();
    open();
    nameField()->setString("小農");
    tap(*named("Button_modify"));
    // Names posted so far are dropped, so the list compared below holds only what the answer
    // causes: exactly one notification of the changed name.
    posted.names.clear();
    replyLast(success(R"({"u_id":"7","u_nickname":"小農","u_head_portrait_path":"1","u_grade":"1","u_experience":"0",
                         "u_DiamondsNumber":"0","u_goldNumber":"0"})"));
    EXPECT_EQ(player->nickname, "小農");
    EXPECT_EQ(posted.names, Strings{kUserNameChangeNotify});
}

TEST_F(UserInfoLayerTest, TheNoticeButtonAsksForTheGameNotice) {
    open();
    // This is the button called notice, not Button_notice, which the panel keeps hidden.
    tap(*named("notice"));
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(http.requests()[0].url, "https://api.test/webadmin/announce/current.php");
    EXPECT_EQ(audio().lastEffect, "music/2.wav");
}
