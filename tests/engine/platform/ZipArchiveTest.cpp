// Zip archives from memory: entries in order, extraction with sub-folders and replacement, and no
// write outside the target folder, through a link, or from a damaged archive.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/LogCapture.h"
#include "support/TestZip.h"
#include "support/TempFolder.h"
#include "engine/platform/ZipArchive.h"

using engine::ZipArchive;
using engine::ZipExtractLimits;
namespace fs = std::filesystem;

namespace {
// Every path below `folder`, relative to it, links included and not followed.
std::vector<std::string> tree(const fs::path& folder) {
    std::vector<std::string> paths;
    // The folder must exist, since the iterator throws otherwise.
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        paths.push_back(fs::relative(it->path(), folder).string());
    }
    // Folder iteration has no fixed order. Expected lists must therefore be written in byte order,
    // where "4_12.png" comes before "dotted".
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The tests pass temporaries from makeZip, so the archive has to remain usable after these bytes
// are gone. A failed open is recorded but does not stop the calling test.
ZipArchive open(const std::vector<char>& bytes) {
    ZipArchive archive;
    EXPECT_TRUE(archive.openFromMemory(bytes));
    return archive;
}
}  // namespace

TEST(ZipArchiveTest, WalksFileEntriesInArchiveOrderWithTheirBytes) {
    // The explicit length of 16 keeps the NUL bytes in the middle: 8 bytes of signature, 4 of
    // length and 4 of type.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    ZipArchive archive = open(makeZip({
        {"4_12.png", png},
        {"nested/", "", ZipTestEntry::Folder},
        {"nested/deeper/1_3.png", "second"},
        {"empty.txt", ""},
    }));
    std::vector<std::pair<std::string, std::string>> seen;
    archive.forEachEntry([&](const ZipArchive::Entry& entry) {
        seen.emplace_back(entry.name, std::string(entry.bytes.begin(), entry.bytes.end()));
    });
    // The folder entry "nested/" is not passed to the callback, but the empty file is.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{
                        {"4_12.png", png}, {"nested/deeper/1_3.png", "second"}, {"empty.txt", ""}}));
}

TEST(ZipArchiveTest, ExtractsIntoSubFoldersAndReplacesExistingFiles) {
    TempFolder tmp;
    const fs::path target = tmp / "writable";
    fs::create_directories(target);
    // Longer than the new contents, so writing over it without truncating would leave a visible
    // tail.
    std::ofstream(target / "4_12.png") << "an older picture that is longer";
    ZipArchive archive = open(makeZip({
        {"4_12.png", "new"},
        {"nested/", "", ZipTestEntry::Folder},
        {"nested/deeper/1_3.png", "deep"},
        {"./dotted//name.png", "normalised"},
        {"link-like", "/etc/passwd", ZipTestEntry::LinkAttributes},
    }));
    // Five entries give 4 because the folder entry is not counted, only files written.
    EXPECT_EQ(archive.extractAll(target), 4);
    EXPECT_EQ(readWholeFile(target / "4_12.png"), "new");
    EXPECT_EQ(readWholeFile(target / "nested/deeper/1_3.png"), "deep");
    EXPECT_EQ(readWholeFile(target / "dotted/name.png"), "normalised");
    // An entry marked as a link is written as a plain file: extraction never makes links.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target / "link-like")));
    EXPECT_EQ(tree(target), (std::vector<std::string>{"4_12.png", "dotted", "dotted/name.png", "link-like", "nested",
                                                      "nested/deeper", "nested/deeper/1_3.png"}));
}

TEST(ZipArchiveTest, NamesThatLeaveTheFolderAreSkippedWithALogLine) {
    TempFolder tmp;
    const fs::path target = tmp / "writable";
    const std::string absolute = tmp / "absolute.png";
    // A ".." part is refused even where the path would end up inside the folder again, as in
    // "a/../x". The absolute name points into the temp folder, so a stray write there would show
    // in the tree.
    const std::string names[] = {"../x", "/etc/x", absolute, "a/../../x", "a/../x", "..", "./../x", "a/b/../../../x"};
    for (const auto& name : names) {
        LogCapture log;
        ZipArchive archive = open(makeZip({{name, "escaped"}, {"ok.png", "fine"}}));
        // A refused name does not end the extraction: the good entry after it is still written.
        EXPECT_EQ(archive.extractAll(target), 1) << name;
        EXPECT_TRUE(log.contains(name)) << name;
        EXPECT_EQ(tree(target), std::vector<std::string>{"ok.png"}) << name;
        // Looks one level higher, where "../x" would have landed.
        EXPECT_EQ(tree(tmp.path()), (std::vector<std::string>{"writable", "writable/ok.png"})) << name;
    }
    EXPECT_FALSE(fs::exists("/etc/x"));
}

TEST(ZipArchiveTest, NothingIsWrittenThroughASymbolicLink) {
    TempFolder tmp;
    const fs::path target = tmp / "writable";
    const fs::path outside = tmp / "outside";
    fs::create_directories(target / "sub");
    fs::create_directories(outside);
    std::ofstream(outside / "victim.txt") << "keep";
    // Four kinds of link are set up: to a folder at the top, to a folder below a real one, to an
    // existing file, and to a file that does not exist.
    fs::create_directory_symlink(outside, target / "linked folder");
    fs::create_directory_symlink(outside, target / "sub/inner");
    fs::create_symlink(outside / "victim.txt", target / "linked file");
    // Opening a dangling link for writing would create its target, so "created.txt" would appear
    // outside.
    fs::create_symlink(outside / "created.txt", target / "dangling");

    LogCapture log;
    ZipArchive archive = open(makeZip({
        {"linked folder/x.png", "through a folder link"},
        {"sub/inner/deep/y.png", "through a nested link"},
        {"linked file", "over the victim"},
        {"dangling", "through a dangling link"},
        {"sub/ok.png", "fine"},
    }));
    EXPECT_EQ(archive.extractAll(target), 1);
    EXPECT_EQ(readWholeFile(target / "sub/ok.png"), "fine");
    EXPECT_EQ(tree(outside), std::vector<std::string>{"victim.txt"});
    EXPECT_EQ(readWholeFile(outside / "victim.txt"), "keep");
    // The links themselves stay too: an ordinary file is replaced by an entry of the same name, a
    // link is not.
    EXPECT_TRUE(fs::is_symlink(target / "linked file"));
    EXPECT_TRUE(fs::is_symlink(target / "dangling"));
    for (const char* name : {"linked folder/x.png", "sub/inner/deep/y.png", "linked file", "dangling"}) {
        EXPECT_TRUE(log.contains(name)) << name;
    }
}

