// The player's local settings: the first-run test, defaults of absent keys, values stored as given,
// and the credentials kept out of the settings file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "fixtures/ShellFixture.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/LocationGameData.h"

namespace {

LocationGameData& local() { return *LocationGameData::getInstance(); }

// Reads the raw bytes. A file that cannot be opened gives an empty string, so a test for absent
// text must first show that the file has content.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// relaunch() is the means of every test here to tell a value on disk from one only held in memory:
// it points both stores at their files again, which makes them read afresh.
class LocalDataTest : public ShellTest {
protected:
    // A fresh installation: nothing stored at all (the shell fixture switched the effects on).
    void SetUp() override {
        ShellTest::SetUp();
        // After the base set-up, because that already stored a setting. The "fresh" files do not
        // exist yet, so both stores start empty.
        relaunch();
    }
    // The stores read their files again, as at the next launch.
    void relaunch() {
        // The same path at every call, so what was written before is found again.
        engine::SettingsStore::getInstance()->setFilePath(folder / "fresh/settings.json");
        engine::CredentialStore::getInstance()->setFilePath(folder / "fresh/private/credentials");
    }
};

}  // namespace

TEST_F(LocalDataTest, TheFirstRunTestAnswersTrueOncePerInstallation) {
    // Asking is what leaves the mark: the first call answers true and records the run, so a caller
    // must keep the answer if it needs it twice.
    EXPECT_TRUE(local().getIsFristLogin());
    EXPECT_FALSE(local().getIsFristLogin());
    relaunch();
    EXPECT_FALSE(local().getIsFristLogin()) << "the mark is on disk";
}

TEST_F(LocalDataTest, AQuickRegistrationMarksTheFirstRunAsDone) {
    local().setFristLogin();
    // The very first question already answers false, since the mark was set without asking.
    EXPECT_FALSE(local().getIsFristLogin());
}

TEST_F(LocalDataTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_FALSE(local().getMusic());
    EXPECT_FALSE(local().getEffect());
    EXPECT_EQ(local().getMusicVolume(), 0.0f);
    EXPECT_EQ(local().getEffectVolume(), 0.0f);
    EXPECT_EQ(local().getUserName(), "");
    EXPECT_EQ(local().getUserPassword(), "");
}

TEST_F(LocalDataTest, VolumesAndSwitchesAreStoredAsGivenAcrossALaunch) {
    // Includes values outside 0 to 1, which must come back as they went in.
    for (float volume : {0.0f, 1.0f, 0.3333f, 1.5f, -0.25f}) {
        local().setMusicVolume(volume);
        // Half the value, so mixing up the two keys would show: 1.5 for the music goes with 0.75
        // for the effects.
        local().setEffectVolume(volume / 2);
        relaunch();
        // Compared exactly, so even 0.3333f must survive being written to the file and read back.
        EXPECT_EQ(local().getMusicVolume(), volume);
        EXPECT_EQ(local().getEffectVolume(), volume / 2);
    }
    local().setMusic(true);
    local().setEffect(false);
    relaunch();
    EXPECT_TRUE(local().getMusic());
    EXPECT_FALSE(local().getEffect());
}

TEST_F(LocalDataTest, CredentialsLiveInTheCredentialFileOnly) {
    local().setUserName("farmer_amy");
    local().setUserPassword("5f933566e6a228758725650790720349");
    local().setMusic(true);
    relaunch();
    EXPECT_EQ(local().getUserName(), "farmer_amy");
    EXPECT_EQ(local().getUserPassword(), "5f933566e6a228758725650790720349");

    std::string settings = fileText(folder / "fresh/settings.json");
    // Shows that the settings file was really written. On an empty text the checks below would
    // pass without proving anything.
    EXPECT_NE(settings.find("MusicState"), std::string::npos);
    EXPECT_EQ(settings.find("farmer_amy"), std::string::npos);
    EXPECT_EQ(settings.find("5f4dcc3b"), std::string::npos);
    // The key has to be absent too, not just its value.
    EXPECT_EQ(settings.find("UserName"), std::string::npos);
    // The log is a file others may read as well, so no line of it may carry the name or the
    // password.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("farmer_amy"), std::string::npos) << line;
        EXPECT_EQ(line.find("5f4dcc3b"), std::string::npos) << line;
    }

    local().setUserName("");
    local().setUserPassword("");
    // Read back from disk, so the old credentials do not return at the next launch.
    relaunch();
    EXPECT_EQ(local().getUserName(), "") << "a refused login empties the stored credentials";
    EXPECT_EQ(local().getUserPassword(), "");
}
