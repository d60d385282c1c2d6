// Labels: font resolution, line breaking and the content size, measured against the real font
// opened here directly with SDL_ttf.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <numeric>

#include "RenderFixture.h"
#include "engine/render/FontResolver.h"
#include "engine/render/Label.h"

using namespace engine;
using engine::testing::RenderFixture;

namespace {

// The font a label names, opened independently of the label's own font cache.
class RealFont {
public:
    // SDL_ttf counts its initialisations, so this call and the TTF_Quit in the destructor form a
    // pair that leaves other users of the library undisturbed. An unresolved name or a failed open
    // leaves `font_` null; check isOpen() before measuring when that can happen.
    RealFont(const std::string& name, int size) {
        TTF_Init();
        std::optional<FontFace> face = FontResolver::resolve(name);
        if (face) font_ = TTF_OpenFontIndex(face->file.c_str(), size, face->index);
    }
    ~RealFont() {
        // The font has to be closed before TTF_Quit, because closing it still needs the library.
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
    }
    bool isOpen() const { return font_ != nullptr; }
    // Measures the string as a whole instead of adding up advances, so kerning between characters
    // counts as it does in a drawn line.
    int width(const std::string& text) const {
        int w = 0, h = 0;
        TTF_SizeUTF8(font_, text.c_str(), &w, &h);
        return w;
    }
    int lineHeight() const { return TTF_FontLineSkip(font_); }
    bool hasGlyph(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }
    // The advance is how far the pen moves for one character, side bearings included, which is
    // what decides how many characters fit on a line. The inked bounds are fetched only because
    // the call reports them together.
    int advance(char32_t c) const {
        int minx, maxx, miny, maxy, advance = 0;
        TTF_GlyphMetrics32(font_, c, &minx, &maxx, &miny, &maxy, &advance);
        return advance;
    }

private:
    TTF_Font* font_ = nullptr;
};

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Takes the lead byte and then every UTF-8 continuation byte (binary 10xxxxxx) after it: "田地"
// gives the three bytes of "田". Empty input gives an empty string.
std::string firstCharacterOf(const std::string& s) {
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return s.substr(0, n);
}

// Looks at the second character of the line: "文。下一" gives true. That pattern shows that the line
// above handed down its last character so that the mark would not open a line. A line of one
// character leaves an empty rest and gives false.
bool startsWithCharacterAndMark(const std::string& line) {
    std::string rest = line.substr(firstCharacterOf(line).size());
    for (const std::string mark : {"，", "。", "；", "、"})
        if (rest.starts_with(mark)) return true;
    return false;
}

// Inked extent of a label's raster: first and last columns and rows with any coverage.
struct Ink {
    // The minima start huge and the maxima at -1, so the first inked pixel sets all four. If
    // `right` is still negative afterwards, the image has no ink.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

Ink inkOf(const Image& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels less than about half opaque are skipped, so faint antialiased edges do not
            // widen the extent.
            if (image.pixelAt(x, y).a < 128) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

using LabelTest = RenderFixture;

TEST_F(LabelTest, GameFontsResolveToAnInstalledTraditionalChineseFace) {
    std::optional<FontFace> chinese = FontResolver::traditionalChineseFace();
    ASSERT_TRUE(chinese) << "a Traditional Chinese font must be installed (fonts-noto-cjk)";
    // The fixture's data folder holds no fonts, so the file name and the system name must both
    // fall back to the same installed face.
    for (const std::string name : {"font/wa_hong.TTF", "Arial"}) {
        std::optional<FontFace> face = FontResolver::resolve(name);
        ASSERT_TRUE(face) << name;
        EXPECT_EQ(*face, *chinese) << name << " without the file in the data folder";
        RealFont font(name, 20);
        ASSERT_TRUE(font.isOpen()) << name;
        // A face can open and still lack these characters, so each glyph is asked for separately.
        for (char32_t c : {U'服', U'務', U'條', U'款', U'網', U'絡', U'錯', U'誤'})
            EXPECT_TRUE(font.hasGlyph(c)) << name << " lacks U+" << std::hex << static_cast<int>(c);
    }
}

TEST_F(LabelTest, AFontFileInTheDataFolderIsUsedAsItIs) {
    std::filesystem::create_directories(folder / "font");
    // The link puts a font into the data folder under the game's name without copying it. The test
    // then expects the path of the link and not of its target, which shows that the data folder
    // was searched first. Index 0 is expected even if the installed face has another index in its
    // collection.
    std::filesystem::create_symlink(FontResolver::traditionalChineseFace()->file, folder / "font/wa_hong.TTF");
    std::optional<FontFace> face = FontResolver::resolve("font/wa_hong.TTF");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->file, pathOf("font/wa_hong.TTF"));
    EXPECT_EQ(face->index, 0);
    EXPECT_EQ(FontResolver::resolve("Arial"), FontResolver::traditionalChineseFace()) << "a system name never looks in the data";
}

struct WrapCase {
    const char* font;
    int size;
    float width;
    std::string text;
};

TEST_F(LabelTest, WrappedChineseTextBreaksBetweenCharactersAndReportsTheHeightOfItsLines) {
    const std::vector<WrapCase> cases = {
        {"font/wa_hong.TTF", 16, 230, repeat("這是作物的說明文字", 5)},
        {"Arial", 14, 625, repeat("本遊戲之服務條款，使用者應詳細閱讀；", 12)},
        {"Arial", 24, 220, "網絡錯誤"},
        {"font/wa_hong.TTF", 20, 230, "時間尚餘\n" + repeat("十二小時三十分", 4)},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size) + " " + c.text);
        RealFont font(c.font, c.size);
        ASSERT_TRUE(font.isOpen());
        // A box height of 0 leaves the height open, so the label reports as many line heights as
        // it has lines.
        Ptr<Label> label = Label::createWithTTF(c.text, c.font, static_cast<float>(c.size), {c.width, 0});
        const std::vector<std::string>& lines = label->getLines();
        ASSERT_FALSE(lines.empty());

        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(font.width(lines[i]), c.width) << "line " << i << " overflows: " << lines[i];
            // A line also ends a paragraph when the source text has a newline right after it. In
            // the last case "時間尚餘" is such a line: it is short because of the break, not because
            // the box was full.
            bool lastOfParagraph = i + 1 == lines.size() || c.text.find(lines[i] + "\n") != std::string::npos;
            // A line stops short only to hand its last character to the closing mark after it.
            bool givesAwayToAMark = !lastOfParagraph && startsWithCharacterAndMark(lines[i + 1]);
            // Checks that breaking is greedy: with the first character of the next line added, the
            // line must exceed the box. Paragraph ends and lines that gave a character away are
            // exempt, as they are rightly shorter.
            if (!lastOfParagraph && !givesAwayToAMark) {
                EXPECT_GT(font.width(lines[i] + firstCharacterOf(lines[i + 1])), c.width)
                    << "line " << i << " could have taken one more character";
            }
            joined += lines[i];
        }
        // The label drops explicit newlines from its lines, so they are removed here before
        // comparing. None of these texts contains a space, so nothing else may go missing.
        std::string withoutBreaks = c.text;
        std::erase(withoutBreaks, '\n');
        EXPECT_EQ(joined, withoutBreaks) << "no character lost or added";
        EXPECT_EQ(label->getLineHeight(), font.lineHeight());
        // With a box, the reported width is that of the box, even when every line is narrower.
        EXPECT_EQ(label->getContentSize(), Size(c.width, static_cast<float>(font.lineHeight() * lines.size())));
    }
}

