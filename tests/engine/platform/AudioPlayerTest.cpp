// Audio player: silence is chosen by itself where there is no real device, and what the game asked
// for is recorded either way; the SDL mixer path survives real, missing and undecodable files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"

using engine::AudioPlayer;

namespace {
// A short mono 16-bit PCM WAV of silence.
void writeWav(const std::string& path) {
    // 2205 samples at 22050 per second last a tenth of a second; two bytes a sample make dataBytes
    // 4410.
    const uint32_t rate = 22050, samples = 2205, dataBytes = samples * 2;
    // Both helpers copy the integer's bytes as they lie in memory, which gives the little-endian
    // fields WAV expects on a little-endian host.
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first eight bytes: 36 more header bytes plus the 4410 of
    // sound give 4446.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format chunk: the six fields after it take 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, rate);
    // Bytes per second: one channel of two-byte samples, so 44100.
    u32(out, rate * 2);
    // Bytes per frame, followed by the bits per sample; both must agree with the byte rate above.
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    // Zero is the middle of signed 16-bit samples, so zero bytes are silence.
    std::string silence(dataBytes, '\0');
    out.write(silence.data(), silence.size());
}

// Sets an environment variable for one scope and puts the former state back at its end. Declare it
// before the player: SDL looks the driver up when its audio starts, and locals are destroyed in
// reverse order, so the variable still holds while the player shuts down.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // survive a change to the variable.
        if (const char* old = std::getenv(name)) saved_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An empty saved_ stands for a variable that was not set, so the variable is removed and
        // not left behind as an empty one.
        if (saved_.empty()) ::unsetenv(name_);
        else ::setenv(name_, saved_.c_str(), 1);
    }

private:
    // Holds the pointer and not a copy, so the name must outlive the guard; string literals do.
    const char* name_;
    std::string saved_;
};
}  // namespace

TEST(AudioPlayerTest, TheDummyDriverGivesTheSilentPlayer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioPlayer player;
    EXPECT_TRUE(player.isSilent());
}

TEST(AudioPlayerTest, TheSilentPlayerRecordsMusicRequests) {
    // Asking for silence by argument keeps the test independent of the machine's audio devices and
    // of the environment.
    AudioPlayer player(AudioPlayer::Output::Silent);
    player.preloadBackgroundMusic("music/joyfulharvest.mp3");
    EXPECT_EQ(player.state().preloadedMusic, "music/joyfulharvest.mp3");
    // Preloading records the name but starts nothing.
    EXPECT_FALSE(player.state().musicPlaying);

    player.playBackgroundMusic("music/joyfulharvest.mp3");
    EXPECT_TRUE(player.state().musicPlaying);
    // The call gave no second argument, so looping is the default; the mixer test below passes
    // false to play once.
    EXPECT_TRUE(player.state().musicLooping);
    EXPECT_EQ(player.state().musicName, "music/joyfulharvest.mp3");

    player.pauseBackgroundMusic();
    EXPECT_TRUE(player.state().musicPaused);
    // Paused music still counts as playing: the two flags are separate, and only stopping clears
    // musicPlaying.
    EXPECT_TRUE(player.state().musicPlaying);
    player.resumeBackgroundMusic();
    EXPECT_FALSE(player.state().musicPaused);

    player.stopBackgroundMusic();
    EXPECT_FALSE(player.state().musicPlaying);
    player.pauseBackgroundMusic();  // nothing plays, so nothing pauses
    EXPECT_FALSE(player.state().musicPaused);
    player.resumeBackgroundMusic();
    // Resuming after a stop does not start the music again, even though its name is still known.
    EXPECT_FALSE(player.state().musicPlaying);
    EXPECT_EQ(player.state().musicName, "music/joyfulharvest.mp3");  // still the loaded music
}

