// Entries are started on their first frame and stepped from a snapshot; a step may remove the node,
// stop the action, or start new ones.
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Node.h"

namespace engine {

void ActionManager::addAction(Ptr<Action> action, Node* target) {
    if (!action || !target) return;
    entries_.push_back(Entry{std::move(action), target, false});
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : entries_) {
        if (e.action.get() == action && e.target) {
            e.action->stop();
            e.target = nullptr;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (auto& e : entries_) {
        if (e.target == target) {
            e.action->stop();
            e.target = nullptr;
        }
    }
}

int ActionManager::numberOfRunningActions(const Node* target) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == target; }));
}

void ActionManager::update(float dt) {
    std::erase_if(entries_, [](const Entry& e) { return !e.target; });
    size_t count = entries_.size();  // actions added by a step begin next frame
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (!entries_[i].target || !entries_[i].target->isRunning()) continue;
        Ptr<Action> action = entries_[i].action;
        Ptr<Node> target(entries_[i].target);
        if (!entries_[i].started) {
            entries_[i].started = true;
            action->startWithTarget(target.get());
        }
        action->step(dt);
        // The vector may have grown during the step: look the entry up again.
        if (i < entries_.size() && entries_[i].action == action && entries_[i].target && action->isDone()) {
            action->stop();
            entries_[i].target = nullptr;
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.target; });
}

void ActionManager::clear() { entries_.clear(); }

}  // namespace engine
