// Actions change a node over time. Action is stepped once a frame by the ActionManager;
// FiniteTimeAction has a duration; IntervalAction maps elapsed time to a progress 0..1;
// InstantAction acts once at its first step.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds of frame time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }
    // A fresh copy that can run on another node (or again).
    virtual Ptr<Action> clone() const = 0;
    Node* getTarget() const { return target_; }

protected:
    Node* target_ = nullptr;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    Ptr<FiniteTimeAction> cloneFinite() const;
    // Time stepped past the end, carried into the next round by repeats.
    virtual float excessTime() const { return 0; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
};

class IntervalAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return !firstTick_ && elapsed_ >= duration_; }
    // Applies the state at progress t in 0..1.
    virtual void update(float t) = 0;
    float excessTime() const override { return elapsed_ > duration_ ? elapsed_ - duration_ : 0; }
    Ptr<IntervalAction> cloneInterval() const;

protected:
    explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
    float elapsed_ = 0;
    bool firstTick_ = true;
};

class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

protected:
    InstantAction() : FiniteTimeAction(0) {}
    virtual void execute() = 0;
    bool done_ = false;
};

}  // namespace engine