TEST(AudioPlayerTest, TheSilentPlayerRecordsEffectRequests) {
    AudioPlayer player(AudioPlayer::Output::Silent);
    // 1.wav is asked for twice but listed once, at the place of its first request.
    for (const char* name : {"music/1.wav", "music/2.wav", "music/1.wav", "music/3.wav"}) player.preloadEffect(name);
    EXPECT_EQ(player.state().preloadedEffects, (std::vector<std::string>{"music/1.wav", "music/2.wav", "music/3.wav"}));

    // 7.wav was not preloaded, yet it counts: playing an effect does not depend on a preload.
    player.playEffect("music/7.wav");
    player.playEffect("music/2.wav");
    EXPECT_EQ(player.state().effectsPlayed, 2);
    EXPECT_EQ(player.state().lastEffect, "music/2.wav");

    player.pauseAllEffects();
    EXPECT_TRUE(player.state().effectsPaused);
    player.resumeAllEffects();
    EXPECT_FALSE(player.state().effectsPaused);
    EXPECT_EQ(player.state().effectsPlayed, 2);  // resuming replays nothing
}

TEST(AudioPlayerTest, VolumesAreKeptWithinZeroToOne) {
    // Values outside the range go to the nearer end: 1.7 is kept as 1 and -0.2 as 0. NAN compares
    // false with every number, so a range check alone can let it through; it has to end as 0.
    struct Case {
        float asked;
        float kept;
    } cases[] = {{0.0f, 0.0f}, {0.35f, 0.35f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}};
    AudioPlayer player(AudioPlayer::Output::Silent);
    // Full volume is the starting point before anything is set.
    EXPECT_EQ(player.state().musicVolume, 1.0f);
    EXPECT_EQ(player.state().effectsVolume, 1.0f);
    for (const auto& c : cases) {
        player.setBackgroundMusicVolume(c.asked);
        player.setEffectsVolume(c.asked);
        EXPECT_EQ(player.state().musicVolume, c.kept) << c.asked;
        EXPECT_EQ(player.state().effectsVolume, c.kept) << c.asked;
    }
}

// The disk driver is a real SDL output that writes to a file: the mixer path runs end to end.
TEST(AudioPlayerTest, TheMixerPlaysRealFilesAndStaysQuietOnMissingOrBadOnes) {
    // Declared first and so destroyed last, after the guards and the player that writes out.raw
    // into it.
    TempFolder tmp;
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", tmp / "out.raw");
    std::filesystem::create_directories(tmp / "data/music");
    writeWav(tmp / "data/music/1.wav");
    writeWav(tmp / "data/music/theme.wav");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // player looks for it.
    std::ofstream(tmp / "data/music/bad.wav") << "not a sound";

    engine::FileUtils* files = engine::FileUtils::getInstance();
    // With data as the search root, the game's name music/1.wav leads to data/music/1.wav.
    files->setSearchPaths({tmp / "data"});
    LogCapture log;
    {
        // The inner scope ends the player before the log is counted, so lines written during its
        // shutdown are included.
        AudioPlayer player;
        if (player.isSilent()) GTEST_SKIP() << "this SDL has no disk audio driver";
        player.setEffectsVolume(0.5f);
        player.preloadEffect("music/1.wav");
        player.playEffect("music/1.wav");
        player.pauseAllEffects();
        player.resumeAllEffects();
        player.playBackgroundMusic("music/theme.wav");
        player.pauseBackgroundMusic();
        player.resumeBackgroundMusic();
        player.stopBackgroundMusic();
        player.playBackgroundMusic("music/bad.wav");
        player.playBackgroundMusic("music/theme.wav", false);
        player.playEffect("music/bad.wav");
        player.playEffect("music/bad.wav");
        player.playEffect("music/none.wav");
        player.playEffect("music/none.wav");
        // One play of 1.wav, two of bad.wav and two of none.wav: requests are counted, whether or
        // not a sound came out.
        EXPECT_EQ(player.state().effectsPlayed, 5);
    }
    // The FileUtils instance is shared by the whole process, so the paths are cleared before later
    // tests use it.
    files->setSearchPaths({});
    int badLines = 0, missingLines = 0;
    for (const auto& line : log.lines()) {
        // Counts log lines that name the file, so a line naming it twice still adds one.
        badLines += line.find("music/bad.wav") != std::string::npos ? 1 : 0;
        missingLines += line.find("music/none.wav") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(badLines, 2);  // once as music, once as an effect, not on every play
    EXPECT_EQ(missingLines, 1);
    EXPECT_FALSE(log.contains("music/1.wav"));
}
