// Character-atlas text: a LabelAtlas held inside the widget, kept the widget's size.
#include "engine/ui/TextAtlas.h"

namespace engine::ui {

namespace {
// getString returns a reference, so the empty answer needs an object that outlives the call; a
// temporary would leave the caller with a dangling reference.
const std::string kNoText;
}

Ptr<TextAtlas> TextAtlas::create() { return Ptr<TextAtlas>(new TextAtlas()); }

Ptr<TextAtlas> TextAtlas::create(const std::string& text, const std::string& atlasPath, int cellWidth,
                                 int cellHeight, char32_t firstCharacter) {
    Ptr<TextAtlas> widget = create();
    widget->setProperty(text, atlasPath, cellWidth, cellHeight, firstCharacter);
    return widget;
}

TextAtlas::TextAtlas() = default;

void TextAtlas::describe(NodeProperties& out) const {
    Widget::describe(out);
    out.text = getString();
    out.picture = atlasPath_;
}

// Each call builds a new label and drops the old one, so nothing set on the previous label carries
// over unless it is passed in again.
void TextAtlas::setProperty(const std::string& text, const std::string& atlasPath, int cellWidth, int cellHeight,
                            char32_t firstCharacter) {
    atlasPath_ = atlasPath;
    label_ = LabelAtlas::create(text, atlasPath, cellWidth, cellHeight, firstCharacter);
    setContentSize(label_->getContentSize());
}

// Until setProperty has made a label, the text is dropped, not kept for later. The size is copied
// again because it depends on the number of characters.
void TextAtlas::setString(const std::string& text) {
    if (!label_) return;
    label_->setString(text);
    setContentSize(label_->getContentSize());
}

const std::string& TextAtlas::getString() const { return label_ ? label_->getString() : kNoText; }

void TextAtlas::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!label_) return;
    // The label is a member drawn by hand, so the widget's colour is copied to it before each
    // draw.
    label_->setColor(getColor());
    label_->draw(renderer, world, opacity);
}

}  // namespace engine::ui
