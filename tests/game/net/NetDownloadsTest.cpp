// The two downloads: the resource picture saved as "6_64.png" in the writable folder, and the picture
// archive, one at a time, unpacked there on the worker within its caps, never outside the folder.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NetFixture.h"
#include "engine/platform/WorkerQueue.h"
#include "engine/render/Image.h"
#include "game/data/TextureMapper.h"
#include "support/TestZip.h"

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

// Copies by iterators, so the zero bytes within a PNG survive; building the string from a bare
// pointer would stop at the first one.
std::string pngBytes(int width, int height, engine::Color4 colour) {
    std::vector<unsigned char> png = engine::Image(width, height, colour).encodePng();
    return std::string(png.begin(), png.end());
}

}  // namespace

class NetDownloadsTest : public NetTest {
protected:
    // One level below the fixture's folder, so an entry that climbs out with ".." lands where a
    // test can still look for it.
    fs::path writable() const { return folder / "writable"; }
};

TEST_F(NetDownloadsTest, TheResourcePictureIsSavedAsAPngInTheWritableFolder) {
    link().onHttpResourceRequest();
    reply(0, pngBytes(3, 2, {10, 200, 30, 255}));

    std::string saved = readWholeFile(writable() / "6_64.png");
    // The saved file is decoded and judged by its size and a pixel, so the test does not depend on
    // the exact encoding. The span only borrows the bytes of saved, which must outlive the call.
    auto picture = engine::Image::decode(std::span(reinterpret_cast<const unsigned char*>(saved.data()), saved.size()));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->height(), 2);
    EXPECT_EQ(picture->pixelAt(1, 1).g, 200);
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(NetDownloadsTest, AResourceDownloadThatIsNoPngSavesNothing) {
    // The header row passes its length, 21, because its text contains zero bytes that would
    // otherwise end it after "gimp xcf ". The PNG cut to 20 bytes keeps its 8-byte signature but
    // ends inside the first chunk, so a look at the signature alone would let it through.
    struct Case {
        const char* what;
        std::string body;
    } cases[] = {
        {"a page", "<html>not found</html>"},
        {"another picture format", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)"},
        // Found by the fuzzer: this header has the decoder ask for some 150 GB.
        {"a header claiming a giant picture", std::string("gimp xcf \0\0\0\0\0\0\0\0\x15o\"u", 21)},
        {"a PNG cut short", pngBytes(2, 2, {1, 2, 3, 255}).substr(0, 20)},
        // Found by the fuzzer: the decoder guesses another format behind a JPEG start.
        {"another format behind a JPEG start",
         "\xff\xd8\xff<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"/>"},
    };
    for (const auto& c : cases) {
        size_t index = sentCount();
        link().onHttpResourceRequest();
        reply(index, c.body);
        // The rows need no cleaning between them, since none may leave a file.
        EXPECT_FALSE(fs::exists(writable() / "6_64.png")) << c.what;
    }
    // A body that is no PNG is dropped silently; only a failed transfer, as in the next test,
    // raises an alert.
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(NetDownloadsTest, AFailedResourceDownloadShowsTheNetworkError) {
    link().onHttpResourceRequest();
    failTransfer(0);
    EXPECT_FALSE(fs::exists(writable() / "6_64.png"));
    EXPECT_EQ(alertTexts(), Strings{"網絡錯誤"});
}

TEST_F(NetDownloadsTest, TheArchiveUnpacksOnlyPartnerPicturesIntoTheWritableFolderAndNeverOutsideIt) {
    // An ofstream does not create missing folders, so the folder must exist before the old picture
    // is written. That picture shows that an entry replaces a file of the same name.
    fs::create_directories(writable());
    std::ofstream(writable() / "1_24.png") << "old";
    link().onHttpZipRequest();
    reply(0, makeZipText({{"1_24.png", "new"},
                          {"../x", "climbed"},
                          {"/etc/x", "absolute"},
                          {"sub/../../y", "climbed twice"},
                          {"sub/3_5.png", "nested"},
                          {"readme.txt", "not a picture"},
                          {"logo.png", "no partner picture name"},
                          {"4_12.png", "kept"}}));

    EXPECT_EQ(readWholeFile(writable() / "1_24.png"), "new");
    EXPECT_EQ(readWholeFile(writable() / "4_12.png"), "kept");
    std::vector<std::string> unpacked;
    // The recursive walk lists folders too, so even an empty "sub" left by a skipped entry would
    // fail the comparison.
    for (const auto& file : fs::recursive_directory_iterator(writable()))
        unpacked.push_back(fs::relative(file, writable()));
    // Directory iteration has no fixed order.
    std::sort(unpacked.begin(), unpacked.end());
    EXPECT_EQ(unpacked, (Strings{"1_24.png", "4_12.png"}));
    // These are the places "../x" and "sub/../../y" would reach from the writable folder.
    EXPECT_FALSE(fs::exists(folder / "x"));
    EXPECT_FALSE(fs::exists(folder / "y"));
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(NetDownloadsTest, AnArchiveIsUnpackedNoFurtherThanItsCapsOfEntriesAndBytes) {
    std::vector<ZipTestEntry> manyPictures;
    for (int item = 1; item <= 600; ++item) manyPictures.push_back({"1_" + std::to_string(item) + ".png", "p"});
    // 12 MiB, or 12582912 bytes. Two such pictures make 24 MiB and are kept, while a third would
    // make 36 MiB and is not. The one-byte picture after it is not written either, so unpacking
    // stops at the cap instead of skipping the large entry.
    const std::string bulk(size_t{12} << 20, 'x');
    struct Case {
        const char* what;
        std::vector<ZipTestEntry> entries;
        size_t unpacked;
    } cases[] = {
        {"more entries than the cap", manyPictures, 512},
        {"more bytes than the cap", {{"2_1.png", bulk}, {"2_2.png", bulk}, {"2_3.png", bulk}, {"2_4.png", "p"}}, 2},
    };
    for (const Case& c : cases) {
        // Files of the previous row would be counted as well. The unpacking has to create the
        // folder again, because directory_iterator throws when it is missing.
        fs::remove_all(writable());
        size_t index = sentCount();
        link().onHttpZipRequest();
        reply(index, makeZipText(c.entries));
        size_t files = 0;
        for (const auto& file : fs::directory_iterator(writable())) files += file.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, c.unpacked) << c.what;
    }
}

// Partner 4 and item 12 stand for "4_12.png". As long as that file is missing, the caller gets the
// bundled picture and a download is started, unless one is already under way.
TEST_F(NetDownloadsTest, OneArchiveDownloadAtATimeAndItIsUnpackedAfterItsReplyHasReturned) {
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), "picture/exchangeItems/1_24.png");
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 11), "picture/exchangeItems/1_24.png");
    ASSERT_EQ(sentCount(), 1u) << "the second miss waits for the download on its way";

    // Answered and delivered step by step, not through reply(), after which the other tests
    // already find the files unpacked. This leaves a moment when the reply is done and the
    // unpacking still waits.
    http.answer(0, makeZipText({{"4_12.png", pngBytes(1, 1, {1, 2, 3, 255})}}));
    http.deliverCompleted();
    EXPECT_EQ(engine::WorkerQueue::getInstance()->pending(), 1u) << "the reply left the unpacking to the worker";
    TextureMapper::getExchangeItemTextureWithId(4, 11);
    EXPECT_EQ(sentCount(), 1u) << "a miss while the archive is unpacked waits for it too";

    finishBackgroundWork();
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), (writable() / "4_12.png").string());
    // The archive held only "4_12.png", so item 11 is still missing. With the unpacking finished,
    // a miss may start a download again.
    TextureMapper::getExchangeItemTextureWithId(4, 11);
    EXPECT_EQ(sentCount(), 2u) << "a picture the archive lacked is looked for again, with a new download";
}

TEST_F(NetDownloadsTest, AFailedOrDamagedArchiveShowsNothingAndTheNextMissTriesAgain) {
    link().onHttpZipRequest();
    failTransfer(0);
    link().onHttpZipRequest();
    // Begins with the signature of a zip entry but has no valid archive behind it.
    reply(1, "PK\x03\x04 damaged");
    link().onHttpZipRequest();

    // Unlike the resource picture, a failed archive raises no alert. The count of three shows that
    // neither failure holds back the request after it.
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_EQ(sentCount(), 3u);
}

TEST_F(NetDownloadsTest, AMissingPartnerPictureDownloadsTheArchiveThroughTheLink) {
    std::string path = TextureMapper::getExchangeItemTextureWithId(4, 12);
    EXPECT_EQ(path, "picture/exchangeItems/1_24.png");
    ASSERT_EQ(sentCount(), 1u);
    EXPECT_EQ(pathOf(0), kArchiveUrl);

    // Once the picture is on disk its path is returned directly, so the count of requests stays at
    // one.
    reply(0, makeZipText({{"4_12.png", pngBytes(1, 1, {1, 2, 3, 255})}}));
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), (writable() / "4_12.png").string());
    EXPECT_EQ(sentCount(), 1u);
}
