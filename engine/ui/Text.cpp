// Text: a label held inside the widget (not a child), kept the widget's size.
#include "engine/ui/Text.h"

namespace engine::ui {

// Keeps a label in step with the widget's text settings and draws it by hand. Changes that can
// alter the measured size go through refresh(), which pushes the string and then copies the
// label's size; colour waits for draw(), and alignment goes straight to the label. The first
// refresh() runs here, after construction, because a virtual call inside the constructor would not
// reach a subclass's displayedString().
Ptr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Ptr<Text> widget(new Text(text, fontName, fontSize));
    widget->refresh();
    return widget;
}

Text::Text(const std::string& text, const std::string& fontName, float fontSize)
    : text_(text),
      fontName_(fontName),
      fontSize_(fontSize),
      label_(Label::createWithSystemFont({}, fontName, fontSize)) {}

void Text::describe(NodeProperties& out) const {
    Widget::describe(out);
    out.text = text_;
}

void Text::setString(const std::string& text) {
    text_ = text;
    refresh();
}

void Text::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    label_->setFont(fontName_, fontSize_);
    refresh();
}

void Text::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    label_->setFont(fontName_, fontSize_);
    refresh();
}

void Text::setTextColor(Color4 color) { textColor_ = color; }

void Text::setTextAreaSize(Size area) {
    area_ = area;
    label_->setDimensions(area.width, area.height);
    // Wrapping at the new width can change the height, so the size is taken again.
    refresh();
}

void Text::setTextHorizontalAlignment(TextHAlignment align) {
    hAlign_ = align;
    label_->setHorizontalAlignment(align);
}

void Text::setTextVerticalAlignment(TextVAlignment align) {
    vAlign_ = align;
    label_->setVerticalAlignment(align);
}

void Text::refresh() {
    label_->setString(displayedString());
    // Must follow setString(), or the widget would keep the previous text's size.
    setContentSize(label_->getContentSize());
}

void Text::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    // Asked for on each draw, so a subclass can change the colour without notifying the label.
    Color4 color = displayedColor();
    label_->setColor({color.r, color.g, color.b});
    // The label gets only RGB, so the text's alpha is folded into the opacity: 200 * 128 / 255
    // gives 100.
    label_->draw(renderer, world, static_cast<uint8_t>(opacity * color.a / 255));
}

}  // namespace engine::ui
