// Easing curves over a progress t in 0..1.
#include "engine/core/EaseActions.h"

#include <cmath>
#include <numbers>

namespace engine {

// The base is initialized before inner_, so the duration is read before the pointer is moved away.
// The inner action must not be null.
EaseAction::EaseAction(Ptr<IntervalAction> inner) : IntervalAction(inner->getDuration()), inner_(std::move(inner)) {}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The inner action is started to capture its start values but never stepped: only update
    // drives it.
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t) { inner_->update(ease(t)); }

Ptr<EaseInOut> EaseInOut::create(Ptr<IntervalAction> inner, float rate) {
    return Ptr<EaseInOut>(new EaseInOut(std::move(inner), rate));
}

// The halves meet at 0.5. With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2 - t, rate_);
}

Ptr<EaseSineOut> EaseSineOut::create(Ptr<IntervalAction> inner) {
    return Ptr<EaseSineOut>(new EaseSineOut(std::move(inner)));
}

float EaseSineOut::ease(float t) const { return std::sin(t * std::numbers::pi_v<float> / 2); }

}  // namespace engine
