// Text field: typing rules (one line, control characters dropped, the limit counted in characters),
// masking, and a blinking caret while focused.
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/core/Utf8.h"

namespace engine::ui {

namespace {
constexpr const char* kMaskCharacter = "\u25CF";
constexpr float kCaretWidth = 2;
// Frames 0 to 29 divide to 0, which is even, so the caret shows; frames 30 to 59 divide to 1 and
// hide it.
constexpr unsigned long kCaretBlinkFrames = 30;

bool endsEntry(char c) { return c == '\n' || c == '\r'; }
// Where char is signed, the bytes of multi-byte UTF-8 characters are negative and would pass as
// below 0x20 without the cast.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

size_t characterCount(const std::string& s) { return Utf8::decode(s).size(); }

// The share of the free space that lies before the text: none, half or all of it. drawCaret
// multiplies the leftover width or height by it.
float alignmentShare(TextHAlignment align) {
    switch (align) {
        case TextHAlignment::Left: return 0;
        case TextHAlignment::Center: return 0.5f;
        case TextHAlignment::Right: return 1;
    }
    return 0;
}

float alignmentShare(TextVAlignment align) {
    switch (align) {
        case TextVAlignment::Top: return 0;
        case TextVAlignment::Center: return 0.5f;
        case TextVAlignment::Bottom: return 1;
    }
    return 0;
}
}  // namespace

Ptr<TextField> TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    Ptr<TextField> field(new TextField(placeholder, fontName, fontSize));
    // Virtual calls made while the Text base is under construction do not reach this class's
    // overrides, so the refresh waits for the finished object.
    field->refresh();
    return field;
}

TextField::TextField(const std::string& placeholder, const std::string& fontName, float fontSize)
    : Text({}, fontName, fontSize), placeholder_(placeholder) {
    setTouchEnabled(true);
    setTextVerticalAlignment(TextVAlignment::Center);
}

void TextField::describe(NodeProperties& out) const {
    Text::describe(out);
    // Replaces whatever text the base wrote. An empty password field reports an empty text here,
    // not its placeholder.
    if (password_) out.text = masked();
}

void TextField::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refresh();
}

void TextField::setEditable(bool editable) {
    editable_ = editable;
    setTouchEnabled(editable);
    // Turning editing off gives up the focus at once; turning it on does not take it, which still
    // needs a tap.
    if (!editable) TextInputFocus::detach(this);
}

// Adds one mark a character, not a byte: "aé" is three bytes in UTF-8 but gives two marks.
std::string TextField::masked() const {
    std::string mask;
    for (size_t i = characterCount(getString()); i > 0; --i) mask += kMaskCharacter;
    return mask;
}

std::string TextField::displayedString() const {
    // The empty check comes before the password check, so a placeholder is shown readable even in
    // a password field.
    if (getString().empty()) return placeholder_;
    return password_ ? masked() : getString();
}

Color4 TextField::displayedColor() const { return getString().empty() ? placeholderColor_ : getTextColor(); }

// Builds the new text in a local copy and sets it once at the end. A line end gives up the focus
// and drops the rest of the input, but what came before it is kept. With a limit of 3 and "ab" in
// the field, inserting "cd\n" appends c, skips d, detaches at the line end and leaves "abc".
void TextField::insertText(const std::string& utf8) {
    std::string text = getString();
    size_t count = characterCount(text);
    for (size_t i = 0; i < utf8.size();) {
        if (endsEntry(utf8[i])) {
            TextInputFocus::detach(this);
            break;
        }
        size_t next = Utf8::next(utf8, i);
        // A full field skips characters instead of leaving the loop, so a later line end is still
        // seen. Text already over the limit is not cut, it just gets nothing added.
        bool room = maxLength_ == 0 || count < static_cast<size_t>(maxLength_);
        if (room && !isControl(utf8[i])) {
            text.append(utf8, i, next - i);
            ++count;
        }
        i = next;
    }
    setString(text);
}

void TextField::deleteBackward() {
    const std::string& text = getString();
    if (text.empty()) return;
    // The cut is made at the start of the last character, so a multi-byte one goes whole. substr
    // makes its own string before setString changes the one `text` refers to.
    setString(text.substr(0, Utf8::previous(text, text.size())));
}

// Replaces the text instead of adding to it, yet goes through insertText, so the limit, the
// control character rule and the line end apply as for typing.
void TextField::typeText(const std::string& utf8) {
    setString({});
    insertText(utf8);
}

void TextField::onReleased(const Touch& touch, bool inside) {
    if (inside && editable_) TextInputFocus::attach(this);
}

void TextField::onExit() {
    // A field leaving the stage must not stay the receiver of keyboard input.
    TextInputFocus::detach(this);
    Text::onExit();
}

void TextField::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Text::draw(renderer, world, opacity);
    // The phase comes from the global frame count, so a field that has just gained focus may start
    // with the caret hidden.
    bool blinkOn = Director::getInstance()->getTotalFrames() / kCaretBlinkFrames % 2 == 0;
    if (hasFocus() && blinkOn) drawCaret(renderer, world, opacity);
}

void TextField::drawCaret(Renderer& renderer, const Affine& world, uint8_t opacity) {
    // Rounds to a whole pixel size of at least 1, so a font size of 0.3 asks for 1 and not 0.
    int pixelSize = std::max(1, static_cast<int>(std::lround(getFontSize())));
    Font* font = FontCache::getInstance()->font(getFontName(), pixelSize);
    if (!font) return;
    Size size = getContentSize();
    // The placeholder is left out of the measuring: in an empty field the caret stands where typed
    // text would start. A password is measured by its marks.
    std::string shown = getString().empty() ? std::string() : displayedString();
    const std::vector<std::string>& lines = label().getLines();
    std::string lastLine = shown.empty() || lines.empty() ? std::string() : lines.back();
    float lineHeight = static_cast<float>(font->lineHeight());
    float lineCount = shown.empty() ? 1.0f : static_cast<float>(std::max<size_t>(lines.size(), 1));
    float width = static_cast<float>(font->widthOf(lastLine));
    // The left edge of the last line plus its width, so the caret follows the text. In a field 200
    // wide, a centred line of 60 starts at 70 and puts the caret at 130.
    float x = (size.width - width) * alignmentShare(getTextHorizontalAlignment()) + width;
    float topOfLines = (size.height - lineHeight * lineCount) * alignmentShare(getTextVerticalAlignment());
    // Turns the distance from the top into a bottom edge, as y grows upwards. With height 40 and
    // one centred line of 20, topOfLines is 10 and y is 10.
    float y = size.height - topOfLines - lineHeight * lineCount;
    // Keeps the caret inside the field when the line is wider than it. The inner max matters for
    // fields narrower than the caret, since std::clamp needs its upper bound not to be below the
    // lower one.
    x = std::clamp(x, 0.0f, std::max(size.width - kCaretWidth, 0.0f));
    Color4 color = getTextColor();
    renderer.fillRect(world * Affine::translation(x, y), Size(kCaretWidth, lineHeight),
                      {color.r, color.g, color.b, static_cast<uint8_t>(opacity * color.a / 255)});
}

}  // namespace engine::ui
