// Pictures: decoding, PNG round trips, the texture cache's sharing, misses and rewritten files.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Texture.h"

using namespace engine;
using engine::testing::RenderFixture;

namespace {

// Works on real picture files in the fixture's folder: a test writes one, asks the shared cache
// for it, then replaces, saves over or deletes it and asks again. Comparing the returned Ptr
// values tells a shared texture from a freshly loaded one, and a changed width tells new pixels
// from old. The tests of encoding and decoding use Image alone, in memory. The cache is a
// singleton, so the file names differ from test to test.
class TextureCacheTest : public RenderFixture {
protected:
    TextureCache& cache = *TextureCache::getInstance();
};

TEST_F(TextureCacheTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    Image image(3, 2, {0, 0, 0, 0});
    // The size is 3 x 2 and the set pixels lie unevenly, so swapped axes or flipped rows would
    // show. Alphas of 255, 128, 40 and 0 would show a lost alpha, and {10, 20, 30, 40} would not
    // survive a trip through premultiplied colours.
    image.setPixel(0, 0, {255, 0, 0, 255});
    image.setPixel(2, 0, {0, 255, 0, 128});
    image.setPixel(1, 1, {10, 20, 30, 40});
    std::vector<unsigned char> png = image.encodePng();
    std::optional<Image> back = Image::decode(png);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 3);
    ASSERT_EQ(back->height(), 2);
    EXPECT_EQ(back->pixels(), image.pixels());
}

TEST_F(TextureCacheTest, DecodeRefusesBytesThatAreNoPicture) {
    // An empty buffer, plain text, and a correct PNG signature with no chunk after it: matching
    // the first eight bytes must not be enough.
    const std::vector<std::vector<unsigned char>> cases = {
        {}, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}};
    for (const auto& bytes : cases) EXPECT_FALSE(Image::decode(bytes)) << bytes.size() << " bytes";
}

TEST_F(TextureCacheTest, DecodeTakesOnlyPngAndJpegOfASaneSize) {
    std::vector<unsigned char> huge = Image(2, 2).encodePng();
    // The width is four bytes, high byte first, at offset 16: the signature takes 8, the chunk
    // length 4 and the chunk type 4. 0x00010000 is 65536, while the height stays 2.
    huge[16] = 0x00, huge[17] = 0x01, huge[18] = 0x00, huge[19] = 0x00;  // IHDR width 65536
    std::vector<unsigned char> gimp = {'g', 'i', 'm', 'p', ' ', 'x', 'c', 'f', ' ', 'f', 'i', 'l', 'e',
                                       0,   0,   0xff, 0xff, 0, 0, 0xff, 0xff};
    // The header declares 2 x 2 pixels of 32 bits, so the stated size is not what rules this one
    // out.
    std::vector<unsigned char> bmp = {'B', 'M', 0x46, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 0x28, 0,
                                      0,   0,   2,    0, 0, 0, 2, 0, 0, 0, 1,    0, 32, 0};
    // A JPEG whose frame header claims 60000 x 60000 pixels.
    std::vector<unsigned char> jpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0xEA, 0x60, 0xEA, 0x60, 0x03, 0x01};
    for (const auto* bytes : {&huge, &gimp, &bmp, &jpeg}) EXPECT_FALSE(Image::decode(*bytes));
}

