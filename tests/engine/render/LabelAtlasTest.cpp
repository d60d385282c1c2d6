// Character-atlas labels: size from cells and text length, cells in row-major order, and blank cells
// for characters the atlas lacks.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;
using engine::testing::RenderFixture;

namespace {

// Draws a ten-digit sheet into the fixture's temporary folder and checks labels cut from it in
// three steps: the content size, the lookup from character to cell, and the pixels an offscreen
// renderer produces. The tests write the sheet themselves because the fixture empties that folder
// before each one. Every cell has its own shade of red, so a single pixel tells which digit was
// drawn.
class LabelAtlasTest : public RenderFixture {
protected:
    // Ten 14 x 17 digit cells in two rows of five; cell k has red = 20 k + 10.
    std::string writeDigitAtlas() {
        Image atlas(5 * 14, 2 * 17, {0, 0, 0, 0});
        // `k % 5` picks the column and `k / 5` the row: k = 7 lands in column 2, row 1 (counted
        // from 0), so its cell starts at (28, 17) and has red 150.
        for (int k = 0; k < 10; ++k)
            atlas.fillRect(k % 5 * 14, k / 5 * 17, 14, 17, {static_cast<uint8_t>(20 * k + 10), 0, 0, 255});
        std::filesystem::create_directories(folder / "picture/num");
        EXPECT_TRUE(atlas.saveToPng(pathOf("picture/num/digits.png")));
        return "picture/num/digits.png";
    }
};

TEST_F(LabelAtlasTest, SizeIsCellsTimesTextLengthWhateverTheCharacters) {
    std::string atlas = writeDigitAtlas();
    Ptr<LabelAtlas> label = LabelAtlas::create("0", atlas, 14, 17, '0');
    EXPECT_EQ(label->getContentSize(), Size(14, 17));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Each character takes one cell, spaces and characters missing from the atlas included: "3 /
    // 10" has 6 characters, and 6 * 14 = 84. Empty text gives width 0 but keeps the cell height of
    // 17.
    const std::vector<std::pair<std::string, float>> cases = {{"12345", 70}, {"3 / 10", 84}, {"-250", 56}, {"", 0}};
    for (const auto& [text, width] : cases) {
        label->setString(text);
        EXPECT_EQ(label->getContentSize(), Size(width, 17)) << text;
        EXPECT_EQ(label->getString(), text);
    }
    Ptr<LabelAtlas> noAtlas = LabelAtlas::create("12", "picture/num/none.png", 14, 17, '0');
    EXPECT_EQ(noAtlas->getContentSize(), Size(28, 17)) << "a missing atlas still lays out its cells";
}

TEST_F(LabelAtlasTest, CharactersMapToCellsInRowMajorOrderAndUnknownOnesToNone) {
    Ptr<LabelAtlas> label = LabelAtlas::create("", writeDigitAtlas(), 14, 17, '0');
    // '/' and ':' stand directly before '0' and after '9' in ASCII, so they catch a range check
    // that is off by one at either end.
    const std::vector<std::pair<char32_t, int>> cases = {
        {'0', 0}, {'4', 4}, {'5', 5}, {'9', 9}, {'/', -1}, {' ', -1}, {'-', -1}, {':', -1}, {U'元', -1}};
    // The cast prints the code point as a number, since C++20 streams refuse to print a char32_t.
    for (const auto& [c, cell] : cases) EXPECT_EQ(label->cellIndexOf(c), cell) << static_cast<int>(c);
}

TEST_F(LabelAtlasTest, DrawsEachDigitFromItsCellAndLeavesUnknownCellsBlank) {
    Ptr<LabelAtlas> label = LabelAtlas::create("7/-5", writeDigitAtlas(), 14, 17, '0');
    // With the anchor at the lower-left corner, the four cells start at x = 100, 114, 128 and 142.
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    scene->addChild(label);
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();
    ASSERT_TRUE(renderer);
    // The digits have no blue in them, so a pure blue pixel can only be background showing through
    // a blank cell.
    renderer->setClearColor({0, 0, 255, 255});
    Director::getInstance()->drawScene(*renderer);
    Image frame = renderer->readPixels();
    const int row = 640 - 100 - 8;  // the middle row of the cells, y down
    EXPECT_EQ(frame.pixelAt(100 + 7, row), (Color4{150, 0, 0, 255})) << "digit 7 from row 2, column 3";
    EXPECT_EQ(frame.pixelAt(114 + 7, row), (Color4{0, 0, 255, 255})) << "'/' is blank";
    EXPECT_EQ(frame.pixelAt(128 + 7, row), (Color4{0, 0, 255, 255})) << "'-' is blank";
    EXPECT_EQ(frame.pixelAt(142 + 7, row), (Color4{110, 0, 0, 255})) << "digit 5 from row 2, column 1";
}

}  // namespace
