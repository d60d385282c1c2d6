// File utilities: lookup through the data folders, reads, and atomic writes seen at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "engine/platform/FileUtils.h"

using engine::FileUtils;

namespace {
// Lays out a small tree of files in a temp folder before each test and checks lookup, reading and
// writing against it. The fixture points the object under test at two search folders, "first" and
// "second", and gives files different contents so that the text read back tells which folder
// answered. Tests that write first create the target folder, because writing does not do that
// itself, and then look the file up by a relative or an absolute name. Tests about failures
// capture the log before the call, since an empty result or a false return comes with a line
// naming the path.
void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Copies by iterator pair, so NUL bytes inside the text are kept and the vector is as long as the
// string.
std::vector<unsigned char> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeText(tmp / "first/picture/shared.png", "first");
        // The same name as in the first folder but with other text, so the lookup order can be
        // observed.
        writeText(tmp / "second/picture/shared.png", "second");
        writeText(tmp / "second/partner address/1.json", "{\"Website\":\"x\"}");
        writeText(tmp / "first/picture/shopSeed/Small-3.png", "seed");
        // A folder with a picture's name: a lookup that only asked whether the path exists would
        // wrongly accept it.
        std::filesystem::create_directories(tmp / "first/picture/folder.png");
        // One folder comes without a trailing slash and one with it; the expected paths have a
        // single slash before the name either way.
        files.setSearchPaths({tmp / "first", tmp / "second/"});
    }

    TempFolder tmp;
    FileUtils files;
};
}  // namespace

