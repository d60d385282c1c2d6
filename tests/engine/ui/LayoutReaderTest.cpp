// Layout files: every kind built with its members, a fresh tree per load from one parse, missing
// pictures leave empty widgets, and bad files of every sort give no tree and one log line.
#include <string>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextField.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Runs layout text through LayoutReader::load, from files the fixture writes, and through
// LayoutParser::parse, straight from strings, then checks the widget tree or the refusal that
// comes back. This one layout serves several tests: its tree is compared member by member, its
// file is overwritten after a first load, and its text is cut short at each length. Names, sizes
// and numbers here are repeated in the assertions, so the two have to change together. The text
// also has to end on its last brace, because the truncation test counts on each shorter prefix
// being incomplete.
const char* const kLayout = R"({
  "format": "farm-layout", "version": 1,
  "root": {"kind": "Panel", "name": "root", "size": [1136, 640], "children": [
    {"kind": "Panel", "name": "Panel_content", "tag": 4, "position": [100, 50], "size": [400, 300],
     "backgroundColor": "#10203040", "clipping": true, "touchEnabled": true, "z": 3, "children": [
      {"kind": "Button", "name": "Button_close", "position": [380, 280], "scale": 0.5, "rotation": 10,
       "pictures": {"normal": "p/a.png", "pressed": "p/b.png", "disabled": "p/c.png"},
       "text": "關閉", "font": "font/wa_hong.TTF", "fontSize": 18, "textColor": "#FF0000", "bright": false},
      {"kind": "CheckBox", "name": "CheckBox_seed", "selected": true,
       "pictures": {"background": "p/a.png", "tick": "p/b.png"}},
      {"kind": "TextField", "name": "TextField_Password", "size": [200, 40], "placeholder": "密碼",
       "password": true, "maxLength": 12, "align": "center", "textColor": "#000000CC"},
      {"kind": "TextField", "name": "basic_des", "text": "說明", "editable": false},
      {"kind": "Text", "name": "Label_name", "text": "農夫", "fontSize": 30, "visible": false},
      {"kind": "TextAtlas", "name": "AtlasLabel_coin", "text": "120",
       "atlas": {"picture": "p/digits.png", "cellWidth": 10, "cellHeight": 20, "firstChar": "0"}},
      {"kind": "Slider", "name": "Slider_music", "percent": 30,
       "pictures": {"bar": "p/a.png", "ball": "p/b.png"}},
      {"kind": "LoadingBar", "name": "ProgressBar_load", "picture": "p/a.png", "percent": 41.5,
       "direction": "rightToLeft"},
      {"kind": "ImageView", "name": "Image_wood", "picture": "p/a.png", "size": [300, 120],
       "capInsets": [4, 4, 4, 4], "anchor": [0, 1], "opacity": 128, "color": "#808080"}
    ]},
    {"kind": "ScrollView", "name": "ScrollView_seed", "size": [200, 300], "innerSize": [200, 600],
     "direction": "horizontal", "children": [{"kind": "ImageView", "name": "card", "picture": "p/a.png"}]},
    {"kind": "PageView", "name": "PageView_content", "size": [300, 200],
     "children": [{"kind": "Panel", "name": "page1"}, {"kind": "Panel", "name": "page2"}]}
  ]},
  "actions": {"open": {"timelines": [{"target": "Panel_content", "frames": [{"time": 0, "scale": 0.5}, {"time": 0.2}]}]}}
})";

// SetUp runs before each test, so the pictures and the layout are in place again even after a test
// that overwrote the layout's path.
class LayoutReaderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The picture sizes feed the assertions: Button_close has no size member, so its expected
        // 40x20 is the size of its normal picture.
        writePicture("p/a.png", 40, 20);
        writePicture("p/b.png", 30, 30);
        writePicture("p/c.png", 40, 20);
        // At 10x20 a cell, this picture holds ten cells in one row, enough for the digits from "0"
        // on. The atlas text "120" takes three of them, hence the expected size of 3 x 10 = 30 by
        // 20.
        writePicture("p/digits.png", 100, 20);
        writeFile("layouts/All.json", kLayout);
    }
};

