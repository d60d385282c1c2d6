// Panel: background drawing; children, clipping and touches come from Node and Widget.
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

// Paints a colour and then a picture over the same rectangle, both faded by the opacity given to
// draw().
Ptr<Panel> Panel::create() { return Ptr<Panel>(new Panel()); }

Panel::Panel() { setAnchorPoint({0, 0}); }

void Panel::describe(NodeProperties& out) const {
    Widget::describe(out);
    if (!background_.path().empty()) out.picture = background_.path();
}

void Panel::setBackgroundImage(const std::string& path, std::optional<CapInsets> insets) {
    background_.load(path);
    // Insets are replaced on each call, so leaving them out drops the earlier ones.
    background_.setCapInsets(insets);
}

void Panel::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Size size = getContentSize();
    if (backgroundColor_) {
        Color4 c = *backgroundColor_;
        // The product is computed as int before narrowing: alpha 128 at opacity 128 gives 16384 /
        // 255 = 64.
        renderer.fillRect(world, size, {c.r, c.g, c.b, static_cast<uint8_t>(c.a * opacity / 255)});
    }
    background_.draw(renderer, world, size, tintFor(opacity));
}

}  // namespace engine::ui
