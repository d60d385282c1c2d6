// Scroll view: container sizing, clamped dragging in view space, and the content redirection.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Scrolls by moving one inner node that holds all the content under a fixed, clipped view. Sizing
// keeps that node at least as large as the view, which keeps its lowest position at or below 0 and
// gives every move a valid clamping range. A press records the finger's place, and each drag step
// adds the difference to the node's position along the allowed axes.
bool movesX(ScrollDirection d) { return d != ScrollDirection::Vertical; }
bool movesY(ScrollDirection d) { return d != ScrollDirection::Horizontal; }

float clampPercent(float percent) { return std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f); }
}  // namespace

Ptr<ScrollView> ScrollView::create() { return Ptr<ScrollView>(new ScrollView()); }

ScrollView::ScrollView() : inner_(Node::create()) {
    setTouchEnabled(true);
    setClippingEnabled(true);
    inner_->setCascadeOpacityEnabled(true);
    // The qualified call attaches the container to the view itself; the overridden addChild()
    // would add it to itself.
    Node::addChild(inner_);
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    // The container may now be smaller than the view, so its size is checked again. This also
    // returns the view to the top left.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    Size view = getContentSize();
    inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // Y grows upwards, so the top shows at the lowest y: a view 300 high over a container of 1000
    // gives y = -700.
    inner_->setPosition(0, lowestPosition().y);
}

Vec2 ScrollView::lowestPosition() const {
    Size view = getContentSize();
    Size inner = inner_->getContentSize();
    return {view.width - inner.width, view.height - inner.height};
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    Vec2 lowest = lowestPosition();
    inner_->setPosition(std::clamp(position.x, lowest.x, 0.0f), std::clamp(position.y, lowest.y, 0.0f));
}

void ScrollView::jumpToPercentVertical(float percent) {
    float lowest = lowestPosition().y;
    // With a lowest y of -700, 0 percent gives -700, 50 gives -350 and 100 gives 0. X is kept.
    setInnerContainerPosition({inner_->getPosition().x, lowest - lowest * clampPercent(percent) / 100});
}

bool ScrollView::interceptsDrag(const Touch& touch) const {
    // Measured from where the touch began, not from the last step, so slow drags also reach the
    // threshold.
    Vec2 travel = convertToNodeSpace(touch.location) - convertToNodeSpace(touch.startLocation);
    switch (direction_) {
        case ScrollDirection::Vertical: return std::fabs(travel.y) >= kDragThreshold;
        case ScrollDirection::Horizontal: return std::fabs(travel.x) >= kDragThreshold;
        case ScrollDirection::Both: return travel.length() >= kDragThreshold;
    }
    return false;
}

void ScrollView::onPressed(const Touch& touch) { lastTouch_ = convertToNodeSpace(touch.location); }

void ScrollView::onDragged(const Touch& touch, bool inside) {
    // Uses the view's space because the container moves under the finger during the drag.
    Vec2 now = convertToNodeSpace(touch.location);
    Vec2 delta = now - lastTouch_;
    // Updated even when the move is clamped, so turning back at an end scrolls at once.
    lastTouch_ = now;
    Vec2 position = inner_->getPosition();
    if (movesX(direction_)) position.x += delta.x;
    if (movesY(direction_)) position.y += delta.y;
    setInnerContainerPosition(position);
}

void ScrollView::addChild(Ptr<Node> child) { inner_->addChild(std::move(child)); }

void ScrollView::addChild(Ptr<Node> child, int localZOrder) { inner_->addChild(std::move(child), localZOrder); }

void ScrollView::addChild(Ptr<Node> child, int localZOrder, int tag) {
    inner_->addChild(std::move(child), localZOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }

void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

const std::vector<Ptr<Node>>& ScrollView::getChildren() const { return inner_->getChildren(); }

}  // namespace engine::ui
