// Text fields: focus on tap when editable, typing rules (limit in characters, whole-character delete,
// Enter ends entry), masking that never shows the password, and display-only fields.
#include <memory>

#include "UiTest.h"
#include "engine/core/Input.h"
#include "engine/core/TextInput.h"
#include "engine/ui/TextField.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Each test gets one 300 by 50 field at (400, 300) in the running scene and drives it by taps
// through the touch dispatch or by calling its typing methods directly. The focus lives outside
// the field, in TextInputFocus, so tests check both the field's own answer and the current target.
// TearDown takes the field out of the focus, since that state outlasts a test.
class TextFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field = TextField::create("請輸入帳號", "font/wa_hong.TTF", 24);
        field->setTextAreaSize({300, 50});
        field->setPosition(400, 300);
        scene->addChild(field);
    }
    void TearDown() override {
        TextInputFocus::detach(field.get());
        UiTest::TearDown();
    }

    Ptr<TextField> field;
};

TEST_F(TextFieldTest, TappingAnEditableFieldTakesTheFocus) {
    EXPECT_EQ(field->getContentSize(), Size(300, 50));
    EXPECT_FALSE(field->hasFocus());
    tapAt({400, 300});
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(TextInputFocus::current(), field.get());
}

TEST_F(TextFieldTest, ADisplayOnlyFieldTakesNeitherTouchNorFocus) {
    Ptr<Node> below = Node::create();
    below->setContentSize({1136, 640});
    int reached = 0;
    auto listener = std::make_unique<TouchListener>();
    listener->onBegan = [&reached](const Touch&) { return ++reached > 0; };
    below->setTouchListener(std::move(listener));
    // z -1 puts this node behind the field, so it counts the tap only if the field lets it
    // through.
    scene->addChild(below, -1);
    field->setEditable(false);
    tapAt({400, 300});
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(reached, 1);
}

TEST_F(TextFieldTest, TypingFollowsTheRules) {
    struct Case {
        const char* what;
        int maxLength;
        std::vector<std::string> typed;  // "\b" deletes backward
        std::string expected;
        bool focusAfter;
    };
    // A maxLength of 0 means no limit. In the limit case, seven characters of three UTF-8 bytes
    // each are typed and five stay, which is 15 bytes. In the Enter case, "def" is dropped
    // although it comes in the same piece.
    const Case cases[] = {
        {"plain", 0, {"王", "小明"}, "王小明", true},
        {"limit counts characters, not bytes", 5, {"山腳小農場主人"}, "山腳小農場", true},
        {"delete takes a whole character", 0, {"ab農", "\b"}, "ab", true},
        {"delete on empty does nothing", 0, {"\b", "x"}, "x", true},
        {"control characters are dropped", 0, {"a\tb\x01"}, "ab", true},
        {"Enter ends the entry and keeps what came before", 0, {"abc\ndef"}, "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One field serves all the cases, so its text, limit and focus are set afresh for each.
        field->setString({});
        field->setMaxLength(c.maxLength);
        TextInputFocus::attach(field.get());
        for (const std::string& piece : c.typed) {
            if (piece == "\b") field->deleteBackward();
            else field->insertText(piece);
        }
        EXPECT_EQ(field->getString(), c.expected);
        EXPECT_EQ(field->hasFocus(), c.focusAfter);
    }
}

TEST_F(TextFieldTest, TypeReplacesTheTextAsTypingWould) {
    field->setString("old");
    field->setMaxLength(5);
    // The old text goes first: seven digits are cut to five. Appending instead would give "old12".
    field->typeText("1234567");
    EXPECT_EQ(field->getString(), "12345");
}

TEST_F(TextFieldTest, APasswordFieldShowsOnlyItsMask) {
    field->setPasswordEnabled(true);
    field->typeText("秘密pw");
    EXPECT_EQ(field->getString(), "秘密pw");
    NodeProperties p;
    field->describe(p);
    ASSERT_TRUE(p.text.has_value());
    EXPECT_EQ(p.text->find("pw"), std::string::npos);
    // One circle per character: "秘密pw" has four characters, though it is eight bytes long.
    EXPECT_EQ(*p.text, "\u25CF\u25CF\u25CF\u25CF");
}

TEST_F(TextFieldTest, LeavingTheStageDropsTheFocus) {
    tapAt({400, 300});
    ASSERT_TRUE(field->hasFocus());
    // The fixture still holds the field here, so it is leaving the stage that drops the focus, not
    // the field's destruction.
    field->removeFromParent();
    EXPECT_EQ(TextInputFocus::current(), nullptr);
}

}  // namespace
