// Property tweens: each captures its start value when it starts and interpolates linearly.
#include "engine/core/IntervalActions.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Read at start rather than at creation, so the tween begins wherever the node is by then.
    from_ = target->getPosition();
}

void MoveTo::update(float t) {
    // stop() clears target_, and an update after that changes nothing.
    if (target_) target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // The base must capture from_ first. A repeat starts the action again, so each round adds the
    // offset to the position reached by then.
    to_ = from_ + by_;
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getRotation();
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(lerp(from_, to_, t));
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    to_ = from_ + by_;
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Relative to the current scale: from 2 with factor 1.5 the end is 3.
    toX_ = fromX_ * factor_;
    toY_ = fromY_ * factor_;
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // Interpolated as float, so fading down works on unsigned values, then rounded: halfway from
    // 255 to 0 is 127.5, stored as 128.
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(from_, to_, t))));
}

}  // namespace engine
