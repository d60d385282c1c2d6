// A clipped panel showing part of a larger inner container that the finger drags (vertically,
// horizontally or both) never past the container's ends. Children added to the view go on the
// container; a child the finger presses still gets a tap, but a drag is taken from it (canceled) and
// scrolls the view.
#pragma once

#include <vector>

#include "engine/ui/Panel.h"

namespace engine::ui {

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollView : public Panel {
public:
    static Ptr<ScrollView> create();

    const char* className() const override { return "ScrollView"; }

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }

    // The view's own size. The inner container is raised to at least this size.
    void setContentSize(Size size) override;
    // Raised to at least the view's size on each axis; the view then shows the container's top-left.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    // For converting points into content coordinates.
    Node* getInnerContainer() const { return inner_.get(); }
    // Clamped so that the container always covers the view.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    // 0 shows the top, 100 the bottom.
    void jumpToPercentVertical(float percent);

    // The content: these act on the inner container, not on the view's own children.
    void addChild(Ptr<Node> child) override;
    void addChild(Ptr<Node> child, int localZOrder) override;
    void addChild(Ptr<Node> child, int localZOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    Node* getChildByTag(int tag) const override;
    const std::vector<Ptr<Node>>& getChildren() const;

protected:
    ScrollView();
    bool interceptsDrag(const Touch& touch) const override;
    void onPressed(const Touch& touch) override;
    void onDragged(const Touch& touch, bool inside) override;
    // The lowest container position on each axis (the highest is 0).
    Vec2 lowestPosition() const;

private:
    Ptr<Node> inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    Vec2 lastTouch_;
};

}  // namespace engine::ui
