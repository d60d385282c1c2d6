// Timed actions on one property of a node: position, rotation, scale, opacity, or nothing (delay).
#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Moves to an absolute position. The start is not part of the action's setup, so one instance can
// be started again from elsewhere.
class MoveTo : public IntervalAction {
public:
    static Ptr<MoveTo> create(float duration, Vec2 to) { return Ptr<MoveTo>(new MoveTo(duration, to)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // Copies only the duration and goal; the clone captures its own start from the node it runs
    // on.
    Ptr<Action> clone() const override { return create(duration_, to_); }

protected:
    MoveTo(float duration, Vec2 to) : IntervalAction(duration), to_(to) {}
    Vec2 from_;
    // Fixed for a plain MoveTo, but rewritten by MoveBy at each start.
    Vec2 to_;
};

// Moves by an offset: it only turns the offset into a goal at start and leaves the interpolation
// to MoveTo.
class MoveBy : public MoveTo {
public:
    static Ptr<MoveBy> create(float duration, Vec2 by) { return Ptr<MoveBy>(new MoveBy(duration, by)); }
    void startWithTarget(Node* target) override;
    // Passes the offset, not to_, which holds the goal of one particular run. The inherited clone
    // would produce a MoveTo with that goal.
    Ptr<Action> clone() const override { return create(duration_, by_); }

private:
    // The empty goal is a placeholder until startWithTarget computes the real one.
    MoveBy(float duration, Vec2 by) : MoveTo(duration, {}), by_(by) {}
    Vec2 by_;
};

// Interpolates the plain number of degrees with no shortest-way choice: from 350 to 10 it passes
// through 180.
class RotateTo : public IntervalAction {
public:
    static Ptr<RotateTo> create(float duration, float degrees) { return Ptr<RotateTo>(new RotateTo(duration, degrees)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, to_); }

protected:
    RotateTo(float duration, float degrees) : IntervalAction(duration), to_(degrees) {}
    float from_ = 0;
    float to_;
};

// Positive degrees turn clockwise.
class RotateBy : public RotateTo {
public:
    static Ptr<RotateBy> create(float duration, float degrees) { return Ptr<RotateBy>(new RotateBy(duration, degrees)); }
    void startWithTarget(Node* target) override;
    Ptr<Action> clone() const override { return create(duration_, by_); }

private:
    // The goal of 0 is replaced at start by the captured rotation plus by_.
    RotateBy(float duration, float degrees) : RotateTo(duration, 0), by_(degrees) {}
    float by_;
};

// Tweens both axes separately, so a node with unequal scales reaches each goal in the same time.
class ScaleTo : public IntervalAction {
public:
    static Ptr<ScaleTo> create(float duration, float scale) { return Ptr<ScaleTo>(new ScaleTo(duration, scale, scale)); }
    static Ptr<ScaleTo> create(float duration, float sx, float sy) { return Ptr<ScaleTo>(new ScaleTo(duration, sx, sy)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, toX_, toY_); }

protected:
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
    float fromX_ = 1, fromY_ = 1;
    float toX_, toY_;
};

// Multiplies the scale found at start, so a factor of 1 changes nothing and repeated rounds
// compound: factor 2 run twice gives 4 times the scale.
class ScaleBy : public ScaleTo {
public:
    static Ptr<ScaleBy> create(float duration, float factor) { return Ptr<ScaleBy>(new ScaleBy(duration, factor)); }
    void startWithTarget(Node* target) override;
    Ptr<Action> clone() const override { return create(duration_, factor_); }

private:
    // The goals of 1 are placeholders that startWithTarget overwrites.
    ScaleBy(float duration, float factor) : ScaleTo(duration, 1, 1), factor_(factor) {}
    float factor_;
};

class FadeTo : public IntervalAction {
public:
    static Ptr<FadeTo> create(float duration, uint8_t opacity) { return Ptr<FadeTo>(new FadeTo(duration, opacity)); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Ptr<Action> clone() const override { return create(duration_, to_); }

protected:
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), to_(opacity) {}
    // Overwritten with the node's opacity at each start.
    uint8_t from_ = 255;
    uint8_t to_;
};

// Fades from the node's current opacity, not from 0, so the node must already be transparent for a
// full fade to show.
class FadeIn : public FadeTo {
public:
    static Ptr<FadeIn> create(float duration) { return Ptr<FadeIn>(new FadeIn(duration)); }
    Ptr<Action> clone() const override { return create(duration_); }

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Ends at opacity 0 and does nothing else to the node: it is neither hidden by a flag nor removed
// here.
class FadeOut : public FadeTo {
public:
    static Ptr<FadeOut> create(float duration) { return Ptr<FadeOut>(new FadeOut(duration)); }
    Ptr<Action> clone() const override { return create(duration_); }

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Only lets time pass: the elapsed time kept by IntervalAction decides when it is done. In a
// Sequence it holds back the steps after it.
class DelayTime : public IntervalAction {
public:
    static Ptr<DelayTime> create(float duration) { return Ptr<DelayTime>(new DelayTime(duration)); }
    void update(float t) override {}
    Ptr<Action> clone() const override { return create(duration_); }

private:
    explicit DelayTime(float duration) : IntervalAction(duration) {}
};

}  // namespace engine
