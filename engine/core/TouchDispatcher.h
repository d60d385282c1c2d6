// Delivers touches and keys to the listeners of the running scene at scene-graph priority:
// the node drawn on top is asked first. Nodes hidden (themselves or by an ancestor) are not asked.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class TouchDispatcher {
public:
    void touchBegan(Node* scene, Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled(Vec2 location);
    void keyReleased(Node* scene, KeyCode key);
    void clear();

    // Listening nodes of a scene, topmost first.
    static std::vector<Node*> nodesByPriority(Node* scene, bool touch);

private:
    enum class Phase { Moved, Ended, Cancelled };
    void deliver(Phase phase, Vec2 location);

    std::vector<Ptr<Node>> claimers_;
    Touch touch_;
    bool active_ = false;
};

}  // namespace engine
