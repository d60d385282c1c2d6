// A slider: a track, its filled part and a ball, at a whole percent 0..100. Pressing or dragging
// sets the percent under the finger and sends percent changed; setting it from code sends nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

enum class SliderEventType { PercentChanged = 0 };

struct SliderPictures {
    std::string bar;
    std::string progress;
    std::string ball;
    std::string ballPressed;
    std::string ballDisabled;
};

class Slider : public Widget {
public:
    using EventListener = std::function<void(Slider* sender, SliderEventType event)>;

    static Ptr<Slider> create();
    static Ptr<Slider> create(const SliderPictures& pictures, int percent = 0);

    const char* className() const override { return "Slider"; }
    void describe(NodeProperties& out) const override;

    // Takes the track's size.
    void loadTextures(const SliderPictures& pictures);
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;

protected:
    Slider();
    // The ball overhangs the track: the touch area grows by it.
    Rect touchArea() const override;
    void onPressed(const Touch& touch) override;
    void onDragged(const Touch& touch, bool inside) override;

private:
    void followFinger(Vec2 world);

    WidgetPicture bar_;
    WidgetPicture progress_;
    WidgetPicture ball_;
    WidgetPicture ballPressed_;
    WidgetPicture ballDisabled_;
    int percent_ = 0;
    EventListener eventListener_;
};

}  // namespace engine::ui
