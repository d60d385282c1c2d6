// Stepping rules shared by interval and instant actions.
#include "engine/core/Action.h"

#include <algorithm>

namespace engine {

Ptr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    Ptr<Action> copy = clone();
    return Ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(copy.get()));
}

Ptr<IntervalAction> IntervalAction::cloneInterval() const {
    Ptr<Action> copy = clone();
    return Ptr<IntervalAction>(static_cast<IntervalAction*>(copy.get()));
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void IntervalAction::step(float dt) {
    // The first step only starts the clock, so an action begun in a handler moves from the next frame.
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
    float t = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    update(t);
}

void InstantAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float dt) {
    if (done_) return;
    done_ = true;
    execute();
}

}  // namespace engine
