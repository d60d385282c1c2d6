// A text widget drawn from a character atlas (digits on the HUD, prices, counts). Characters the atlas
// lacks stay blank. Its size is the cell size times the number of characters.
#pragma once

#include <string>

#include "engine/render/LabelAtlas.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class TextAtlas : public Widget {
public:
    static Ptr<TextAtlas> create();
    static Ptr<TextAtlas> create(const std::string& text, const std::string& atlasPath, int cellWidth,
                                 int cellHeight, char32_t firstCharacter);

    const char* className() const override { return "TextAtlas"; }
    void describe(NodeProperties& out) const override;

    void setProperty(const std::string& text, const std::string& atlasPath, int cellWidth, int cellHeight,
                     char32_t firstCharacter);
    void setString(const std::string& text);
    const std::string& getString() const;

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    TextAtlas();

private:
    Ptr<LabelAtlas> label_;
    std::string atlasPath_;
};

}  // namespace engine::ui