TEST(ZipArchiveTest, ADamagedArchiveWritesNothingAndDoesNotCrash) {
    const std::vector<char> good = makeZip({{"a.png", std::string(4000, 'a')}, {"b.png", "bbbb"}});
    // A zip keeps its directory at the end, so the first half has file data but no directory.
    std::vector<char> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // The opposite case: the end record needs 22 bytes without a comment, so it fits into these
    // 30, but the entries it leads to are gone.
    std::vector<char> tail(good.end() - 30, good.end());
    const std::string garbage = "PK\x03\x04 this is not really an archive at all";
    struct Case {
        std::string label;
        std::vector<char> bytes;
    } cases[] = {
        {"garbage", {garbage.begin(), garbage.end()}},
        {"first half", truncated},
        {"last bytes", tail},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        LogCapture log;
        ZipArchive archive;
        EXPECT_FALSE(archive.openFromMemory(c.bytes)) << c.label;
        EXPECT_FALSE(archive.isOpen()) << c.label;
        // Extracting after a failed open is allowed and gives 0.
        EXPECT_EQ(archive.extractAll(tmp / "writable"), 0) << c.label;
        // Lists the temp folder and not "writable", so even an empty target folder would count as
        // something written.
        EXPECT_TRUE(tree(tmp.path()).empty()) << c.label;
        EXPECT_FALSE(log.lines().empty()) << c.label;
    }
}

TEST(ZipArchiveTest, AnEntryWhoseDataIsCorruptIsNotWritten) {
    const std::string marker = "MARKER-CONTENT-THAT-IS-STORED-AS-IS";
    // Stored without compression, so the marker can be found in the archive's raw bytes.
    std::vector<char> bytes = makeZip({{"bad.png", marker, ZipTestEntry::StoredFile}, {"good.png", "fine"}});
    auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    // Turns "MARKER" into "MARXER". The size stays the same, so only the entry's checksum gives
    // the change away.
    at[3] = 'X';
    TempFolder tmp;
    LogCapture log;
    // The archive still opens, because its directory is intact; the damage shows only when the
    // entry is read.
    ZipArchive archive = open(bytes);
    EXPECT_EQ(archive.extractAll(tmp / "writable"), 1);
    EXPECT_EQ(tree(tmp / "writable"), std::vector<std::string>{"good.png"});
    EXPECT_TRUE(log.contains("bad.png"));
}

TEST(ZipArchiveTest, AnEntryBeyondTheSizeLimitIsSkipped) {
    // One byte above the limit, the smallest size that has to be skipped.
    const std::string huge(ZipArchive::kMaxEntryBytes + 1, '\0');
    ZipArchive archive = open(makeZip({{"huge.png", huge}, {"small.png", "ok"}}));
    TempFolder tmp;
    LogCapture log;
    EXPECT_EQ(archive.extractAll(tmp / "writable"), 1);
    EXPECT_EQ(tree(tmp / "writable"), std::vector<std::string>{"small.png"});
    EXPECT_TRUE(log.contains("huge.png"));
}

TEST(ZipArchiveTest, ExtractionKeepsToItsLimitsOfEntriesBytesAndNames) {
    // Every entry has 4 bytes, which makes the byte limit easy to count, and the one that is not a
    // picture comes second.
    const std::vector<ZipTestEntry> entries = {
        {"1.png", "aaaa"}, {"notes.txt", "bbbb"}, {"2.png", "cccc"}, {"3.png", "dddd"}, {"4.png", "eeee"}};
    const auto pngOnly = [](const std::string& name) { return name.ends_with(".png"); };
    struct Case {
        const char* what;
        // With ten bytes, two entries make 8 and a third would make 12, so extraction ends after
        // two. With "two pictures", notes.txt is rejected by name and does not use up the entry
        // limit, so 2.png is still written.
        ZipExtractLimits limits;
        // Listed in sorted order to match tree(), so "notes.txt" comes last although it is second
        // in the archive.
        std::vector<std::string> written;
    } cases[] = {
        {"no limits", {}, {"1.png", "2.png", "3.png", "4.png", "notes.txt"}},
        {"two entries", {.maxEntries = 2, .accepts = nullptr}, {"1.png", "notes.txt"}},
        {"ten bytes", {.maxTotalBytes = 10, .accepts = nullptr}, {"1.png", "notes.txt"}},
        {"pictures only", {.accepts = pngOnly}, {"1.png", "2.png", "3.png", "4.png"}},
        {"two pictures", {.maxEntries = 2, .accepts = pngOnly}, {"1.png", "2.png"}},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        LogCapture log;
        ZipArchive archive = open(makeZip(entries));
        EXPECT_EQ(archive.extractAll(tmp / "writable", c.limits), static_cast<int>(c.written.size())) << c.what;
        EXPECT_EQ(tree(tmp / "writable"), c.written) << c.what;
    }
}