TEST_F(TextureCacheTest, SamePathAndSameFileShareOneTexture) {
    writePicture("picture/a.png", 4, 3, {1, 2, 3, 255});
    Ptr<Texture> first = cache.addImage("picture/a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixelsWide(), 4);
    EXPECT_EQ(first->getPixelsHigh(), 3);
    EXPECT_EQ(cache.addImage("picture/a.png"), first);
    EXPECT_EQ(cache.addImage(pathOf("picture/a.png")), first) << "an absolute name of the same file";
}

TEST_F(TextureCacheTest, MissingOrUndecodableGivesNullAndOneLogLineNamingTheFile) {
    FILE* junk = std::fopen(pathOf("picture/junk.png").c_str(), "wb");
    std::fputs("garbage", junk);
    std::fclose(junk);
    for (const std::string name : {"picture/none.png", "picture/junk.png"}) {
        // Cleared for each name, so the count below covers both requests for that name: the first
        // miss logs one line and the second adds none.
        logLines.clear();
        EXPECT_FALSE(cache.addImage(name)) << name;
        EXPECT_FALSE(cache.addImage(name)) << name << ", asked again as a timer would";
        EXPECT_EQ(logLines.size(), 1u) << name;
        EXPECT_EQ(logLinesMentioning(name), 1) << name;
    }
}

TEST_F(TextureCacheTest, APictureWrittenAfterAMissLoadsAtTheNextRequest) {
    // This request leaves a miss behind. A cache that kept the miss as its answer would return
    // null again once the file exists.
    EXPECT_FALSE(cache.addImage("picture/later.png"));
    writePicture("picture/later.png", 2, 2, {9, 9, 9, 255});
    Ptr<Texture> texture = cache.addImage("picture/later.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 2);
}

TEST_F(TextureCacheTest, ARewrittenFileIsSeenAfterInvalidation) {
    writePicture("picture/p.png", 2, 2, {255, 0, 0, 255});
    Ptr<Texture> old = cache.addImage("picture/p.png");
    ASSERT_TRUE(old);

    // Another writer (the archive unpacker) replaces the file behind the cache's back.
    std::vector<unsigned char> png = Image(5, 1, {0, 0, 255, 255}).encodePng();
    // Writing raw bytes bypasses Image::saveToPng, so nothing tells the cache, and the next
    // request still gets the 2 x 2 texture.
    ASSERT_TRUE(FileUtils::getInstance()->writeDataToFile(png, pathOf("picture/p.png")));
    EXPECT_EQ(cache.addImage("picture/p.png"), old) << "cached until told";

    // The variable old still holds the first texture, so its address cannot be reused and the
    // comparison with fresh means something.
    cache.removeTextureForKey("picture/p.png");
    Ptr<Texture> fresh = cache.addImage("picture/p.png");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->getPixelsWide(), 5);
    EXPECT_EQ(fresh->getImage().pixelAt(0, 0), (Color4{0, 0, 255, 255}));
    EXPECT_EQ(old->getPixelsWide(), 2) << "a sprite still holding the old texture keeps valid pixels";
}

TEST_F(TextureCacheTest, SavingAPngThroughImageDropsTheStaleTextureByItself) {
    writePicture("6_64.png", 2, 2, {255, 0, 0, 255});
    ASSERT_TRUE(cache.addImage("6_64.png"));
    // Saved under the full path but requested by its short name. Nobody calls removeTextureForKey
    // here, so a width of 7 and not 2 shows that saving dropped the entry.
    ASSERT_TRUE(Image(7, 7, {0, 255, 0, 255}).saveToPng(FileUtils::getInstance()->getWritablePath() + "6_64.png"));
    Ptr<Texture> now = cache.addImage("6_64.png");
    ASSERT_TRUE(now);
    EXPECT_EQ(now->getPixelsWide(), 7);
}

TEST_F(TextureCacheTest, InvalidationByNameWorksAfterTheFileIsGone) {
    writePicture("picture/gone.png", 2, 2, {1, 1, 1, 255});
    ASSERT_TRUE(cache.addImage("picture/gone.png"));
    // The file goes first, so the name can no longer be resolved by looking on disk when the cache
    // is told to forget it. The absolute path and the short name must then both come back empty.
    std::filesystem::remove(folder / "picture/gone.png");
    cache.removeTextureForKey("picture/gone.png");
    EXPECT_FALSE(cache.getTextureForKey(pathOf("picture/gone.png")));
    EXPECT_FALSE(cache.addImage("picture/gone.png"));
}

TEST_F(TextureCacheTest, SavingToAFolderThatDoesNotExistFailsWithALogLine) {
    Image image(1, 1, {1, 2, 3, 255});
    EXPECT_FALSE(image.saveToPng(pathOf("no/such/folder/x.png")));
    EXPECT_GE(logLinesMentioning("x.png"), 1);
    EXPECT_FALSE(Image().saveToPng(pathOf("empty.png"))) << "an empty picture has no PNG form";
}

}  // namespace
