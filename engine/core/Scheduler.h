// Per-frame updates and keyed interval timers of nodes. A node's entries run only while the node is
// on the running scene; nothing runs while the frame loop is stopped (the director stops ticking).
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // `repeatCount` is the number of calls in all, or kRepeatForever.
    void schedule(Node* target, const std::string& key, Callback callback, float interval, int repeatCount,
                  float delay);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(const Node* target);

    // Runs one frame: every update, then every timer that is due (each at most once a frame, so a
    // long gap does not produce a burst of catch-up calls).
    void tick(float dt);
    void clear();

private:
    struct Timer {
        Node* target;
        std::string key;
        std::shared_ptr<Callback> callback;  // shared so a call survives its timer being replaced
        double interval;
        int remaining;  // calls left, or kRepeatForever
        double delay;
        double elapsed = 0;
        bool delayPassed = false;
        bool dead = false;
    };

    Timer* find(const Node* target, const std::string& key);
    void sweep();

    std::list<Timer> timers_;
    std::vector<Node*> updates_;
    bool ticking_ = false;
};

}  // namespace engine
