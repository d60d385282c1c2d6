// Composite actions step their children; a child that finishes hands the rest of the frame to the next
// only when the next is instant, so calls at the end of a sequence land in the frame the tween ends.
#include "engine/core/CompositeActions.h"

#include "engine/core/Node.h"

namespace engine {

namespace {
// Starts a finished action again and steps it by the time it ran over, so repeats keep their pace.
void restart(FiniteTimeAction* action, Node* target) {
    float excess = action->excessTime();
    action->startWithTarget(target);
    action->step(0);
    if (excess > 0) action->step(excess);
}
}  // namespace

Ptr<Sequence> Sequence::create(std::vector<Ptr<FiniteTimeAction>> steps) {
    float duration = 0;
    std::erase(steps, nullptr);
    for (const auto& s : steps) duration += s->getDuration();
    return Ptr<Sequence>(new Sequence(std::move(steps), duration));
}

Sequence::Sequence(std::vector<Ptr<FiniteTimeAction>> steps, float duration)
    : FiniteTimeAction(duration), steps_(std::move(steps)) {}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    if (!steps_.empty()) steps_[0]->startWithTarget(target);
}

void Sequence::step(float dt) {
    Ptr<Sequence> hold(this);  // a call step may stop this very sequence
    while (current_ < steps_.size() && target_) {
        Ptr<FiniteTimeAction> now = steps_[current_];
        now->step(dt);
        if (!now->isDone() || !target_) return;
        ++current_;
        if (current_ >= steps_.size()) return;
        steps_[current_]->startWithTarget(target_);
        bool nextIsInstant = steps_[current_]->getDuration() <= 0;
        if (!nextIsInstant) return;
        dt = 0;
    }
}

void Sequence::stop() {
    if (current_ < steps_.size()) steps_[current_]->stop();
    FiniteTimeAction::stop();
}

Ptr<Action> Sequence::clone() const {
    std::vector<Ptr<FiniteTimeAction>> copies;
    for (const auto& s : steps_) copies.push_back(s->cloneFinite());
    return create(std::move(copies));
}

Ptr<Repeat> Repeat::create(Ptr<FiniteTimeAction> inner, int times) {
    return Ptr<Repeat>(new Repeat(std::move(inner), times));
}

Repeat::Repeat(Ptr<FiniteTimeAction> inner, int times)
    : FiniteTimeAction(inner->getDuration() * times), inner_(std::move(inner)), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::step(float dt) {
    Ptr<Repeat> hold(this);
    if (done_ >= times_ || !target_) return;
    inner_->step(dt);
    if (!inner_->isDone() || !target_) return;
    if (++done_ < times_) restart(inner_, target_);
}

void Repeat::stop() {
    inner_->stop();
    FiniteTimeAction::stop();
}

Ptr<RepeatForever> RepeatForever::create(Ptr<FiniteTimeAction> inner) {
    return Ptr<RepeatForever>(new RepeatForever(std::move(inner)));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    Ptr<RepeatForever> hold(this);
    if (!target_) return;
    inner_->step(dt);
    if (inner_->isDone() && target_) restart(inner_, target_);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

Ptr<CallFunc> CallFunc::create(std::function<void()> function) {
    return Ptr<CallFunc>(new CallFunc(std::move(function)));
}

void CallFunc::execute() {
    if (!function_) return;
    Ptr<CallFunc> hold(this);  // the call may stop and release this action
    function_();
}

}  // namespace engine
