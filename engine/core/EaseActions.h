// Easing wrappers: run an inner interval action along a curve of its progress.
#pragma once

#include "engine/core/Action.h"

namespace engine {

class EaseAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit EaseAction(Ptr<IntervalAction> inner);
    virtual float ease(float t) const = 0;
    Ptr<IntervalAction> inner_;
};

// Slow at both ends; `rate` > 1 sharpens the curve.
class EaseInOut : public EaseAction {
public:
    static Ptr<EaseInOut> create(Ptr<IntervalAction> inner, float rate);
    Ptr<Action> clone() const override { return create(inner_->cloneInterval(), rate_); }

private:
    EaseInOut(Ptr<IntervalAction> inner, float rate) : EaseAction(std::move(inner)), rate_(rate) {}
    float ease(float t) const override;
    float rate_;
};

// Fast at the start, slowing to a stop along a quarter sine.
class EaseSineOut : public EaseAction {
public:
    static Ptr<EaseSineOut> create(Ptr<IntervalAction> inner);
    Ptr<Action> clone() const override { return create(inner_->cloneInterval()); }

private:
    explicit EaseSineOut(Ptr<IntervalAction> inner) : EaseAction(std::move(inner)) {}
    float ease(float t) const override;
};

}  // namespace engine
