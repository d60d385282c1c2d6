// Actions made of actions: a sequence, finite and endless repeats, and a call of a function.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Action.h"

namespace engine {

// Runs its steps one after another. An instant step that follows a finished one runs in the same frame.
class Sequence : public FiniteTimeAction {
public:
    static Ptr<Sequence> create(std::vector<Ptr<FiniteTimeAction>> steps);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return current_ >= steps_.size(); }
    void stop() override;
    Ptr<Action> clone() const override;

private:
    explicit Sequence(std::vector<Ptr<FiniteTimeAction>> steps, float duration);
    std::vector<Ptr<FiniteTimeAction>> steps_;
    size_t current_ = 0;
};

// Runs the inner action `times` times in all.
class Repeat : public FiniteTimeAction {
public:
    static Ptr<Repeat> create(Ptr<FiniteTimeAction> inner, int times);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_ >= times_; }
    void stop() override;
    Ptr<Action> clone() const override { return create(inner_->cloneFinite(), times_); }

private:
    Repeat(Ptr<FiniteTimeAction> inner, int times);
    Ptr<FiniteTimeAction> inner_;
    int times_;
    int done_ = 0;
};

class RepeatForever : public Action {
public:
    static Ptr<RepeatForever> create(Ptr<FiniteTimeAction> inner);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    Ptr<Action> clone() const override { return create(inner_->cloneFinite()); }

private:
    explicit RepeatForever(Ptr<FiniteTimeAction> inner) : inner_(std::move(inner)) {}
    Ptr<FiniteTimeAction> inner_;
};

class CallFunc : public InstantAction {
public:
    static Ptr<CallFunc> create(std::function<void()> function);
    Ptr<Action> clone() const override { return create(function_); }

private:
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    void execute() override;
    std::function<void()> function_;
};

}  // namespace engine
