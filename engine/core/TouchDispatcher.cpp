// Touch dispatch. The listener set is taken when a touch begins, so a listener added during the
// dispatch does not hear that touch; a claimer that left the stage hears nothing more.
#include "engine/core/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

namespace {
void collect(Node* node, bool touch, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    std::vector<Node*> sorted = node->sortedChildren();
    auto it = sorted.begin();
    for (; it != sorted.end() && (*it)->getLocalZOrder() < 0; ++it) collect(*it, touch, out);
    bool listens = touch ? node->getTouchListener() != nullptr : node->getKeyListener() != nullptr;
    if (listens) out.push_back(node);
    for (; it != sorted.end(); ++it) collect(*it, touch, out);
}
}  // namespace

std::vector<Node*> TouchDispatcher::nodesByPriority(Node* scene, bool touch) {
    std::vector<Node*> order;
    if (scene) collect(scene, touch, order);
    std::reverse(order.begin(), order.end());
    return order;
}

void TouchDispatcher::touchBegan(Node* scene, Vec2 location) {
    if (active_) touchCancelled(touch_.location);
    claimers_.clear();
    touch_ = Touch{location, location, location};
    active_ = true;
    std::vector<Ptr<Node>> candidates;
    for (Node* n : nodesByPriority(scene, true)) candidates.emplace_back(n);
    for (auto& node : candidates) {
        std::shared_ptr<TouchListener> l = node->shareTouchListener();
        if (!l || !l->enabled || !node->isRunning() || !node->isVisibleOnStage() || !l->onBegan) continue;
        if (!l->onBegan(touch_)) continue;
        claimers_.push_back(node);
        if (l->swallowTouches) break;
    }
}

void TouchDispatcher::deliver(Phase phase, Vec2 location) {
    if (!active_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    std::vector<Ptr<Node>> claimers = claimers_;
    if (phase != Phase::Moved) {
        active_ = false;
        claimers_.clear();
    }
    for (auto& node : claimers) {
        std::shared_ptr<TouchListener> l = node->shareTouchListener();  // survives a replacement inside the call
        if (!l || !node->isRunning()) continue;
        const auto& handler = phase == Phase::Moved ? l->onMoved : phase == Phase::Ended ? l->onEnded : l->onCancelled;
        if (handler) handler(touch_);
    }
}

void TouchDispatcher::touchMoved(Vec2 location) { deliver(Phase::Moved, location); }
void TouchDispatcher::touchEnded(Vec2 location) { deliver(Phase::Ended, location); }
void TouchDispatcher::touchCancelled(Vec2 location) { deliver(Phase::Cancelled, location); }

void TouchDispatcher::keyReleased(Node* scene, KeyCode key) {
    std::vector<Ptr<Node>> listeners;
    for (Node* n : nodesByPriority(scene, false)) listeners.emplace_back(n);
    for (auto& node : listeners) {
        std::shared_ptr<KeyListener> l = node->shareKeyListener();
        if (l && node->isRunning() && l->onReleased) l->onReleased(key);
    }
}

void TouchDispatcher::clear() {
    claimers_.clear();
    active_ = false;
}

}  // namespace engine
