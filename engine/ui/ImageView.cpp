// Image view: one picture over the widget.
#include "engine/ui/ImageView.h"

namespace engine::ui {

Ptr<ImageView> ImageView::create() { return Ptr<ImageView>(new ImageView()); }

Ptr<ImageView> ImageView::create(const std::string& picture) {
    Ptr<ImageView> image = create();
    image->loadTexture(picture);
    return image;
}

ImageView::ImageView() = default;

void ImageView::describe(NodeProperties& out) const {
    Widget::describe(out);
    out.picture = picture_.path();
}

void ImageView::loadTexture(const std::string& picture) {
    picture_.load(picture);
    // A nine-sliced image keeps its size once it has one.
    if (!picture_.capInsets() || getContentSize() == Size()) setContentSize(picture_.size());
}

void ImageView::setCapInsets(std::optional<CapInsets> insets) {
    picture_.setCapInsets(insets);
    if (!insets) setContentSize(picture_.size());
}

void ImageView::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    picture_.draw(renderer, world, getContentSize(), tintFor(opacity));
}

}  // namespace engine::ui
