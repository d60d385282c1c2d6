// What nodes draw through: textured quads, filled quads and rectangular clipping, all in design
// coordinates. The SDL implementation maps design units to window pixels.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Draws `source` (texture pixels, y down from the top-left corner) onto the quad (0, 0)-(size)
    // of a node space that `world` maps to design space.
    virtual void drawTexture(Texture& texture, const Rect& source, const Affine& world, Size size, Color4 tint) = 0;
    virtual void fillRect(const Affine& world, Size size, Color4 color) = 0;
    // Clips what follows to a design-space rectangle, intersected with the current clip.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
