// Runs the actions of every node once a frame, only while the node is on the running scene.
#pragma once

#include <vector>

#include "engine/core/Action.h"

namespace engine {

class Node;

class ActionManager {
public:
    void addAction(Ptr<Action> action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    int numberOfRunningActions(const Node* target) const;
    void update(float dt);
    void clear();

private:
    struct Entry {
        Ptr<Action> action;
        Node* target;
        bool started = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
