// A container widget: an optional background (a colour, or a picture stretched or nine-sliced over
// the panel) and optional clipping of its children. Takes no touches unless touch enabled; then it
// swallows every touch inside its rectangle.
#pragma once

#include <optional>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

class Panel : public Widget {
public:
    static Ptr<Panel> create();

    const char* className() const override { return "Panel"; }
    void describe(NodeProperties& out) const override;

    // A colour with its own alpha (the panel's opacity still applies on top); nothing clears it.
    void setBackgroundColor(std::optional<Color4> color) { backgroundColor_ = color; }
    std::optional<Color4> getBackgroundColor() const { return backgroundColor_; }
    // A picture drawn over the whole panel; an empty path clears it.
    void setBackgroundImage(const std::string& path, std::optional<CapInsets> insets = std::nullopt);
    const std::string& getBackgroundImage() const { return background_.path(); }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    Panel();

private:
    std::optional<Color4> backgroundColor_;
    WidgetPicture background_;
};

}  // namespace engine::ui
