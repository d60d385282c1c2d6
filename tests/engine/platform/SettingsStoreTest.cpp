// Settings store: values survive a restart exactly, every write is on disk at once (a slider's once
// it settles), and a damaged file is kept aside while the game goes on with defaults.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "engine/core/DeviceClock.h"
#include "engine/platform/SettingsStore.h"

using engine::SettingsStore;

namespace {
// Runs settings stores on a file in a temp folder and checks both what they answer and what the
// disk holds. A second store built on the same path plays the later run: it knows only what the
// first one has written. Plain setters write before they return, while a slider's value stays in
// memory until it has settled, another setting is written or the store is destroyed. The helpers
// look at the folder directly, to compare a damaged file's bytes and to find files left beside the
// settings.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The folder must already exist. The stream is a temporary that closes at the end of the
// statement, so a store opened next sees the full text.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Names in the folder other than `except`.
std::vector<std::string> otherFiles(const std::string& folder, const std::string& except) {
    std::vector<std::string> names;
    // The iteration order is unspecified, so callers rely only on the list being empty or holding
    // a single name.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name != except) names.push_back(name);
    }
    return names;
}

// Compares bits because == calls 0.0f and -0.0f equal and would miss a lost sign.
bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

TEST(SettingsStoreTest, ValuesWrittenByAnEarlierRunReadBackExactly) {
    TempFolder tmp;
    const std::string path = tmp / "settings.json";
    // Hard cases for a text format: 0.1f has no exact binary form, 1e-40f is subnormal, and JSON
    // has no number for infinity or NaN.
    const float floats[] = {0.0f, 1.0f, 0.1f, 0.3f, 1.7f, -0.5f, -0.0f, 1e-40f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    const int integers[] = {0, 1, -1, INT_MAX, INT_MIN};
    const std::string texts[] = {"", "山腳小農場", "quote \" backslash \\ newline \n", std::string("nul\0inside", 10)};
    {
        // The inner block destroys this store before the later one opens the file.
        SettingsStore store(path);
        store.setBool("FristLogin", true);
        store.setBool("MusicState", false);
        for (size_t i = 0; i < std::size(floats); ++i) store.setFloat("float" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(integers); ++i) store.setInteger("int" + std::to_string(i), integers[i]);
        for (size_t i = 0; i < std::size(texts); ++i) store.setString("text" + std::to_string(i), texts[i]);
    }
    SettingsStore later(path);
    EXPECT_TRUE(later.getBool("FristLogin"));
    // The fallback is the opposite of the stored value, so false can only come from the file. The
    // fallbacks 42.0f, 7 and "x" below serve the same purpose.
    EXPECT_FALSE(later.getBool("MusicState", true));
    EXPECT_TRUE(later.has("MusicState"));
    for (size_t i = 0; i < std::size(floats); ++i) {
        float read = later.getFloat("float" + std::to_string(i), 42.0f);
        // A NaN may come back with other bits, so any NaN will do for it; the other values must
        // match bit for bit.
        EXPECT_TRUE(sameFloat(read, floats[i]) || (std::isnan(read) && std::isnan(floats[i])))
            << "float " << floats[i] << " read back as " << read;
    }
    for (size_t i = 0; i < std::size(integers); ++i) EXPECT_EQ(later.getInteger("int" + std::to_string(i), 7), integers[i]);
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(later.getString("text" + std::to_string(i), "x"), texts[i]);
}

TEST(SettingsStoreTest, AbsentKeysAndOtherTypesGiveTheFallback) {
    TempFolder tmp;
    SettingsStore store(tmp / "settings.json");
    store.setString("name", "farmer");
    store.setInteger("count", 3);
    store.setFloat("volume", 0.25f);

    EXPECT_FALSE(store.getBool("MusicState"));
    EXPECT_TRUE(store.getBool("MusicState", true));
    EXPECT_EQ(store.getFloat("MusicVolume"), 0.0f);
    EXPECT_EQ(store.getString("UserName"), "");
    // Asking for a key with a fallback does not create it.
    EXPECT_FALSE(store.has("UserName"));

    // A value of another type is treated like an absent one, not converted: "farmer" does not
    // become a bool.
    EXPECT_TRUE(store.getBool("name", true));
    EXPECT_EQ(store.getInteger("name", -1), -1);
    // Truncating 0.25 would give 0; the -1 shows that a float is not read as an integer. Only the
    // other direction works, as the last check shows.
    EXPECT_EQ(store.getInteger("volume", -1), -1);
    EXPECT_EQ(store.getString("count", "none"), "none");
    EXPECT_EQ(store.getFloat("count"), 3.0f);  // an integer reads as a float
}

TEST(SettingsStoreTest, EveryWriteIsOnDiskBeforeItReturns) {
    TempFolder tmp;
    const std::string path = tmp / "settings.json";
    SettingsStore store(path);
    ASSERT_TRUE(store.setBool("FristLogin", true));
    // The first store is still alive here, so the value cannot have been written by its
    // destructor.
    EXPECT_TRUE(SettingsStore(path).getBool("FristLogin"));
    ASSERT_TRUE(store.setFloat("MusicVolume", 0.5f));
    EXPECT_EQ(SettingsStore(path).getFloat("MusicVolume"), 0.5f);
    // Each write must carry the earlier settings along, not just the key that changed.
    EXPECT_TRUE(SettingsStore(path).getBool("FristLogin"));
    ASSERT_TRUE(store.erase("FristLogin"));
    EXPECT_FALSE(SettingsStore(path).has("FristLogin"));
    EXPECT_TRUE(otherFiles(tmp.path(), "settings.json").empty());
}

TEST(SettingsStoreTest, ASliderValueIsWrittenOnceItsChangesHaveSettled) {
    TempFolder tmp;
    const std::string path = tmp / "settings.json";
    // Virtual time makes the settling exact and needs no sleeping. The clock is shared by the
    // process, so the test switches it back at the end.
    engine::DeviceClock::useVirtual(1000);
    {
        SettingsStore store(path);
        // Each flush comes only 0.1 s after the latest change, which is too early to write; a new
        // change starts the wait again.
        for (float volume : {0.1f, 0.2f, 0.3f}) {
            store.setFloatWhenSettled("MusicVolume", volume);
            engine::DeviceClock::advance(0.1);
            store.flushSettled();
        }
        EXPECT_EQ(store.getFloat("MusicVolume"), 0.3f) << "kept at once";
        EXPECT_FALSE(SettingsStore(path).has("MusicVolume")) << "not written while the slider moves";
        // By now the last change is older than the settling time, so the next flush writes it.
        engine::DeviceClock::advance(SettingsStore::kSettleSeconds);
        store.flushSettled();
        EXPECT_EQ(SettingsStore(path).getFloat("MusicVolume"), 0.3f);

        store.setFloatWhenSettled("EffectVolume", 0.7f);
        // The clock has not moved since the slider changed, so only this write can have put the
        // volume on disk.
        ASSERT_TRUE(store.setBool("MusicState", true));
        EXPECT_EQ(SettingsStore(path).getFloat("EffectVolume"), 0.7f) << "another write takes it along";

        // Neither time nor another write follows, which leaves the end of the block to save it.
        store.setFloatWhenSettled("EffectVolume", 0.8f);
    }
    EXPECT_EQ(SettingsStore(path).getFloat("EffectVolume"), 0.8f) << "written when the store goes";
    engine::DeviceClock::useReal();
}

TEST(SettingsStoreTest, ADamagedFileGivesDefaultsIsKeptAsideAndNewWritesWork) {
    // Cut-off text, an empty file, valid JSON whose top level is not an object, binary bytes, and
    // a good object followed by extra text. All of them count as damage.
    const std::string damaged[] = {
        "{\"MusicState\": tru",
        "",
        "[true, 1.0]",
        "\"just a string\"",
        std::string("\0\xff\xfe garbage", 12),
        "{\"MusicVolume\": 1.0} trailing",
    };
    for (const auto& contents : damaged) {
        TempFolder tmp;
        const std::string path = tmp / "settings.json";
        writeText(path, contents);
        LogCapture log;
        SettingsStore store(path);
        EXPECT_FALSE(store.getBool("MusicState")) << contents;
        // In the last sample 1.0 is readable before the trailing text, yet the default is
        // expected: a damaged file is not used in part.
        EXPECT_EQ(store.getFloat("MusicVolume"), 0.0f) << contents;
        EXPECT_TRUE(log.contains(path)) << contents;

        auto aside = otherFiles(tmp.path(), "settings.json");
        ASSERT_EQ(aside.size(), 1u) << contents;
        // Finding the prefix at position 0 is a "starts with" test; whatever follows "damaged" in
        // the name is left open.
        EXPECT_EQ(aside[0].rfind("settings.json.damaged", 0), 0u) << aside[0];
        EXPECT_EQ(readText(tmp / aside[0]), contents);

        // The damaged file has moved away, so this write creates a new one under the usual name.
        ASSERT_TRUE(store.setBool("MusicState", true)) << contents;
        EXPECT_TRUE(SettingsStore(path).getBool("MusicState")) << contents;
    }
}

TEST(SettingsStoreTest, MembersOfAnUnknownKindAreLeftOutAndTheRestIsRead) {
    TempFolder tmp;
    const std::string path = tmp / "settings.json";
    // The array and the null are dropped one by one. Unlike a wrong top level, they do not make
    // the file damaged, so it stays in place.
    writeText(path, R"({"MusicState": true, "list": [1, 2], "nothing": null, "MusicVolume": 0.75})");
    SettingsStore store(path);
    EXPECT_TRUE(store.getBool("MusicState"));
    EXPECT_EQ(store.getFloat("MusicVolume"), 0.75f);
    EXPECT_FALSE(store.has("list"));
    EXPECT_TRUE(otherFiles(tmp.path(), "settings.json").empty());
}

TEST(SettingsStoreTest, AWriteThatCannotReachTheDiskReportsItAndKeepsTheValueForThisRun) {
    TempFolder tmp;
    LogCapture log;
    SettingsStore store(tmp / "missing folder/settings.json");
    // The false return speaks only of the disk; the value is in memory and can be read for the
    // rest of the run.
    EXPECT_FALSE(store.setFloat("EffectVolume", 0.5f));
    EXPECT_EQ(store.getFloat("EffectVolume"), 0.5f);
    EXPECT_TRUE(log.contains("missing folder/settings.json"));
}

TEST(SettingsStoreTest, TheHostSetsTheFileAfterStart) {
    TempFolder tmp;
    const std::string path = tmp / "settings.json";
    // A temporary store writes the file and is gone before the next one is created.
    SettingsStore(path).setBool("EffectState", true);
    SettingsStore store;
    EXPECT_FALSE(store.getBool("EffectState"));
    // Setting the path also loads the file: the check below sees the value without any further
    // call.
    store.setFilePath(path);
    EXPECT_EQ(store.getFilePath(), path);
    EXPECT_TRUE(store.getBool("EffectState"));
}
