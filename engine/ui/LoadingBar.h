// A progress bar: its picture cut at a percent (0 to 100), filling from the left or from the right.
// Takes the picture's size unless a size is set after the picture.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

enum class LoadingBarDirection { LeftToRight, RightToLeft };

class LoadingBar : public Widget {
public:
    static Ptr<LoadingBar> create();
    static Ptr<LoadingBar> create(const std::string& picture, float percent = 0);

    const char* className() const override { return "LoadingBar"; }
    void describe(NodeProperties& out) const override;

    void loadTexture(const std::string& picture);
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(LoadingBarDirection direction) { direction_ = direction; }
    LoadingBarDirection getDirection() const { return direction_; }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    LoadingBar();

private:
    WidgetPicture picture_;
    float percent_ = 0;
    LoadingBarDirection direction_ = LoadingBarDirection::LeftToRight;
};

}  // namespace engine::ui
