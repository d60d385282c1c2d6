// The base of every widget: the touch rules (a hit inside every clipping ancestor, release outside =
// canceled, drags handed to an enclosing scroll view), bright and pressed states, and lookup by name.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Node.h"

namespace engine::ui {

// The numbers are part of the API: handlers compare the event with them.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

class Widget : public Node {
public:
    using TouchEventListener = std::function<void(Widget* sender, TouchEventType event)>;

    // How far (design units) a finger travels along a scroll view's axis before the scroll view takes
    // the touch from the widget under it.
    static constexpr float kDragThreshold = 8;

    const char* className() const override { return "Widget"; }
    void describe(NodeProperties& out) const override;

    // A widget that is not touch enabled takes no touch: it falls to what lies below.
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Dimmed widgets show their disabled look but still take touches while touch enabled.
    void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    // Pressed: a touch that began on the widget is held on it.
    bool isHighlighted() const { return highlighted_; }

    void addTouchEventListener(TouchEventListener listener) { touchListener_ = std::move(listener); }

    // World positions where the current or last touch began and ended.
    Vec2 getTouchBeganPosition() const { return touchBegan_; }
    Vec2 getTouchEndPosition() const { return touchEnded_; }

    // True when the world point lies on the widget and inside every clipping ancestor.
    bool hitsPoint(Vec2 world) const;

    // The first node named `name` at or below `root`, depth first in child order; null when none.
    static Node* seekByName(Node* root, std::string_view name);
    // The same, as a widget kind: null when the first node of that name is of another kind.
    template <class T = Widget>
    static T* seek(Node* root, std::string_view name) {
        return dynamic_cast<T*>(seekByName(root, name));
    }

    void onExit() override;

protected:
    Widget();

    // The part of node space that takes touches; the content rectangle unless a kind grows it.
    virtual Rect touchArea() const;

    // Hooks of the kinds, run before the matching touch event reaches the listener.
    virtual void onPressed(const Touch& touch) {}
    virtual void onDragged(const Touch& touch, bool inside) {}
    // `inside`: released on the widget, which makes the touch a tap.
    virtual void onReleased(const Touch& touch, bool inside) {}

    // Scroll containers answer true when a drag of a pressed descendant should move them instead.
    virtual bool interceptsDrag(const Touch& touch) const { return false; }

    void fireTouchEvent(TouchEventType event);
    // The node colour with a displayed opacity: what pictures are drawn with.
    Color4 tintFor(uint8_t opacity) const;

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);
    // A descendant gives this widget the touch it holds, as if it had begun here.
    void adoptTouch(const Touch& touch);
    Widget* dragInterceptor(const Touch& touch) const;

    bool touchEnabled_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
    bool holdsTouch_ = false;
    Ptr<Widget> handedTo_;  // the scroll container that took this widget's touch
    Vec2 touchBegan_;
    Vec2 touchEnded_;
    TouchEventListener touchListener_;
};

}  // namespace engine::ui
