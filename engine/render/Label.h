// A text node: one string in a TTF file or a system font, at a size, with explicit "\n" breaks, an
// optional box that wraps and aligns the lines, and the node colour as text colour (white unless set).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class Font;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // `fontFile` is a data-folder path such as "font/wa_hong.TTF". A box width of 0 never wraps; a
    // box height of 0 makes the label as tall as its lines.
    static Ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                    Size box = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                    TextVAlignment vAlign = TextVAlignment::Top);
    // `fontName` is a system font name such as "Arial".
    static Ptr<Label> createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                           Size box = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                           TextVAlignment vAlign = TextVAlignment::Top);

    const char* className() const override { return "Label"; }
    void describe(NodeProperties& out) const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const std::string& fontName, float fontSize);
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    // The content size after wrapping: the box width when one is set, else the widest line; the box
    // height when one is set, else the lines times the line height.
    void setDimensions(float width, float height);
    Size getDimensions() const { return box_; }
    void setMaxLineWidth(float width) { setDimensions(width, box_.height); }
    void setHorizontalAlignment(TextHAlignment align);
    void setVerticalAlignment(TextVAlignment align);
    // At most `count` lines (0: no limit); a longer text ends its last line with "…". The string
    // itself stays whole.
    void setMaxLines(size_t count);
    size_t getMaxLines() const { return maxLines_; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    const std::vector<std::string>& getLines() const { return lines_; }
    // The font's distance between baselines; 0 when no font could be opened.
    float getLineHeight() const;
    // The rasterised lines (white, coverage in alpha), rebuilt only after a change of text, font,
    // box or alignment; null while there is nothing to show.
    Texture* getTexture();

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    Label(const std::string& text, const std::string& fontName, float fontSize, Size box, TextHAlignment hAlign,
          TextVAlignment vAlign);

private:
    void relayout();
    Ptr<Texture> rasterise() const;

    std::string text_;
    std::string fontName_;
    float fontSize_;
    Size box_;
    TextHAlignment hAlign_;
    TextVAlignment vAlign_;
    size_t maxLines_ = 0;
    Font* font_ = nullptr;
    std::vector<std::string> lines_;
    Ptr<Texture> texture_;
    bool textureStale_ = true;
};

}  // namespace engine
