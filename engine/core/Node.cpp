// Scene-graph node: tree maintenance, transforms, enter/exit propagation and drawing traversal.
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Implements the scene graph's node: a parent owns its children through Ptr while each child keeps
// a plain back pointer, so the two sides are always changed together. Attaching and detaching also
// drive onEnter and onExit, and running_ decides whether a newly added child enters at once.
// Timers and actions live in the director's scheduler and action manager, keyed by the node's
// address. Drawing starts at visit, which combines transforms down the tree and orders children by
// local z, then by the stamps this counter hands out.
unsigned long nextOrderOfArrival = 1;
}

Ptr<Node> Node::create() { return Ptr<Node>(new Node()); }

Node::Node() : orderOfArrival_(nextOrderOfArrival++) {}

Node::~Node() {
    // A child may outlive its parent when another Ptr holds it, so its back pointer must not
    // dangle.
    for (auto& child : children_) child->parent_ = nullptr;
    Director* director = Director::getInstanceIfAlive();
    if (director) {
        // The scheduler stores plain node pointers, so the entries have to go before this memory
        // is freed.
        director->getScheduler().unscheduleAll(this);
        director->getActionManager().removeAllActionsFromTarget(this);
    }
}

// -- tree

void Node::addChild(Ptr<Node> child) {
    // Read z before the move below, which leaves child null.
    int z = child ? child->localZ_ : 0;
    attachChild(std::move(child), z);
}

void Node::addChild(Ptr<Node> child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    attachChild(std::move(child), localZOrder);
}

void Node::addChild(Ptr<Node> child, int localZOrder) { attachChild(std::move(child), localZOrder); }

void Node::attachChild(Ptr<Node> child, int localZOrder) {
    // After this check a node already under this parent is still detached and re-added, which
    // gives it a new stamp and puts it last among equal z.
    if (!child || child.get() == this) return;
    // A node has one parent: moving it detaches it from the old one first.
    if (child->parent_) child->detachFromParent(false);
    insertChild(std::move(child), localZOrder);
}

void Node::insertChild(Ptr<Node> child, int localZOrder) {
    Node* raw = child.get();
    raw->localZ_ = localZOrder;
    // Stamped again on every insertion, so ties in z follow the order of adding rather than of
    // construction.
    raw->orderOfArrival_ = nextOrderOfArrival++;
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // Entering comes last, so the hook already sees its parent and its place among the siblings.
    if (running_) raw->onEnter();
}

void Node::detachChild(size_t index, bool cleanupChild) {
    Ptr<Node> child = children_[index];  // keeps it alive through its exit
    if (running_) child->onExit();
    if (cleanupChild) child->cleanup();
    // The exit hook may have added or removed siblings, so index can be stale and the child is
    // looked up again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanupChild) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i, cleanupChild);
            return;
        }
    }
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    // Removal goes through the child's own parent_, so it also works when an override of
    // getChildByTag finds the node inside an inner container.
    if (Node* child = getChildByTag(tag)) child->removeFromParent(cleanupChild);
}

void Node::removeAllChildren(bool cleanupChildren) {
    std::vector<Ptr<Node>> old;
    // Emptying children_ first means hooks that add or remove children cannot disturb this loop; a
    // child added by a hook stays attached.
    old.swap(children_);
    for (auto& child : old) {
        if (running_) child->onExit();
        if (cleanupChildren) child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::removeFromParent(bool cleanupSelf) { detachFromParent(cleanupSelf); }

// Works on the real parent, past any redirection of the parent's child calls.
void Node::detachFromParent(bool cleanupSelf) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            // This call may drop the last reference and destroy this node, so no member is touched
            // afterwards.
            parent_->detachChild(i, cleanupSelf);
            return;
        }
    }
}

// Looks at direct children only and returns the first match in insertion order, not draw order.
Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

// Sorts a copy and leaves children_ in insertion order. Children with (z, stamp) of (1, 5), (0, 7)
// and (0, 6) come out as (0, 6), (0, 7), (1, 5). The pointers do not own the nodes.
std::vector<Node*> Node::sortedChildren() const {
    std::vector<Node*> sorted;
    sorted.reserve(children_.size());
    for (const auto& child : children_) sorted.push_back(child.get());
    std::stable_sort(sorted.begin(), sorted.end(), [](Node* l, Node* r) {
        if (l->localZ_ != r->localZ_) return l->localZ_ < r->localZ_;
        return l->orderOfArrival_ < r->orderOfArrival_;
    });
    return sorted;
}

// Nothing needs re-sorting here because visit sorts each time; the stamp is kept, so ties still
// follow insertion.
void Node::setLocalZOrder(int z) { localZ_ = z; }

// -- geometry