TEST_F(FileUtilsTest, LooksUpNamesInTheSearchFoldersInOrder) {
    struct Case {
        std::string name;
        std::string expected;  // relative to the temp folder, "" for none
    } cases[] = {
        {"picture/shared.png", "first/picture/shared.png"},
        {"partner address/1.json", "second/partner address/1.json"},
        {"picture/shopSeed/Small-3.png", "first/picture/shopSeed/Small-3.png"},
        {"picture/shopSeed/small-3.png", ""},  // names are case-sensitive
        {"picture/shopSeed/Small_3.png", ""},
        {"picture/folder.png", ""},  // a folder is not a file
        {"missing.png", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // An empty expectation must stay empty: joined to the temp folder it would become a path
        // and no longer mean "not found".
        std::string expected = c.expected.empty() ? "" : tmp / c.expected;
        EXPECT_EQ(files.fullPathForFilename(c.name), expected) << c.name;
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsTheyAre) {
    std::string present = tmp / "second/picture/shared.png";
    std::string absent = tmp / "nowhere.png";
    EXPECT_EQ(files.fullPathForFilename(present), present);
    EXPECT_TRUE(files.isFileExist(present));
    // An absolute name comes back unchanged even when nothing is there, while a missing relative
    // name gives "". A non-empty answer is therefore no proof that the file exists.
    EXPECT_EQ(files.fullPathForFilename(absent), absent);
    EXPECT_FALSE(files.isFileExist(absent));
    EXPECT_EQ(files.getStringFromFile(present), "second");
}

TEST_F(FileUtilsTest, ARelativeSearchFolderResolvesToPathsThatReadBack) {
    // `farm --assets assets`: what a lookup answers is read again by name (the texture cache does so).
    const std::filesystem::path saved = std::filesystem::current_path();
    // The current folder belongs to the whole process. The checks below are EXPECT, not ASSERT, so
    // a failed one still reaches the line that restores it.
    std::filesystem::current_path(tmp.path());
    files.setSearchPaths({"first"});
    const std::string resolved = files.fullPathForFilename("picture/shared.png");
    // The answer has to be absolute. If it were "first/picture/shared.png", reading it back would
    // search for "first/first/picture/shared.png" and find nothing.
    EXPECT_EQ(resolved, tmp / "first/picture/shared.png");
    EXPECT_EQ(files.getStringFromFile(resolved), "first");
    std::filesystem::current_path(saved);
}

TEST_F(FileUtilsTest, AFileWrittenAtRunTimeIsFoundAtOnce) {
    const std::string name = "picture/exchangeItems/4_12.png";
    // Asking before the file exists matters: a remembered miss would hide the file written below.
    EXPECT_FALSE(files.isFileExist(name));
    EXPECT_EQ(files.fullPathForFilename(name), "");
    ASSERT_TRUE(FileUtils::createDirectories(tmp / "second/picture/exchangeItems"));
    ASSERT_TRUE(files.writeDataToFile(bytesOf("png"), tmp / "second/" + name));
    EXPECT_TRUE(files.isFileExist(name));
    EXPECT_EQ(files.getStringFromFile(name), "png");
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsTextAndBytes) {
    // The length is given because the literal holds a NUL: without it the string would end after 4
    // of its 9 bytes. The carriage return and line feed would show any text-mode translation.
    const std::string binary("\x89PNG\0\r\n\x1a\xff", 9);
    writeText(tmp / "first/picture/binary.png", binary);
    EXPECT_EQ(files.getStringFromFile("picture/binary.png"), binary);
    EXPECT_EQ(files.getDataFromFile("picture/binary.png"), bytesOf(binary));
    EXPECT_EQ(files.getStringFromFile("partner address/1.json"), "{\"Website\":\"x\"}");
}

TEST_F(FileUtilsTest, AMissingFileReadsEmptyWithALogLineNamingIt) {
    LogCapture log;
    EXPECT_EQ(files.getStringFromFile("partner address/9.json"), "");
    EXPECT_TRUE(files.getDataFromFile("picture/none.png").empty());
    EXPECT_TRUE(log.contains("partner address/9.json"));
    EXPECT_TRUE(log.contains("picture/none.png"));
}

TEST_F(FileUtilsTest, WritingReplacesTheFileWholeAndLeavesNoTempFileBehind) {
    const std::string path = tmp / "out/6_64.png";
    ASSERT_TRUE(FileUtils::createDirectories(tmp / "out"));
    ASSERT_TRUE(files.writeDataToFile(bytesOf("old contents"), path));
    // The descriptor stays bound to the old file even after its name is given to another one.
    int reader = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);

    const std::string fresh("new\0bytes", 9);
    ASSERT_TRUE(files.writeDataToFile(bytesOf(fresh), path));
    EXPECT_EQ(files.getStringFromFile(path), fresh);
    // A reader that opened the old file still sees it whole: the new file took its name by rename
    // instead of overwriting it in place.
    char old[32] = {};
    // "old contents" is 12 bytes; the rest of the zeroed buffer ends the string for the comparison
    // below.
    EXPECT_EQ(::read(reader, old, sizeof old), 12);
    EXPECT_STREQ(old, "old contents");
    ::close(reader);
    // Exactly one entry, the picture itself; a temporary file left over from either write would
    // make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp / "out"), std::filesystem::directory_iterator{}), 1);
}

TEST_F(FileUtilsTest, WritingIntoAMissingFolderFailsWithALogLine) {
    LogCapture log;
    EXPECT_FALSE(files.writeDataToFile(bytesOf("x"), tmp / "no such folder/x.png"));
    EXPECT_TRUE(log.contains("no such folder/x.png"));
}

TEST_F(FileUtilsTest, TheWritableFolderIsCreatedEndsWithASlashAndIsNotSearched) {
    files.setWritablePath(tmp / "player data/writable");
    // The slash is added when the given path lacks one, so callers can append a file name
    // directly, as done below.
    EXPECT_EQ(files.getWritablePath(), tmp / "player data/writable/");
    struct stat st{};
    ASSERT_EQ(::stat(files.getWritablePath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));

    ASSERT_TRUE(files.writeDataToFile(bytesOf("pic"), files.getWritablePath() + "4_12.png"));
    // The relative name is not found although the file exists; only the full path reaches it.
    EXPECT_FALSE(files.isFileExist("4_12.png"));
    EXPECT_TRUE(files.isFileExist(files.getWritablePath() + "4_12.png"));
}

TEST(FileUtilsFolders, CreateDirectoriesMakesEveryLevelAndRefusesAFileInTheWay) {
    TempFolder tmp;
    EXPECT_TRUE(FileUtils::createDirectories(tmp / "a/b c/d/"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "a/b c/d"));
    // An existing folder counts as success, so callers need not check first.
    EXPECT_TRUE(FileUtils::createDirectories(tmp / "a/b c"));  // already there
    writeText(tmp / "file", "x");
    EXPECT_FALSE(FileUtils::createDirectories(tmp / "file"));
    // A plain file blocks the call both as the last part of the path and as a parent.
    EXPECT_FALSE(FileUtils::createDirectories(tmp / "file/below"));
}
