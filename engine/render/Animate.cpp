// Frame selection from the action's progress. The sprite is changed only when the frame index moves,
// and never from stop(): stop also runs while the sprite itself is being destroyed.
#include "engine/render/Animate.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr float kFrameTolerance = 1e-3f;  // in frames
}  // namespace

Ptr<Animate> Animate::create(Ptr<Animation> animation) {
    if (!animation) return nullptr;
    return Ptr<Animate>(new Animate(std::move(animation)));
}

Animate::Animate(Ptr<Animation> animation) : IntervalAction(animation->getDuration()), animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = nodeCast<Sprite>(target);
    original_ = sprite_ ? Ptr<Texture>(sprite_->getTexture()) : nullptr;
    // A sprite that had no picture goes back to the first frame.
    if (!original_ && !animation_->getFrames().empty()) original_ = animation_->getFrames().front();
    shown_ = -1;
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    if (t >= 1.0f && animation_->getRestoreOriginalFrame()) {
        if (original_) sprite_->setTexture(original_);
        shown_ = -1;
        return;
    }
    int last = static_cast<int>(frames.size()) - 1;
    // Frame time adds up in float steps: a frame due at 0.1 s must not wait a tick for 0.09999.
    float position = t * static_cast<float>(frames.size()) + kFrameTolerance;
    int index = std::clamp(static_cast<int>(position), 0, last);
    if (index == shown_) return;
    shown_ = index;
    // A frame whose picture is missing keeps the picture before it.
    if (const Ptr<Texture>& frame = frames[static_cast<size_t>(index)]) sprite_->setTexture(frame);
}

void Animate::stop() {
    sprite_ = nullptr;
    original_.reset();
    IntervalAction::stop();
}

}  // namespace engine
