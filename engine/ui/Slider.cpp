// Slider: percent from the finger's x on the track, and the three layers it draws.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Maps a finger position to a whole percent and draws the ball at the matching place. Press and
// drag both end in followFinger(), which stores the percent and notifies the listener only on a
// change. draw() derives the filled part and the ball's centre from that same number, so no
// separate ball position has to be kept in step.
Ptr<Slider> Slider::create() { return Ptr<Slider>(new Slider()); }

Ptr<Slider> Slider::create(const SliderPictures& pictures, int percent) {
    Ptr<Slider> slider = create();
    slider->loadTextures(pictures);
    slider->setPercent(percent);
    return slider;
}

Slider::Slider() { setTouchEnabled(true); }

void Slider::describe(NodeProperties& out) const {
    Widget::describe(out);
    out.picture = bar_.path();
    out.percent = static_cast<float>(percent_);
}

void Slider::loadTextures(const SliderPictures& pictures) {
    bar_.load(pictures.bar);
    progress_.load(pictures.progress);
    ball_.load(pictures.ball);
    ballPressed_.load(pictures.ballPressed);
    ballDisabled_.load(pictures.ballDisabled);
    setContentSize(bar_.size());
}

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, 100); }

Rect Slider::touchArea() const {
    Size size = getContentSize();
    Size ball = ball_.size();
    float height = std::max(size.height, ball.height);
    // A 200 x 10 track with a 40 x 30 ball gives x -20, y -10, width 240 and height 30, so the
    // ball can be grabbed at both ends.
    return Rect(-ball.width / 2, (size.height - height) / 2, size.width + ball.width, height);
}

void Slider::onPressed(const Touch& touch) { followFinger(touch.location); }

void Slider::onDragged(const Touch& touch, bool inside) { followFinger(touch.location); }

void Slider::followFinger(Vec2 world) {
    float width = getContentSize().width;
    // Guards the division below.
    if (width <= 0) return;
    // Touches on the overhang fall outside 0..1 and count as the nearest end. With a width of 300,
    // x = 62 is 20.67 percent and rounds to 21.
    float share = std::clamp(convertToNodeSpace(world).x / width, 0.0f, 1.0f);
    int percent = static_cast<int>(std::lround(share * 100));
    if (percent == percent_) return;
    percent_ = percent;
    if (!eventListener_) return;
    // Keeps the slider alive if the listener releases the last other reference to it.
    Ptr<Slider> self(this);
    // Calling a copy lets the listener replace eventListener_ without destroying the function that
    // is running.
    EventListener listener = eventListener_;
    listener(this, SliderEventType::PercentChanged);
}

void Slider::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    Size size = getContentSize();
    Color4 tint = tintFor(opacity);
    bar_.draw(renderer, world, size, tint);
    progress_.drawPart(renderer, world, size, tint, static_cast<float>(percent_) / 100, false);
    const WidgetPicture* ball = &ball_;
    // Disabled wins over pressed, and a state without its own picture falls back to the normal
    // ball.
    if (!isBright() && !ballDisabled_.empty()) ball = &ballDisabled_;
    else if (isHighlighted() && !ballPressed_.empty()) ball = &ballPressed_;
    Size ballSize = ball->size();
    // At 25 percent of a 200 wide track the centre is 50, so a 40 wide ball starts at 30.
    float centreX = size.width * static_cast<float>(percent_) / 100;
    ball->draw(renderer, world * Affine::translation(centreX - ballSize.width / 2, (size.height - ballSize.height) / 2),
               ballSize, tint);
}

}  // namespace engine::ui
