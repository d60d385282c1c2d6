// A picture widget. Loading a new picture makes the widget that picture's size, unless it is
// nine-sliced (cap insets set), which keeps the size set on it.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static Ptr<ImageView> create();
    static Ptr<ImageView> create(const std::string& picture);

    const char* className() const override { return "ImageView"; }
    void describe(NodeProperties& out) const override;

    // A missing picture leaves the image empty (size 0 unless nine-sliced).
    void loadTexture(const std::string& picture);
    const std::string& getPicture() const { return picture_.path(); }
    void setCapInsets(std::optional<CapInsets> insets);

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    ImageView();

private:
    WidgetPicture picture_;
};

}  // namespace engine::ui