Affine Node::nodeToParentTransform() const {
    Vec2 anchorPx(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    Vec2 origin = ignoreAnchor_ ? position_ + anchorPx : position_;
    // The rightmost factor applies first: shift the anchor to the origin, scale, rotate, then
    // place. With size 100x50, anchor (0.5, 0.5), position (200, 100) and scale 2, the lower-left
    // corner lands at (100, 50). With ignoreAnchor_ and scale 1 it lands exactly at (200, 100).
    return Affine::translation(origin.x, origin.y) * Affine::rotation(rotation_) *
           Affine::scaling(scaleX_, scaleY_) * Affine::translation(-anchorPx.x, -anchorPx.y);
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies on the left, so its transform applies after those of the nodes
    // below it.
    for (Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorldTransform().inverse().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Testing in node space respects rotation, unlike getBoundingBox, whose axis-aligned bounds grow
// when the node turns. Visibility is not considered.
bool Node::hitTest(Vec2 world) const {
    Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).contains(local);
}

// -- appearance

bool Node::isVisibleOnStage() const {
    // Checks visibility flags only: a detached node with visible_ set also returns true.
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    int opacity = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if one above it does.
    // Division truncates at each step: 200 under a cascading parent of 128 gives 25600 / 255 =
    // 100.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) opacity = opacity * p->opacity_ / 255;
    return static_cast<uint8_t>(opacity);
}

// -- lifecycle

void Node::onEnter() {
    // Set before the children enter, so a child added by a hook is entered by insertChild; the
    // running_ check below then keeps it from entering twice.
    running_ = true;
    // Children may add or remove siblings from their enter hooks: walk a snapshot.
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

// Children exit before their parent. Timers stay registered, but the scheduler skips nodes that
// are not running, so they continue if the node enters again.
void Node::onExit() {
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    std::vector<Ptr<Node>> snapshot = children_;
    for (auto& child : snapshot) child->cleanup();
}

// -- timers

void Node::scheduleUpdate() { Director::getInstance()->getScheduler().scheduleUpdate(this); }

void Node::unscheduleUpdate() {
    if (Director* d = Director::getInstanceIfAlive()) d->getScheduler().unscheduleUpdate(this);
}

void Node::schedule(TimerCallback callback, float interval, int repeatCount, float delay, const std::string& key) {
    Director::getInstance()->getScheduler().schedule(this, key, std::move(callback), interval, repeatCount, delay);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

// A repeat count of 1 retires the timer after its single call. With delay 0 it fires on the next
// tick that reaches it while the node is running, since the interval is 0 too.
void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 1, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Director* d = Director::getInstanceIfAlive()) d->getScheduler().unschedule(this, key);
}

// Drops the per-frame update as well, because Scheduler::unscheduleAll also calls
// unscheduleUpdate.
void Node::unscheduleAllCallbacks() {
    if (Director* d = Director::getInstanceIfAlive()) d->getScheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler().isScheduled(this, key);
}

// -- actions

Action* Node::runAction(Ptr<Action> action) {
    // Taken before the move empties action; a null action is not added and null is returned. The
    // result does not own the action.
    Action* raw = action.get();
    if (raw) Director::getInstance()->getActionManager().addAction(std::move(action), this);
    return raw;
}

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager().removeAction(action); }

void Node::stopAllActions() {
    if (Director* d = Director::getInstanceIfAlive()) d->getActionManager().removeAllActionsFromTarget(this);
}

int Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager().numberOfRunningActions(this);
}

// -- input

void Node::setTouchListener(std::unique_ptr<TouchListener> listener) { touchListener_ = std::move(listener); }

// Replaces the previous listener, or clears it when given null; a holder of shareKeyListener's
// result keeps the old one alive.
void Node::setKeyListener(std::unique_ptr<KeyListener> listener) { keyListener_ = std::move(listener); }

// -- drawing

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    // Skips the whole subtree, not just this node's own content.
    if (!visible_) return;
    Affine world = parentWorld * nodeToParentTransform();
    uint8_t opacity = getDisplayedOpacity();
    std::vector<Node*> sorted = sortedChildren();
    auto it = sorted.begin();
    // Children with negative z go below the node's own content.
    for (; it != sorted.end() && (*it)->localZ_ < 0; ++it) (*it)->visit(renderer, world);
    draw(renderer, world, opacity);
    // Pushed after draw, so the node's own content and its negative-z children are not clipped.
    // For a rotated node the clip is the axis-aligned bounds of its content rectangle.
    if (clipping_) renderer.pushClip(world.applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height)));
    for (; it != sorted.end(); ++it) (*it)->visit(renderer, world);
    if (clipping_) renderer.popClip();
}

}  // namespace engine
