// Credential store: a private file in a private folder, apart from the settings, never logged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/SettingsStore.h"

using engine::CredentialStore;
using engine::SettingsStore;

namespace {
// lstat looks at the path itself and does not follow a symbolic link. The mask drops the file type
// and keeps the permission and special bits, so a stray setuid or sticky bit would also fail a
// comparison with 0600 or 0700.
mode_t modeOf(const std::string& path) {
    struct stat st{};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// A file that cannot be opened reads as empty text, so finding nothing in it is proof only if the
// file is known to exist.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Modes must come from the store itself, not from a lucky umask.
class OpenUmask {
public:
    // A mask of 0 takes no rights away, so a file created with the usual 0666 would really be 0666
    // and show up in the checks. The mask belongs to the whole process, hence the restore in the
    // destructor.
    OpenUmask() : saved_(::umask(0)) {}
    ~OpenUmask() { ::umask(saved_); }

private:
    mode_t saved_;
};

// One recognisable text that the tests search for in files and log lines.
const std::string kSecret = "5f933566e6a228758725650790720349";
}  // namespace

TEST(CredentialStoreTest, FileIsCreated0600InsideAFolderCreated0700) {
    OpenUmask open;
    TempFolder tmp;
    const std::string path = tmp / "player data/credentials/login.json";
    CredentialStore store(path);
    // Checked before any set(): constructing the store already creates the missing folders.
    EXPECT_EQ(modeOf(tmp / "player data/credentials"), 0700u);
    ASSERT_TRUE(store.set("Password", kSecret));
    EXPECT_EQ(modeOf(path), 0600u);
    ASSERT_TRUE(store.set("UserName", "farmer"));
    // The second write must leave the rights as narrow as the first did.
    EXPECT_EQ(modeOf(path), 0600u);
}

TEST(CredentialStoreTest, WiderRightsLeftByAnEarlierRunAreNarrowed) {
    OpenUmask open;
    TempFolder tmp;
    const std::string folder = tmp / "credentials";
    const std::string path = folder + "/login.json";
    std::filesystem::create_directories(folder);
    std::ofstream(path) << R"({"UserName": "farmer"})";
    ::chmod(folder.c_str(), 0755);
    ::chmod(path.c_str(), 0644);

    CredentialStore store(path);
    // No set() has run, so opening the store is enough to narrow both the folder and the file.
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(store.get("UserName"), "farmer");
}

TEST(CredentialStoreTest, CredentialsReadBackInALaterRunAndEraseIsOnDiskAtOnce) {
    TempFolder tmp;
    const std::string path = tmp / "credentials/login.json";
    CredentialStore store(path);
    EXPECT_EQ(store.get("UserName"), "");
    ASSERT_TRUE(store.set("UserName", "農夫 farmer"));
    ASSERT_TRUE(store.set("Password", kSecret));
    // A second store on the same path has to read the file, which stands for a later run; the
    // first store is still alive, so nothing waited for its destructor to be written.
    EXPECT_EQ(CredentialStore(path).get("UserName"), "農夫 farmer");
    EXPECT_EQ(CredentialStore(path).get("Password"), kSecret);

    // An empty value and an erased name read back alike, as an empty string.
    ASSERT_TRUE(store.set("Password", ""));
    ASSERT_TRUE(store.erase("UserName"));
    CredentialStore later(path);
    EXPECT_EQ(later.get("Password"), "");
    EXPECT_EQ(later.get("UserName"), "");
    EXPECT_EQ(readText(path).find(kSecret), std::string::npos);
}

TEST(CredentialStoreTest, CredentialsStayOutOfTheSettingsFileAndOutOfTheLog) {
    TempFolder tmp;
    LogCapture log;
    SettingsStore settings(tmp / "settings.json");
    CredentialStore credentials(tmp / "credentials/login.json");
    // Settings are saved both before and after the credentials, so a leak into either write would
    // be seen.
    settings.setBool("MusicState", true);
    credentials.set("UserName", "farmer");
    credentials.set("Password", kSecret);
    settings.setFloat("MusicVolume", 1.0f);

    const std::string settingsText = readText(tmp / "settings.json");
    // Shows that the settings file was really read; without it the searches for absent words would
    // also pass on an empty text.
    EXPECT_NE(settingsText.find("MusicState"), std::string::npos);
    for (const char* absent : {"UserName", "Password", "farmer", kSecret.c_str()}) {
        EXPECT_EQ(settingsText.find(absent), std::string::npos) << absent;
    }

    // Failing writes are logged too, and still without the value.
    std::ofstream(tmp / "blocker") << "a file where a folder should be";
    // The parent of this path is a regular file, so no folder can be made there and the write must
    // fail.
    CredentialStore broken(tmp / "blocker/login.json");
    EXPECT_FALSE(broken.set("Password", kSecret));
    // Without a logged line the loop below would check nothing.
    EXPECT_FALSE(log.lines().empty());
    for (const auto& line : log.lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    // The failed write is reported by set(), but the value stays usable in memory.
    EXPECT_EQ(broken.get("Password"), kSecret);
}

TEST(CredentialStoreTest, ADamagedFileReadsAsNoCredentialsAndIsKeptAside) {
    TempFolder tmp;
    const std::string path = tmp / "credentials/login.json";
    std::filesystem::create_directories(tmp / "credentials");
    // The JSON stops after the colon, so it cannot be parsed.
    std::ofstream(path) << "{\"UserName\": ";
    CredentialStore store(path);
    EXPECT_EQ(store.get("UserName"), "");
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(tmp / "credentials")) {
        // rfind with position 0 tests for a prefix, so any ending after "damaged" counts while
        // login.json itself does not.
        aside += entry.path().filename().string().rfind("login.json.damaged", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(aside, 1);
    // The same store goes on working after the damage and writes a readable file again.
    ASSERT_TRUE(store.set("UserName", "farmer"));
    EXPECT_EQ(CredentialStore(path).get("UserName"), "farmer");
}