TEST_F(LabelTest, FullWidthCharactersFillEachLineToTheWidth) {
    RealFont font("font/wa_hong.TTF", 16);
    // Division rounds down to whole characters per line, and the expected line count below rounds
    // up. With an advance of 16, 230 / 16 gives 14 per line, and (40 + 13) / 14 gives 3 lines.
    int perLine = 230 / font.advance(U'田');
    ASSERT_GT(perLine, 0);
    Ptr<Label> label = Label::createWithTTF(repeat("田", 40), "font/wa_hong.TTF", 16, {230, 0});
    EXPECT_EQ(label->getLines().size(), static_cast<size_t>((40 + perLine - 1) / perLine));
}

struct BreakCase {
    std::string text;
    std::vector<std::string> lines;
};

TEST_F(LabelTest, ExplicitLineBreaksMakeLinesAndTheWidestSetsTheWidth) {
    // A newline at the start or end produces an empty line that still counts towards the height,
    // so "\n\n服務條款" is three lines high. "\r\n" is one break and leaves no '\r' behind. Empty text
    // has no lines at all, hence no height.
    const std::vector<BreakCase> cases = {
        {"時間尚餘\n12:00:05", {"時間尚餘", "12:00:05"}},
        {"\n\n服務條款", {"", "", "服務條款"}},
        {"所需時間\n", {"所需時間", ""}},
        {"一\r\n二", {"一", "二"}},
        {"", {}},
    };
    RealFont font("Arial", 20);
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.text);
        Ptr<Label> label = Label::createWithSystemFont(c.text, "Arial", 20);
        EXPECT_EQ(label->getLines(), c.lines);
        int widest = 0;
        for (const auto& line : c.lines) widest = std::max(widest, font.width(line));
        EXPECT_EQ(label->getContentSize(),
                  Size(static_cast<float>(widest), static_cast<float>(font.lineHeight() * c.lines.size())));
    }
}

