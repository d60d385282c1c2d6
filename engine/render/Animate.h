// The action that plays a frame animation on a sprite: frame k shows from k x delay on. With the
// restore flag the sprite gets back the picture it had when the action started once the last frame's
// time is up. Runs inside Sequence, Repeat and RepeatForever; on anything but a sprite it does nothing.
#pragma once

#include "engine/core/Action.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;

class Animate : public IntervalAction {
public:
    static Ptr<Animate> create(Ptr<Animation> animation);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Ptr<Action> clone() const override { return create(animation_); }
    Animation* getAnimation() const { return animation_.get(); }

private:
    explicit Animate(Ptr<Animation> animation);

    Ptr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    Ptr<Texture> original_;
    int shown_ = -1;  // frame index on the sprite, -1 before the first
};

}  // namespace engine
