// Colour layer: the colour lives in the node's colour and opacity, so fades and tints act on it.
#include "engine/render/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

Ptr<LayerColor> LayerColor::create(Color4 color) { return Ptr<LayerColor>(new LayerColor(color)); }

Ptr<LayerColor> LayerColor::create(Color4 color, float width, float height) {
    Ptr<LayerColor> layer = create(color);
    layer->setContentSize(Size(width, height));
    return layer;
}

LayerColor::LayerColor(Color4 color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0 || opacity == 0) return;
    Color3 color = getColor();
    renderer.fillRect(world, size, {color.r, color.g, color.b, opacity});
}

}  // namespace engine