struct LatinCase {
    std::string text;
    std::string justFits;  // the box is exactly this wide
    std::vector<std::string> lines;
};

TEST_F(LabelTest, BreaksPreferSpacesSplitWordsOnlyWhenTheyMustAndKeepClosingMarksBehind) {
    // Spaces at a break are dropped, two as well as one. A word is split only when it is wider
    // than the box, and "abc" moves down whole because a break after "文" was available. In
    // "中文中文。下一句" the mark does not fit and may not open a line, so it takes the "文" before it
    // along. A run of nothing but marks has no such way out and is cut at the width.
    const std::vector<LatinCase> cases = {
        {"hello world again", "hello world ag", {"hello world", "again"}},
        {"one two  three", "one two  th", {"one two", "three"}},
        {"unbreakablewordhere", "unbreakable", {"unbreakable", "wordhere"}},
        {"中文中文abc", "中文中文a", {"中文中文", "abc"}},
        {"中文中文。下一句", "中文中文", {"中文中", "文。下一", "句"}},
        {"。。。。。。", "。。", {"。。", "。。", "。。"}},
    };
    RealFont font("Arial", 20);
    for (const LatinCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The box is measured from the opening part of the same text, so the overflow comes at a
        // known character whatever the metrics of the installed font are.
        float width = static_cast<float>(font.width(c.justFits));
        Ptr<Label> label = Label::createWithSystemFont(c.text, "Arial", 20, {width, 0});
        EXPECT_EQ(label->getLines(), c.lines);
    }
}

struct AlignCase {
    TextHAlignment h;
    TextVAlignment v;
    const char* name;
};

TEST_F(LabelTest, AlignmentPlacesTheLinesInsideTheBox) {
    const std::vector<AlignCase> cases = {
        {TextHAlignment::Left, TextVAlignment::Top, "left top"},
        {TextHAlignment::Center, TextVAlignment::Center, "centre centre"},
        {TextHAlignment::Right, TextVAlignment::Bottom, "right bottom"},
    };
    // The box is meant to be much larger than two characters, so each alignment puts the ink in a
    // clearly different place.
    const int boxW = 200, boxH = 120;
    RealFont font("Arial", 20);
    const int lineHeight = font.lineHeight();
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<Label> label = Label::createWithSystemFont("田田", "Arial", 20, {boxW, boxH}, c.h, c.v);
        EXPECT_EQ(label->getContentSize(), Size(boxW, boxH));
        ASSERT_TRUE(label->getTexture());
        // The raster covers the whole box, so ink columns and rows can be compared with the box
        // edges directly, rows counting downwards.
        Ink ink = inkOf(label->getTexture()->getImage());
        ASSERT_GE(ink.right, 0) << "nothing drawn";
        int inkWidth = ink.right - ink.left + 1;
        switch (c.h) {
            // Glyphs carry a little empty space at their sides, so the ink gets a few pixels of
            // slack instead of having to touch the edge.
            case TextHAlignment::Left: EXPECT_LT(ink.left, 5); break;
            case TextHAlignment::Center: EXPECT_NEAR(ink.left + inkWidth / 2.0, boxW / 2.0, 4); break;
            case TextHAlignment::Right: EXPECT_GT(ink.right, boxW - 5); break;
        }
        switch (c.v) {
            case TextVAlignment::Top: EXPECT_LT(ink.bottom, lineHeight); break;
            // The single line must sit in the middle band of the box: with a line height of 30,
            // the ink has to stay within rows 45 to 74.
            case TextVAlignment::Center:
                EXPECT_GE(ink.top, (boxH - lineHeight) / 2);
                EXPECT_LT(ink.bottom, (boxH + lineHeight) / 2);
                break;
            case TextVAlignment::Bottom: EXPECT_GE(ink.top, boxH - lineHeight); break;
        }
    }
}

