// Widget touch rules. Every handler call holds the widget, so a handler may remove the widget or its
// panel; a widget that left the stage hears nothing more of the touch it held.
#include "engine/ui/Widget.h"

#include <memory>

namespace engine::ui {

namespace {

// Whether the world point lies on `area` of the node; a node squashed to nothing covers no point.
bool nodeCovers(const Node& node, const Rect& area, Vec2 world) {
    Affine toWorld = node.nodeToWorldTransform();
    // A zero determinant, as from a scale of 0, means the transform has no inverse, so this must
    // come before inverse().
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    return area.contains(toWorld.inverse().apply(world));
}

// Checks a child, then everything below it, before the next sibling, so a deep match under the
// first child wins over the second child itself.
Node* seekBelow(Node* node, std::string_view name) {
    for (const Ptr<Node>& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (Node* found = seekBelow(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
    // Fading a panel fades what is on it.
    setCascadeOpacityEnabled(true);
    auto listener = std::make_unique<TouchListener>();
    // The callbacks capture a bare `this`, not a Ptr, so the listener does not keep its own widget
    // alive.
    listener->onBegan = [this](const Touch& t) { return touchBegan(t); };
    listener->onMoved = [this](const Touch& t) { touchMoved(t); };
    listener->onEnded = [this](const Touch& t) { touchEnded(t); };
    listener->onCancelled = [this](const Touch& t) { touchCancelled(t); };
    setTouchListener(std::move(listener));
}

void Widget::describe(NodeProperties& out) const {
    out.enabled = touchEnabled_;
}

Color4 Widget::tintFor(uint8_t opacity) const {
    Color3 color = getColor();
    return {color.r, color.g, color.b, opacity};
}

Rect Widget::touchArea() const {
    Size size = getContentSize();
    return Rect(0, 0, size.width, size.height);
}

bool Widget::hitsPoint(Vec2 world) const {
    if (!nodeCovers(*this, touchArea(), world)) return false;
    // Each clipping ancestor is tested in its own node space, so rotated or scaled clips are
    // judged by their real shape. Ancestors that don't clip are passed over, and a child may take
    // touches outside them.
    for (const Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isClippingEnabled()) continue;
        Size size = p->getContentSize();
        if (!nodeCovers(*p, Rect(0, 0, size.width, size.height), world)) return false;
    }
    return true;
}

Node* Widget::seekByName(Node* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    return seekBelow(root, name);
}

// Clearing holdsTouch_ makes later moves and the release return at once, with no Canceled event
// sent. Clearing handedTo_ also tells a touchMoved still running further up the stack that the
// hand-over is off.
void Widget::onExit() {
    highlighted_ = false;
    holdsTouch_ = false;
    handedTo_.reset();
    Node::onExit();
}

void Widget::fireTouchEvent(TouchEventType event) {
    if (!touchListener_) return;
    // Keeps the widget alive until the listener returns, even if the handler drops the last other
    // reference.
    Ptr<Widget> self(this);
    TouchEventListener listener = touchListener_;  // the handler may replace it
    listener(this, event);
}

bool Widget::touchBegan(const Touch& touch) {
    if (!touchEnabled_ || !hitsPoint(touch.location)) return false;
    Ptr<Widget> self(this);
    holdsTouch_ = true;
    handedTo_.reset();
    highlighted_ = true;
    touchBegan_ = touch.location;
    onPressed(touch);
    fireTouchEvent(TouchEventType::Began);
    return true;
}

// Takes over a touch that began on a descendant, without a hit test. The press is replayed at the
// start position, with all three positions equal so that nothing has moved yet, then the current
// position is sent as a move. A finger that went from y 100 to 110 thus gives a press at 100 and a
// move to 110.
void Widget::adoptTouch(const Touch& touch) {
    Ptr<Widget> self(this);
    holdsTouch_ = true;
    handedTo_.reset();
    highlighted_ = true;
    touchBegan_ = touch.startLocation;
    onPressed(Touch{touch.startLocation, touch.startLocation, touch.startLocation});
    fireTouchEvent(TouchEventType::Began);
    touchMoved(touch);
}

// Walks outwards from the parent, so of nested containers the innermost one that wants the drag
// gets it.
Widget* Widget::dragInterceptor(const Touch& touch) const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        auto* widget = dynamic_cast<Widget*>(p);
        if (widget && widget->touchEnabled_ && widget->interceptsDrag(touch)) return widget;
    }
    return nullptr;
}

void Widget::touchMoved(const Touch& touch) {
    if (!holdsTouch_) return;
    Ptr<Widget> self(this);
    if (handedTo_) {
        // The local Ptr holds the taker during the call, because a handler may clear handedTo_ by
        // taking this widget off the stage.
        Ptr<Widget> taker = handedTo_;
        taker->touchMoved(touch);
        return;
    }
    if (Widget* interceptor = dragInterceptor(touch)) {
        Ptr<Widget> taker(interceptor);
        // Set before the Canceled event, so that an onExit caused by the handler clears it and the
        // comparison below notices. holdsTouch_ stays true: this widget still receives the touch
        // and passes the later moves and the end to the taker.
        handedTo_ = taker;
        highlighted_ = false;
        fireTouchEvent(TouchEventType::Canceled);
        // The cancel handler may have taken this widget or the container off the stage.
        if (handedTo_ == taker && taker->isRunning()) taker->adoptTouch(touch);
        return;
    }
    bool inside = hitsPoint(touch.location);
    // Sliding off the widget drops the pressed look and sliding back restores it; the touch stays
    // held throughout.
    highlighted_ = inside;
    onDragged(touch, inside);
    fireTouchEvent(TouchEventType::Moved);
}

void Widget::touchEnded(const Touch& touch) {
    if (!holdsTouch_) return;
    Ptr<Widget> self(this);
    // Cleared before any hook or handler runs, so the touch is already over if one of them leads
    // back here.
    holdsTouch_ = false;
    touchEnded_ = touch.location;
    if (Ptr<Widget> taker = std::move(handedTo_)) {
        taker->touchEnded(touch);
        return;
    }
    // Tested once, before the hook, which may move or remove the widget; the hook and the event
    // then agree on the answer.
    bool inside = hitsPoint(touch.location);
    highlighted_ = false;
    onReleased(touch, inside);
    fireTouchEvent(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::touchCancelled(const Touch& touch) {
    if (!holdsTouch_) return;
    Ptr<Widget> self(this);
    holdsTouch_ = false;
    touchEnded_ = touch.location;
    if (Ptr<Widget> taker = std::move(handedTo_)) {
        taker->touchCancelled(touch);
        return;
    }
    highlighted_ = false;
    // A cancelled touch counts as released outside even with the finger on the widget, so it never
    // becomes a tap.
    onReleased(touch, false);
    fireTouchEvent(TouchEventType::Canceled);
}

}  // namespace engine::ui
