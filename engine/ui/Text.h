// A text widget: one string in a TTF file ("font/wa_hong.TTF") or a system font ("Arial"), a colour
// with alpha, and an optional text area that wraps and aligns it. Its size follows the text unless an
// area is set.
#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    static Ptr<Text> create(const std::string& text = {}, const std::string& fontName = "Arial", float fontSize = 20);

    const char* className() const override { return "Text"; }
    void describe(NodeProperties& out) const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color4 color);
    Color4 getTextColor() const { return textColor_; }
    // 0 x 0: the size follows the text. A width alone wraps at it and the height follows the lines.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return area_; }
    void setTextHorizontalAlignment(TextHAlignment align);
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlignment align);
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    Text(const std::string& text, const std::string& fontName, float fontSize);

    // What the label shows, and in which colour: a text field shows its placeholder or a mask.
    virtual std::string displayedString() const { return text_; }
    virtual Color4 displayedColor() const { return textColor_; }
    // Pushes the displayed string to the label and takes its size.
    void refresh();
    Label& label() const { return *label_; }

private:
    std::string text_;
    std::string fontName_;
    float fontSize_;
    Color4 textColor_{255, 255, 255, 255};
    Size area_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Ptr<Label> label_;
};

}  // namespace engine::ui