TEST_F(LabelTest, DefaultsAndRasterisingOnlyWhenTheLinesChange) {
    Ptr<Label> label = Label::createWithTTF("服務條款", "font/wa_hong.TTF", 40);
    EXPECT_EQ(label->getColor(), colors::kWhite);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    NodeProperties shown;
    label->describe(shown);
    EXPECT_EQ(shown.text, "服務條款");

    // Holding a reference keeps the first texture alive after the label lets go of it. Otherwise a
    // new texture could be allocated at the same address, and the pointer comparisons below would
    // prove nothing.
    Ptr<Texture> first(label->getTexture());
    ASSERT_TRUE(first);
    label->setColor({247, 249, 189});
    label->setString("服務條款");
    EXPECT_EQ(label->getTexture(), first.get()) << "colour is a tint; the same text keeps its raster";
    label->setString("圖鑑");
    EXPECT_NE(label->getTexture(), first.get());
    RealFont font("font/wa_hong.TTF", 40);
    EXPECT_EQ(label->getContentSize().width, font.width("圖鑑"));
    // Empty text must also discard the previous raster, not just shrink the size to zero.
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getTexture(), nullptr);
}

TEST_F(LabelTest, MalformedTextNeitherHangsNorLosesBytes) {
    // In order: a character cut short, stray continuation bytes with an invalid byte at the end, a
    // valid four-byte character between letters, and lead bytes without their continuation. Two
    // literals are split because a hex escape would otherwise swallow the following 'a' or 'b' as
    // another digit.
    const std::vector<std::string> cases = {"\xe6\x9c", "\x80\x80" "abc\xff", "a\xf0\x9f\x98\x80" "b", "田\xe7田\xc3"};
    for (const std::string& text : cases) {
        // So narrow a box makes the label look for breaks at nearly every character, including
        // inside the broken sequences, and it must still get through the text.
        Ptr<Label> label = Label::createWithSystemFont(text, "Arial", 20, {12, 0});
        std::string joined;
        for (const auto& line : label->getLines()) joined += line;
        EXPECT_EQ(joined, text);
        label->getTexture();  // rasterising must not fail either
    }
}

}  // namespace

struct CapCase {
    std::string text;
    size_t maxLines;
    std::string justFits;  // the box is exactly this wide; empty: no box
    std::vector<std::string> lines;
};

TEST_F(LabelTest, ALineCapEndsTheLastLineWithAnEllipsisOnlyWhenTextIsLeftOut) {
    // The ellipsis has to fit in the box as well, so the first case gives up one character for it:
    // "田田田…". Eight characters fill two lines of four exactly and get none. Blank lines left out
    // do not count as lost text, and spaces before the ellipsis are dropped. A cap of 0 means no
    // limit.
    const std::vector<CapCase> cases = {
        {"田田田田田田田田田田", 2, "田田田田", {"田田田田", "田田田…"}},
        {"田田田田田田田田", 2, "田田田田", {"田田田田", "田田田田"}},
        {"一\n二\n三", 2, "", {"一", "二…"}},
        {"一\n二\n三", 2, "田田田田", {"一", "二…"}},
        {"一\n二", 2, "", {"一", "二"}},
        {"一\n\n \n", 1, "", {"一"}},
        {"ab  \ncd", 1, "", {"ab…"}},
        {"一\n二", 0, "", {"一", "二"}},
    };
    RealFont font("Arial", 20);
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.text + " at most " + std::to_string(c.maxLines));
        // Width 0 turns wrapping off, so only the newlines in the text make lines.
        float width = c.justFits.empty() ? 0 : static_cast<float>(font.width(c.justFits));
        Ptr<Label> label = Label::createWithSystemFont(c.text, "Arial", 20, {width, 0});
        // The cap is set after the label was created, so the lines have to be worked out again
        // from the full string.
        label->setMaxLines(c.maxLines);
        EXPECT_EQ(label->getLines(), c.lines);
        EXPECT_EQ(label->getString(), c.text) << "the string stays whole";
        for (const std::string& line : label->getLines())
            if (width > 0) EXPECT_LE(font.width(line), width) << line;
    }
}
