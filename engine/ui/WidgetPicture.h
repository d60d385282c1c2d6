// One picture a widget draws (a button state, a bar, a background): stretched over a size, or
// nine-sliced when cap insets are set so that borders keep their thickness. Not a node: widgets draw
// their pictures themselves, so removing a widget's children never takes them away.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

// Border widths in picture pixels.
struct CapInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    constexpr bool operator==(const CapInsets&) const = default;
};

class WidgetPicture {
public:
    // An empty path clears the picture. A missing picture leaves it empty (the texture cache logs the
    // file); the path is kept for the script driver either way.
    void load(const std::string& path);
    const std::string& path() const { return path_; }
    bool empty() const { return !texture_; }
    // The picture's own size; 0 x 0 when empty.
    Size size() const;

    void setCapInsets(std::optional<CapInsets> insets) { insets_ = insets; }
    const std::optional<CapInsets>& capInsets() const { return insets_; }

    // Draws the picture over (0, 0)-(size) of the node space `world` maps to design space.
    void draw(Renderer& renderer, const Affine& world, Size size, Color4 tint) const;
    // Draws only the part from the left edge (or the right edge) to `fraction` of the width, the
    // picture cut rather than squeezed: the fill of a bar.
    void drawPart(Renderer& renderer, const Affine& world, Size size, Color4 tint, float fraction,
                  bool fromRight) const;

private:
    void drawNineSliced(Renderer& renderer, const Affine& world, Size size, Color4 tint) const;

    std::string path_;
    Ptr<Texture> texture_;
    std::optional<CapInsets> insets_;
};

}  // namespace engine::ui
