// Label layout (measured with the real font at every change) and rasterisation (deferred to the next
// draw, and redone only when the lines or their placement change; colour is applied as a tint).
#include "engine/render/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

// The font cache is asked for whole pixel sizes: 12.5 rounds to 13, and zero or a negative size
// becomes 1.
int pixelSizeOf(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// Room is the canvas width left over by a line. It is negative when the line is wider than the
// box, so Center and Right then start before the canvas edge: a room of -10 gives -5 and -10.
int offsetFor(TextHAlignment align, int room) {
    switch (align) {
        case TextHAlignment::Left: return 0;
        case TextHAlignment::Center: return room / 2;
        case TextHAlignment::Right: return room;
    }
    return 0;
}

int offsetFor(TextVAlignment align, int room) {
    switch (align) {
        case TextVAlignment::Top: return 0;
        case TextVAlignment::Center: return room / 2;
        case TextVAlignment::Bottom: return room;
    }
    return 0;
}

// Lays white glyph coverage onto the canvas, keeping the stronger coverage where lines overlap.
void stamp(Image& canvas, const Image& line, int left, int top) {
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            uint8_t alpha = line.pixelAt(x, y).a;
            // Zero coverage could never win the comparison below, so skipping it only saves a
            // canvas read.
            if (alpha == 0) continue;
            Color4 under = canvas.pixelAt(left + x, top + y);
            if (alpha > under.a) canvas.setPixel(left + x, top + y, {255, 255, 255, alpha});
        }
    }
}

}  // namespace

Ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size box,
                                TextHAlignment hAlign, TextVAlignment vAlign) {
    return Ptr<Label>(new Label(text, fontFile, fontSize, box, hAlign, vAlign));
}

Ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       Size box, TextHAlignment hAlign, TextVAlignment vAlign) {
    // Same construction as createWithTTF: the label does not record which kind of name it was
    // given, and the font cache receives just the string and the size.
    return Ptr<Label>(new Label(text, fontName, fontSize, box, hAlign, vAlign));
}

Label::Label(const std::string& text, const std::string& fontName, float fontSize, Size box,
             TextHAlignment hAlign, TextVAlignment vAlign)
    : text_(text), fontName_(fontName), fontSize_(fontSize), box_(box), hAlign_(hAlign), vAlign_(vAlign) {
    setAnchorPoint({0.5f, 0.5f});
    // May be null, which relayout and rasterise both check for. It has to be set before relayout,
    // which measures with it.
    font_ = FontCache::getInstance()->font(fontName_, pixelSizeOf(fontSize_));
    relayout();
}

void Label::describe(NodeProperties& out) const { out.text = text_; }

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the current lines and texture, so callers may repeat it
    // every frame at little cost.
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFont(const std::string& fontName, float fontSize) {
    if (fontName == fontName_ && fontSize == fontSize_) return;
    fontName_ = fontName;
    fontSize_ = fontSize;
    font_ = FontCache::getInstance()->font(fontName_, pixelSizeOf(fontSize_));
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Clamped before the comparison, so a negative side means "no box" on that axis and counts as
    // no change when there was none.
    Size box(std::max(width, 0.0f), std::max(height, 0.0f));
    if (box == box_) return;
    box_ = box;
    relayout();
}

void Label::setMaxLines(size_t count) {
    if (count == maxLines_) return;
    maxLines_ = count;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment align) {
    if (align == hAlign_) return;
    hAlign_ = align;
    // Alignment only moves lines inside the canvas; breaks and content size stay valid, so no
    // relayout is needed.
    textureStale_ = true;
}

void Label::setVerticalAlignment(TextVAlignment align) {
    if (align == vAlign_) return;
    vAlign_ = align;
    textureStale_ = true;
}

float Label::getLineHeight() const { return font_ ? static_cast<float>(font_->lineHeight()) : 0.0f; }

// Must follow every change of text, font, box or line limit. The content size is right as soon as
// it returns, while the texture waits for the next getTexture.
void Label::relayout() {
    lines_.clear();
    int widest = 0;
    if (font_) {
        lines_ = TextLayout::breakLines(text_, *font_, static_cast<int>(std::floor(box_.width)), maxLines_);
        for (const std::string& line : lines_) widest = std::max(widest, font_->widthOf(line));
    }
    // Each axis falls back on its own: a 200 x 0 box around three lines of height 20 gives 200 x
    // 60. With no font there are no lines, so an axis without a box becomes 0.
    float width = box_.width > 0 ? box_.width : static_cast<float>(widest);
    float height = box_.height > 0 ? box_.height : getLineHeight() * static_cast<float>(lines_.size());
    setContentSize(Size(width, height));
    textureStale_ = true;
}

Texture* Label::getTexture() {
    if (textureStale_) {
        texture_ = rasterise();
        // Cleared even when rasterise returned null, so an empty label is not tried again until
        // something changes.
        textureStale_ = false;
    }
    return texture_.get();
}

Ptr<Texture> Label::rasterise() const {
    Size size = getContentSize();
    // Rounded up so a fractional box loses no pixels: 100.2 needs a canvas 101 wide.
    int width = static_cast<int>(std::ceil(size.width));
    int height = static_cast<int>(std::ceil(size.height));
    if (!font_ || lines_.empty() || width <= 0 || height <= 0) return nullptr;
    // Transparent pixels are white too, so smooth scaling blends glyph edges towards white rather
    // than a dark fringe.
    Image canvas(width, height, {255, 255, 255, 0});
    int lineHeight = font_->lineHeight();
    // The lines are placed as one block: three lines of 20 in a height of 100 leave 40, so Center
    // starts at 20 and Bottom at 40.
    int top = offsetFor(vAlign_, height - lineHeight * static_cast<int>(lines_.size()));
    for (const std::string& line : lines_) {
        Image glyphs = font_->render(line);
        // Each line is aligned by its own rendered width, so centred lines of different lengths
        // get different left offsets.
        stamp(canvas, glyphs, offsetFor(hAlign_, width - glyphs.width()), top);
        top += lineHeight;
    }
    return Texture::create(std::move(canvas));
}

void Label::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Texture* texture = getTexture();
    if (!texture) return;
    // Source and target share this size, so glyphs are not stretched to a fractional box. With a
    // content height of 50.5 and a 51-pixel canvas, the shift below is -0.5.
    Size pixels = texture->getContentSize();
    // The canvas is whole pixels; its top edge sits on the content's top edge.
    Affine placed = world * Affine::translation(0, getContentSize().height - pixels.height);
    Color3 color = getColor();
    renderer.drawTexture(*texture, Rect(0, 0, pixels.width, pixels.height), placed, pixels,
                         {color.r, color.g, color.b, opacity});
}

}  // namespace engine