// Each widget is looked up from the root by name and type, however deep it sits. The null checks
// are ASSERTs because the lines after them dereference the pointer.
TEST_F(LayoutReaderTest, BuildsEveryKindWithTheMembersOfTheFile) {
    Ptr<Widget> root = LayoutReader::load("layouts/All.json");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getContentSize(), Size(1136, 640));
    // The file gives the root neither an anchor nor touchEnabled, so these two values are a
    // Panel's defaults. Button_close leaves out the same members and is expected centred and
    // touchable, so the defaults depend on the kind.
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FALSE(root->isTouchEnabled());

    auto* panel = Widget::seek<Panel>(root, "Panel_content");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getTag(), 4);
    EXPECT_EQ(panel->getPosition(), Vec2(100, 50));
    EXPECT_EQ(panel->getLocalZOrder(), 3);
    EXPECT_TRUE(panel->isClippingEnabled());
    EXPECT_TRUE(panel->isTouchEnabled());
    // With eight hex digits the last pair is the alpha: "#10203040" gives red 0x10, green 0x20,
    // blue 0x30 and alpha 0x40.
    EXPECT_EQ(panel->getBackgroundColor(), (Color4{0x10, 0x20, 0x30, 0x40}));

    auto* button = Widget::seek<Button>(root, "Button_close");
    ASSERT_NE(button, nullptr);
    // The scale of 0.5 does not enter into the content size, which stays at the picture's 40x20.
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(button->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(button->getRotation(), 10);
    EXPECT_EQ(button->getTitleText(), "關閉");
    EXPECT_FALSE(button->isBright());
    // "bright": false changes only the look; the button still takes touches.
    EXPECT_TRUE(button->isTouchEnabled());

    auto* box = Widget::seek<CheckBox>(root, "CheckBox_seed");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isSelected());

    auto* password = Widget::seek<TextField>(root, "TextField_Password");
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->isPasswordEnabled());
    EXPECT_EQ(password->getMaxLength(), 12);
    EXPECT_EQ(password->getPlaceholder(), "密碼");
    EXPECT_EQ(password->getContentSize(), Size(200, 40));
    EXPECT_EQ(password->getTextHorizontalAlignment(), TextHAlignment::Center);
    EXPECT_EQ(password->getTextColor(), (Color4{0, 0, 0, 0xCC}));
    EXPECT_TRUE(password->isTouchEnabled());

    auto* display = Widget::seek<TextField>(root, "basic_des");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getString(), "說明");
    EXPECT_FALSE(display->isEditable());
    // The file does not mention touchEnabled for this field, so the missing touch follows from
    // "editable": false. TextField_Password has neither member and is touchable.
    EXPECT_FALSE(display->isTouchEnabled());

    auto* text = Widget::seek<Text>(root, "Label_name");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "農夫");
    EXPECT_FLOAT_EQ(text->getFontSize(), 30);
    EXPECT_FALSE(text->isVisible());
    // The exact height depends on the font, so only a positive one is asked for. It also shows
    // that a hidden text is still measured.
    EXPECT_GT(text->getContentSize().height, 0);

    auto* atlas = Widget::seek<TextAtlas>(root, "AtlasLabel_coin");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getString(), "120");
    EXPECT_EQ(atlas->getContentSize(), Size(30, 20));

    auto* slider = Widget::seek<Slider>(root, "Slider_music");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 30);

    auto* bar = Widget::seek<LoadingBar>(root, "ProgressBar_load");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 41.5f);
    EXPECT_EQ(bar->getDirection(), LoadingBarDirection::RightToLeft);

    auto* wood = Widget::seek<ImageView>(root, "Image_wood");
    ASSERT_NE(wood, nullptr);
    // The size in the file wins over the 40x20 of p/a.png. An ImageView may give a size only
    // together with capInsets, as the "size without insets" case below shows.
    EXPECT_EQ(wood->getContentSize(), Size(300, 120));
    EXPECT_EQ(wood->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(wood->getOpacity(), 128);
    // "#808080" has no alpha pair; 0x80 is 128 in each channel.
    EXPECT_EQ(wood->getColor(), (Color3{128, 128, 128}));

    auto* scroll = Widget::seek<ScrollView>(root, "ScrollView_seed");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->getDirection(), ScrollDirection::Horizontal);
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(200, 600));
    // The file lists the card as a child of the scroll view, but the reader's tree holds it in the
    // inner container, and the search by name goes through that container.
    EXPECT_EQ(Widget::seekByName(root, "card")->getParent(), scroll->getInnerContainer());

    auto* pages = Widget::seek<PageView>(root, "PageView_content");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 2u);
    // The pages have no position in the file. The view places them by its own width, so the second
    // one starts at 1 x 300.
    EXPECT_EQ(Widget::seekByName(root, "page2")->getPosition(), Vec2(300, 0));
}

