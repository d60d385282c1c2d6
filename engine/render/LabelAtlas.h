// A text node drawn from a character atlas: a picture of equal cells in row-major order, the first
// cell showing `firstCharacter`. Characters the atlas lacks (a space, "/", "-" beside digits) stay
// blank but keep their cell, so the size is always cells x text length.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

class LabelAtlas : public Node {
public:
    static Ptr<LabelAtlas> create(const std::string& text, const std::string& atlasPath, int cellWidth,
                                  int cellHeight, char32_t firstCharacter);

    const char* className() const override { return "LabelAtlas"; }
    void describe(NodeProperties& out) const override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // The atlas cell (row-major index) a character shows; -1 when the atlas has no such cell.
    int cellIndexOf(char32_t character) const;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    LabelAtlas(const std::string& atlasPath, int cellWidth, int cellHeight, char32_t firstCharacter);

private:
    int cellCount() const;

    std::string text_;
    std::u32string characters_;
    std::string atlasPath_;
    Ptr<Texture> atlas_;
    int cellWidth_;
    int cellHeight_;
    char32_t first_;
};

}  // namespace engine
