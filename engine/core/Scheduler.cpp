// Scheduler: entries are marked dead rather than erased while a tick walks them, so callbacks may
// schedule, unschedule or destroy nodes freely.
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
}

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) {
    for (Timer& t : timers_)
        if (!t.dead && t.target == target && t.key == key) return &t;
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, Callback callback, float interval, int repeatCount,
                         float delay) {
    if (!target || repeatCount == 0) return;
    if (Timer* existing = find(target, key)) {
        // Re-scheduling replaces the interval and the callback; it never doubles the timer.
        existing->callback = std::make_shared<Callback>(std::move(callback));
        existing->interval = interval;
        existing->remaining = repeatCount;
        existing->delay = delay;
        existing->elapsed = 0;
        existing->delayPassed = delay <= 0;
        return;
    }
    timers_.push_back(Timer{target, key, std::make_shared<Callback>(std::move(callback)), interval, repeatCount, delay, 0, delay <= 0, false});
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    if (Timer* t = find(target, key)) t->dead = true;
    if (!ticking_) sweep();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) t.dead = true;
    unscheduleUpdate(target);
    if (!ticking_) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.target == target && t.key == key; });
}

void Scheduler::scheduleUpdate(Node* target) {
    if (std::find(updates_.begin(), updates_.end(), target) == updates_.end()) updates_.push_back(target);
}

void Scheduler::unscheduleUpdate(const Node* target) {
    auto it = std::find(updates_.begin(), updates_.end(), target);
    if (it != updates_.end()) *it = nullptr;
    if (!ticking_) std::erase(updates_, nullptr);
}

void Scheduler::sweep() {
    timers_.remove_if([](const Timer& t) { return t.dead; });
}

void Scheduler::tick(float dt) {
    ticking_ = true;
    // Updates: a snapshot of the list, each target held alive through its own call.
    std::vector<Node*> updates = updates_;
    for (Node* node : updates) {
        if (std::find(updates_.begin(), updates_.end(), node) == updates_.end() || !node) continue;
        if (!node->isRunning()) continue;
        Ptr<Node> hold(node);
        node->update(dt);
    }

    // Timers added during this tick start with the next one.
    auto end = timers_.end();
    size_t count = timers_.size();
    auto it = timers_.begin();
    for (size_t i = 0; i < count && it != end; ++i, ++it) {
        Timer& t = *it;
        if (t.dead || !t.target->isRunning()) continue;
        t.elapsed += dt;
        double due = t.delayPassed ? t.interval : t.delay;
        if (t.elapsed + kEpsilon < due) continue;
        t.elapsed -= due;
        if (t.elapsed + kEpsilon >= t.interval) t.elapsed = 0;  // no catch-up burst after a long gap
        t.delayPassed = true;
        bool last = t.remaining != kRepeatForever && --t.remaining == 0;
        if (last) t.dead = true;
        Ptr<Node> hold(t.target);
        std::shared_ptr<Callback> callback = t.callback;
        if (*callback) (*callback)(dt);
    }
    ticking_ = false;
    std::erase(updates_, nullptr);
    sweep();
}

void Scheduler::clear() {
    timers_.clear();
    updates_.clear();
}

}  // namespace engine