TEST_F(LayoutReaderTest, EveryLoadGivesAFreshTreeBuiltFromTheFirstParse) {
    Ptr<Widget> first = LayoutReader::load("layouts/All.json");
    // If the second load read the path again, this text would give no tree and a log line. Its
    // success shows that the first parse is kept for the path.
    writeFile("layouts/All.json", "this is no longer a layout");
    Ptr<Widget> second = LayoutReader::load("layouts/All.json");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    // Different root pointers alone would not rule out shared widgets further down, so a text
    // changed in one tree must keep its old value in the other.
    Widget::seek<Text>(first, "Label_name")->setString("changed");
    EXPECT_EQ(Widget::seek<Text>(second, "Label_name")->getString(), "農夫");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(LayoutReaderTest, AMissingPictureLeavesTheWidgetInPlaceAndEmpty) {
    writeFile("layouts/Missing.json", R"({"format": "farm-layout", "version": 1, "root": {"kind": "Panel", "children": [
        {"kind": "Button", "name": "Button_sure", "pictures": {"normal": "p/nowhere.png"}, "text": "確定"},
        {"kind": "ImageView", "name": "Image_alert", "picture": "p/nowhere.png"}]}})");
    Ptr<Widget> root = LayoutReader::load("layouts/Missing.json");
    ASSERT_TRUE(root);
    auto* button = Widget::seek<Button>(root, "Button_sure");
    ASSERT_NE(button, nullptr);
    // With no picture to measure, the size is zero, yet the widget exists and remembers the path
    // it was given.
    EXPECT_EQ(button->getContentSize(), Size());
    EXPECT_EQ(button->getNormalPicture(), "p/nowhere.png");
    auto* image = Widget::seek<ImageView>(root, "Image_alert");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPicture(), "p/nowhere.png");
    EXPECT_EQ(image->getContentSize(), Size());
    // Both widgets name the same picture, and the test leaves open whether that gives one line or
    // one for each widget.
    EXPECT_GE(logLinesContaining("p/nowhere.png"), 1);
}

TEST_F(LayoutReaderTest, AMissingOrMalformedFileGivesNoTreeAndOneLogLineNamingIt) {
    // One row for each way a file can be bad. The description also becomes the file name, so it
    // has to be unique and free of path separators.
    struct Case {
        const char* what;
        std::string text;  // empty: no file at all
        // A fragment that the log line has to contain, not the whole message, so the rest of the
        // wording may change freely.
        const char* reason;
    };
    // Ends in a comma, so a row adds only the members under test. Rows that spoil the header
    // itself spell out the whole text instead.
    const std::string header = R"("format": "farm-layout", "version": 1, )";
    // Each row expects the reason for its own fault, so a file refused by some other check still
    // fails the test. The row with 300 characters at font size 200 must fail for the drawn size,
    // not for "fontSize". The UTF-8 row uses a plain literal because raw strings keep escapes as
    // text: 0xC3 opens a two-byte character, and 0x28 cannot be its second byte.
    const Case cases[] = {
        {"missing file", "", "file not found"},
        {"not JSON", "{\"format\": ", "not valid JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"wrong format", R"({"format": "other", "version": 1, "root": {"kind": "Panel"}})", "\"format\""},
        {"wrong version", R"({"format": "farm-layout", "version": 7, "root": {"kind": "Panel"}})", "\"version\""},
        {"no root", "{" + header + R"("actions": {}})", "needs a \"root\""},
        {"unknown kind", "{" + header + R"("root": {"kind": "Window"}})", "\"kind\" must be one of"},
        {"no kind", "{" + header + R"("root": {"name": "x"}})", "needs a \"kind\""},
        {"unknown member", "{" + header + R"("root": {"kind": "Panel", "visble": false}})", "unknown member \"visble\""},
        {"member of another kind", "{" + header + R"("root": {"kind": "Panel", "percent": 3}})", "unknown member \"percent\""},
        {"wrong type", "{" + header + R"("root": {"kind": "Panel", "tag": "7"}})", "\"tag\" must be a whole number"},
        {"wrong pair", "{" + header + R"("root": {"kind": "Panel", "position": [1]}})", "\"position\" must be a list of 2"},
        {"absurd size", "{" + header + R"("root": {"kind": "Panel", "size": [1e9, 10]}})", "\"size\" must hold numbers"},
        {"absurd text area", "{" + header + R"("root": {"kind": "Text", "size": [4000, 4000]}})", "\"size\" must hold"},
        {"negative size", "{" + header + R"("root": {"kind": "Panel", "size": [-1, 10]}})", "\"size\""},
        {"absurd font size", "{" + header + R"("root": {"kind": "Text", "fontSize": 100000}})", "\"fontSize\""},
        {"text too large to draw", "{" + header + R"("root": {"kind": "Text", "fontSize": 200, "text": ")" +
             std::string(300, 'x') + R"("}})", "too large to draw"},
        {"bad colour", "{" + header + R"("root": {"kind": "Panel", "backgroundColor": "#GG0000"}})", "colour"},
        {"percent out of range", "{" + header + R"("root": {"kind": "Slider", "percent": 101}})", "\"percent\""},
        {"opacity out of range", "{" + header + R"("root": {"kind": "Panel", "opacity": 300}})", "\"opacity\""},
        {"children not a list", "{" + header + R"("root": {"kind": "Panel", "children": {}}})", "\"children\""},
        {"child not an object", "{" + header + R"("root": {"kind": "Panel", "children": [3]}})", "must be an object"},
        {"size without insets", "{" + header + R"("root": {"kind": "ImageView", "size": [5, 5]}})", "\"capInsets\""},
        {"atlas without cells", "{" + header + R"("root": {"kind": "TextAtlas", "atlas": {"picture": "a.png"}}})",
         "needs \"cellWidth\""},
        {"atlas first char too long", "{" + header +
             R"("root": {"kind": "TextAtlas", "atlas": {"picture": "a", "cellWidth": 1, "cellHeight": 1, "firstChar": "01"}}})",
         "one character"},
        {"action on no widget", "{" + header +
             R"("root": {"kind": "Panel", "name": "a"}, "actions": {"open": {"timelines": [{"target": "b", "frames": [{"time": 0}]}]}}})",
         "names no widget"},
        {"action without frames", "{" + header +
             R"("root": {"kind": "Panel", "name": "a"}, "actions": {"open": {"timelines": [{"target": "a", "frames": []}]}}})",
         "at least one frame"},
        {"bad easing", "{" + header +
             R"("root": {"kind": "Panel", "name": "a"}, "actions": {"open": {"timelines": [{"target": "a", "frames": [{"ease": "bouncy"}]}]}}})",
         "\"ease\""},
        {"invalid UTF-8", "{" + header + "\"root\": {\"kind\": \"Text\", \"text\": \"\xC3\x28\"}}", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = std::string("bad/") + c.what + ".json";
        if (!c.text.empty()) writeFile(path, c.text);
        // The log keeps growing from case to case, so each case is measured against the count just
        // before its load.
        size_t before = logLines().size();
        EXPECT_FALSE(LayoutReader::load(path));
        std::vector<std::string> lines = logLines();
        // An ASSERT, because back() on an empty vector is undefined. A failure here also ends the
        // loop, so the later cases do not run.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_NE(lines.back().find(path), std::string::npos) << lines.back();
        EXPECT_NE(lines.back().find(c.reason), std::string::npos) << lines.back();
    }
}

