// Loading bar: the picture's filled part only.
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Draws one picture cut at a stored percent: loading sets the widget's size, and each draw turns
// the percent into a share of the picture.
Ptr<LoadingBar> LoadingBar::create() { return Ptr<LoadingBar>(new LoadingBar()); }

Ptr<LoadingBar> LoadingBar::create(const std::string& picture, float percent) {
    Ptr<LoadingBar> bar = create();
    bar->loadTexture(picture);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() = default;

void LoadingBar::describe(NodeProperties& out) const {
    Widget::describe(out);
    out.picture = picture_.path();
    out.percent = percent_;
}

void LoadingBar::loadTexture(const std::string& picture) {
    picture_.load(picture);
    setContentSize(picture_.size());
}

// NaN is caught first because std::clamp would hand it back unchanged; 130 becomes 100 and -5
// becomes 0.
void LoadingBar::setPercent(float percent) { percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f); }

void LoadingBar::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    // 75 percent is passed as 0.75, and the last argument is true when the fill starts at the
    // right.
    picture_.drawPart(renderer, world, getContentSize(), tintFor(opacity), percent_ / 100,
                      direction_ == LoadingBarDirection::RightToLeft);
}

}  // namespace engine::ui
