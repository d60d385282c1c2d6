// Line breaking: the font is asked about a window of about a line at a time, so the work grows with
// the text and not with its square; the count of measured bytes shows it, with the real font.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// The real font, counting the bytes it is asked to measure.
class CountingMeasure : public TextMeasure {
public:
    explicit CountingMeasure(const Font& font) : font_(font) {}
    size_t fittingBytes(std::string_view utf8, int maxWidth) const override {
        measured += utf8.size();
        return font_.fittingBytes(utf8, maxWidth);
    }
    mutable size_t measured = 0;

private:
    const Font& font_;
};

std::string repeat(const std::string& s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

using TextLayoutTest = engine::testing::RenderFixture;

TEST_F(TextLayoutTest, LongTextsAreMeasuredAboutOnce) {
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"Chinese without a break", repeat("田", 12000)},
        {"Latin words", repeat("refused ", 4000)},
        {"one Latin word", repeat("x", 12000)},
        {"Chinese with closing marks", repeat("伺服器忙碌，", 2000)},
        {"short paragraphs", repeat("網絡錯誤\n", 3000)},
    };
    // Each line is measured in a window of at most about twice its length; the last window of a
    // paragraph and the marks that pull a break back add a little.
    constexpr size_t kMeasuresPerByte = 4;
    Font* font = FontCache::getInstance()->font("Arial", 24);
    ASSERT_NE(font, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingMeasure measure(*font);
        std::vector<std::string> lines = TextLayout::breakLines(c.text, measure, 220);
        EXPECT_GT(lines.size(), 100u);
        EXPECT_LE(measure.measured, kMeasuresPerByte * c.text.size());

        std::string joined;
        for (const std::string& line : lines) joined += line;
        std::string expected = c.text;
        std::erase(expected, '\n');
        std::erase(expected, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, expected) << "no character lost or added";
    }
}

TEST_F(TextLayoutTest, TextPastTheLineCapIsNotMeasured) {
    Font* font = FontCache::getInstance()->font("Arial", 24);
    ASSERT_NE(font, nullptr);
    CountingMeasure measure(*font);
    const std::string megabyte = repeat("田", 350000);
    std::vector<std::string> lines = TextLayout::breakLines(megabyte, measure, 220, 5);
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_LT(measure.measured, 1000u);
}

}  // namespace