TEST_F(LayoutReaderTest, NestingBeyondTheLimitIsRefusedWithoutExhaustingTheStack) {
    // Wraps one innermost Panel in the given number of Panels: nested(2) gives three Panels, one
    // inside the other.
    auto nested = [](int levels) {
        std::string text = R"({"format": "farm-layout", "version": 1, "root": )";
        for (int i = 0; i < levels; ++i) text += R"({"kind": "Panel", "children": [)";
        text += R"({"kind": "Panel"})";
        for (int i = 0; i < levels; ++i) text += "]}";
        return text + "}";
    };
    std::string error;
    // The two calls pin the limit from both sides: kMaxDepth wrappers around the innermost Panel
    // are accepted, and one more is refused.
    EXPECT_TRUE(LayoutParser::parse(nested(LayoutParser::kMaxDepth), error)) << error;
    EXPECT_FALSE(LayoutParser::parse(nested(LayoutParser::kMaxDepth + 1), error));
    EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
    // This text is never closed, so it could not be a layout anyway. What counts is that the call
    // returns: a parser that recursed once for each bracket without a limit could run out of stack
    // before any check on widgets.
    std::string brackets(200000, '[');
    EXPECT_FALSE(LayoutParser::parse(brackets, error));
}

TEST_F(LayoutReaderTest, TooManyWidgetsAreRefused) {
    std::string children;
    // The children alone number kMaxWidgets, so the root brings the tree to one more than that.
    // The comma goes before each child but the first.
    for (size_t i = 0; i < LayoutParser::kMaxWidgets; ++i) children += std::string(i ? "," : "") + R"({"kind": "Panel"})";
    std::string text = R"({"format": "farm-layout", "version": 1, "root": {"kind": "Panel", "children": [)";
    std::string error;
    EXPECT_FALSE(LayoutParser::parse(text + children + "]}}", error));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

// Cuts fall inside strings, numbers and the multi-byte Chinese characters as well as between
// members. The longest prefix lacks only the last brace.
TEST_F(LayoutReaderTest, EveryTruncationOfAGoodFileIsRefusedCleanly) {
    std::string text = kLayout;
    std::string error;
    // The full text has to parse first; otherwise the refusals below would prove nothing about the
    // cuts.
    ASSERT_TRUE(LayoutParser::parse(text, error)) << error;
    for (size_t length = 0; length < text.size(); ++length) {
        // The view does not end in a zero byte, and the rest of the good text follows it in
        // memory, so the parser has to stop at the given length.
        EXPECT_FALSE(LayoutParser::parse(std::string_view(text).substr(0, length), error)) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
}

}  // namespace
