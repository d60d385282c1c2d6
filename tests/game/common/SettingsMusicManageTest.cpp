// Music and effects through the real audio player (silent backend): the switches gate what plays,
// switching on resumes without replaying, volumes are stored as given, and the loader's preload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ShellFixture.h"
#include "game/data/Global.h"
#include "game/data/LocationGameData.h"
#include "game/ui/common/MusicManage.h"

namespace {

// The manager acts on the audio player and on the stored settings together, so the tests look at
// both after each call.
MusicManage& music() { return *MusicManage::getInstance(); }
LocationGameData& local() { return *LocationGameData::getInstance(); }

class MusicManageTest : public ShellTest {};

}  // namespace

TEST_F(MusicManageTest, MusicSwitchedOffPlaysNothingAndSwitchedOnAlwaysPlaysTheFarmTune) {
    // Besides stopping the music, this stores the switch as off.
    music().pauseMusic();
    EXPECT_FALSE(local().getMusic());
    EXPECT_FALSE(audio().musicPlaying);

    // With the switch off the request is dropped.
    music().playMusic("music/joyfulharvest.mp3");
    EXPECT_FALSE(audio().musicPlaying);

    // Stores the switch as on and starts the tune from the manager's own choice, looping. No file
    // name is passed.
    music().replayMusic();
    EXPECT_TRUE(local().getMusic());
    EXPECT_TRUE(audio().musicPlaying);
    EXPECT_TRUE(audio().musicLooping);
    EXPECT_EQ(audio().musicName, "music/joyfulharvest.mp3");

    music().pauseMusic();
    EXPECT_FALSE(audio().musicPlaying);
    EXPECT_FALSE(audio().musicPaused) << "switching off stops the music, it is not paused";
}

TEST_F(MusicManageTest, EffectsSwitchedOffAreSilentAndSwitchingOnDoesNotReplayMissedOnes) {
    music().pauseEffect();
    EXPECT_FALSE(local().getEffect());
    EXPECT_TRUE(audio().effectsPaused);
    // Taken after switching off, so only the requests below can change it.
    int played = audio().effectsPlayed;
    music().playEffect(kEffectClose);
    music().playEffect("music/3.wav");
    EXPECT_EQ(audio().effectsPlayed, played);

    music().replayEffect();
    EXPECT_TRUE(local().getEffect());
    EXPECT_FALSE(audio().effectsPaused);
    // The two requests made while silent were dropped, not queued, so nothing catches up.
    EXPECT_EQ(audio().effectsPlayed, played);

    // A new request after switching on is heard, and it is the only one that raises the count.
    music().playEffect(kEffectDial);
    EXPECT_EQ(audio().effectsPlayed, played + 1);
    EXPECT_EQ(audio().lastEffect, "music/7.wav");
}

TEST_F(MusicManageTest, VolumesAreStoredUnchangedAndTheAudioPlayerGetsThem) {
    music().setMusicVolume(0.4f);
    music().setEffectVolume(0.25f);
    // The stored value must be exactly the one given. The player's copy is compared with a small
    // tolerance.
    EXPECT_EQ(local().getMusicVolume(), 0.4f);
    EXPECT_EQ(local().getEffectVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(audio().effectsVolume, 0.25f);

    // Above full volume on purpose: the settings keep 1.5, so any limit has to be applied by
    // whoever uses the value.
    music().setMusicVolume(1.5f);
    EXPECT_EQ(local().getMusicVolume(), 1.5f) << "no clamping in the settings";
}

TEST_F(MusicManageTest, TheManagerTakesTheStoredSettings) {
    // These go straight to the settings, past the manager, so only initData() can bring them to
    // the manager and the player. The switches differ, so mixing them up would show.
    local().setMusic(true);
    local().setEffect(false);
    local().setMusicVolume(0.6f);
    local().setEffectVolume(0.1f);
    music().initData();
    EXPECT_TRUE(music().isMusicOn());
    EXPECT_FALSE(music().isEffectOn());
    EXPECT_FLOAT_EQ(audio().musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(audio().effectsVolume, 0.1f);
    // Switches the effects on again, so the silence does not outlast this test.
    music().replayEffect();
}

TEST_F(MusicManageTest, PreloadLoadsTheTuneAndTheElevenEffectsThenAdvancesTheLoader) {
    CountingStartScreen start;
    // preLoad() finds the start screen through Global and advances it when done.
    Global::getInstance()->startLayer = &start;
    music().preLoad();

    EXPECT_EQ(audio().preloadedMusic, "music/joyfulharvest.mp3");
    std::vector<std::string> effects;
    // Builds music/1.wav to music/11.wav. Comparing whole lists also catches a missing, doubled or
    // misplaced effect.
    for (int n = 1; n <= 11; ++n) effects.push_back("music/" + std::to_string(n) + ".wav");
    EXPECT_EQ(audio().preloadedEffects, effects);
    // No frame has run, so the music preload finishes within the call, unlike the tree preload,
    // which is spread over frames.
    EXPECT_EQ(start.loadSteps, 1);
}
