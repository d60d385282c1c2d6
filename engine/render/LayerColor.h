// A full-window layer of one colour, its alpha the layer's opacity (black at 70 dims what lies
// below). It has no touch listener of its own, so it never takes a touch.
#pragma once

#include "engine/core/Scene.h"

namespace engine {

class LayerColor : public Layer {
public:
    static Ptr<LayerColor> create(Color4 color);
    static Ptr<LayerColor> create(Color4 color, float width, float height);

    const char* className() const override { return "LayerColor"; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    explicit LayerColor(Color4 color);
};

}  // namespace engine
