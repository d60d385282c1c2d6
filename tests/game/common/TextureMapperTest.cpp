// Paths of the app's data files from ids: the built path when the file is there, the kind's fallback
// when it is not, no test for sounds and tutorial pages, and the three places of a partner picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/ShellFixture.h"
#include "engine/platform/FileUtils.h"
#include "game/data/ArchiveRequestPort.h"
#include "game/data/TextureMapper.h"

namespace {

// Takes the place of the download and only counts how often it is asked for.
class CountingArchive : public ArchiveRequestPort {
public:
    void onHttpZipRequest() override { ++requests; }
    int requests = 0;
};

class TextureMapperTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Hides the app's own files, so a path exists only if the test wrote it.
        hideAppAssets();
    }
};

}  // namespace

TEST_F(TextureMapperTest, ABuiltPathWhenTheFileIsThereAndTheFallbackOtherwise) {
    struct Case {
        const char* operation;
        // A function and not a finished string, because the same lookup runs twice, before and
        // after the file appears.
        std::function<std::string()> map;
        const char* built;
        const char* fallback;
    };
    const Case cases[] = {
        {"element", [] { return TextureMapper::getElementTextureWithId(2, 7); }, "picture/elements/2_7.png",
         "picture/elements/1_1.png"},
        {"element of a consumable", [] { return TextureMapper::getElementTextureWithId(5, 12); },
         "picture/elements/5_12.png", "picture/elements/1_1.png"},
        {"dial prize", [] { return TextureMapper::getDrawingTextureWithId(9); }, "picture/shopSeed/Small-9.png",
         "picture/shopSeed/Small_1.png"},
        {"research", [] { return TextureMapper::getResearchTextureWithId(4); }, "picture/research/4.png",
         "picture/research/1.png"},
        {"partner file", [] { return TextureMapper::getPartnerShopWithId(3); }, "partner address/3.json",
         "partner address/1.json"},
        {"partner logo", [] { return TextureMapper::getPartnerShopPicWithId(6); }, "picture/logo/6.png",
         "picture/logo/1.png"},
    };
    for (const Case& c : cases) {
        // The fallback file is absent here as well, so it is returned without being looked for.
        EXPECT_EQ(c.map(), c.fallback) << c.operation << " without its file";
        // Only the presence of the file counts, so any content will do.
        writeDataFile(c.built, "x");
        EXPECT_EQ(c.map(), c.built) << c.operation << " with its file";
    }
}

TEST_F(TextureMapperTest, SoundsAndTutorialPagesAreBuiltWithoutLookingForTheFile) {
    // No such file exists in this test, yet the path comes back, so the caller has to cope with a
    // missing file.
    EXPECT_EQ(TextureMapper::getMusicTextureWithId(3), "music/3.wav");
    EXPECT_EQ(TextureMapper::getMusicTextureWithId(11), "music/11.wav");
    EXPECT_EQ(TextureMapper::getTutorialWithId(4, 2), "picture/tutorial/4_2.png");
    // Ids are put into the path as they are, even a negative one.
    EXPECT_EQ(TextureMapper::getTutorialWithId(-1, 0), "picture/tutorial/-1_0.png");
}

TEST_F(TextureMapperTest, APartnerPictureIsTakenFromTheDataFolderThenTheWritableFolder) {
    CountingArchive archive;
    TextureMapper::setArchiveRequestPort(&archive);

    // Only the writable folder has the picture. The result is then a full path, while a hit in the
    // data folder gives a relative one.
    writeWritableFile("4_12.png", "x");
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), folder / "writable/4_12.png");

    // Both places have it now, and the data folder wins.
    writeDataFile("picture/exchangeItems/4_12.png", "x");
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), "picture/exchangeItems/4_12.png");
    // Either hit ends the search, so no archive is requested.
    EXPECT_EQ(archive.requests, 0);
}

// The link keeps it to one download at a time (NetDownloadsTest).
TEST_F(TextureMapperTest, EveryMissOfAPartnerPictureAsksForTheArchive) {
    CountingArchive archive;
    TextureMapper::setArchiveRequestPort(&archive);
    // The lookup does not wait for the archive. It asks for it and returns the fallback at once,
    // so the caller has something to show.
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), "picture/exchangeItems/1_24.png");
    EXPECT_EQ(archive.requests, 1);
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(3, 1), "picture/exchangeItems/1_24.png");
    // Each miss asks again, even with a request already made. The mapper itself remembers nothing.
    EXPECT_EQ(archive.requests, 2);

    // The archive arrived: a panel opened later finds the picture.
    writeWritableFile("4_12.png", "x");
    // The folders are searched afresh at each call, so the new file is found without any reset.
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), folder / "writable/4_12.png");
    EXPECT_EQ(archive.requests, 2);
}

TEST_F(TextureMapperTest, WithoutAnArchiveDownloadAMissSaysSoInTheLog) {
    // No port is set in this test, so the miss cannot start a download. The fallback still comes
    // back, and the log names the picture that was wanted.
    EXPECT_EQ(TextureMapper::getExchangeItemTextureWithId(4, 12), "picture/exchangeItems/1_24.png");
    EXPECT_TRUE(log.contains("4_12.png"));
}

// Uses no fixture, because it needs the app's real files, which the fixture hides.
TEST(TextureMapperAssetsTest, TheFallbackPicturesAreInTheAppsData) {
    // Every fallback is shown when its own file is missing, so it must exist itself.
    engine::FileUtils::getInstance()->setSearchPaths({FARM_ASSETS_DIR});
    // These must match the fallbacks the mapper returns. Changing one there means changing it
    // here.
    for (const char* fallback : {"picture/elements/1_1.png", "picture/research/1.png", "picture/logo/1.png",
                                 "picture/exchangeItems/1_24.png"})
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(fallback)) << fallback;
}
