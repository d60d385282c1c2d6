// The scene-graph node: identity, tree, geometry, opacity, lifecycle, timers, actions and input hooks.
// Knows nothing of the game; drawing goes through the Renderer interface.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Renderer;
struct TouchListener;
struct KeyListener;

// What a node shows beyond its geometry, for the script driver's dump and selectors.
// Each kind fills in the fields it has.
struct NodeProperties {
    std::optional<std::string> text;
    std::optional<std::string> picture;
    std::optional<bool> selected;
    std::optional<bool> bright;
    std::optional<bool> enabled;
    std::optional<float> percent;
};

inline constexpr int kNoTag = -1;
inline constexpr int kRepeatForever = -1;

class Node : public Ref {
public:
    static Ptr<Node> create();

    // The name the script driver's `dump` and `class=` selectors use.
    virtual const char* className() const { return "Node"; }
    virtual void describe(NodeProperties& out) const {}

    // -- identity
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // -- tree; containers whose content lives in an inner node (scroll views) redirect these
    virtual void addChild(Ptr<Node> child);
    virtual void addChild(Ptr<Node> child, int localZOrder);
    virtual void addChild(Ptr<Node> child, int localZOrder, int tag);
    // Cleanup stops the actions and timers of the removed subtree.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Ptr<Node>>& getChildren() const { return children_; }
    // Children in draw order: by local z, insertion order among equals.
    std::vector<Node*> sortedChildren() const;
    Node* getParent() const { return parent_; }
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);

    // -- geometry (in the parent's node space, origin at its lower-left corner)
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // Layers and scenes are placed by their lower-left corner whatever their anchor.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The content rectangle in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    // True when the world point lies on this node's content rectangle.
    bool hitTest(Vec2 world) const;

    // -- appearance
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    // Visible itself and through every ancestor.
    bool isVisibleOnStage() const;
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    // The opacity it is drawn with: its own, times its parent's when the parent cascades.
    uint8_t getDisplayedOpacity() const;
    Color3 getColor() const { return color_; }
    virtual void setColor(Color3 c) { color_ = c; }

    // -- lifecycle
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the actions and timers of this node and its subtree.
    void cleanup();

    // -- timers; a node's timers run only while it is on the running scene
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    using TimerCallback = std::function<void(float)>;
    // Runs `callback` every `interval` seconds, `repeatCount` times in all (kRepeatForever),
    // the first time after `delay` (or after `interval` when delay is 0). Re-scheduling a key replaces it.
    void schedule(TimerCallback callback, float interval, int repeatCount, float delay, const std::string& key);
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // -- actions
    Action* runAction(Ptr<Action> action);
    void stopAction(Action* action);
    void stopAllActions();
    int getNumberOfRunningActions() const;

    // -- input; the listener belongs to the node and is asked only while the node is on stage
    void setTouchListener(std::unique_ptr<TouchListener> listener);
    TouchListener* getTouchListener() const { return touchListener_.get(); }
    // Shared so that a dispatch can keep the listener alive while one of its handlers runs.
    std::shared_ptr<TouchListener> shareTouchListener() const { return touchListener_; }
    void setKeyListener(std::unique_ptr<KeyListener> listener);
    KeyListener* getKeyListener() const { return keyListener_.get(); }
    std::shared_ptr<KeyListener> shareKeyListener() const { return keyListener_; }

    // -- drawing
    // Draws this node's own content; `world` maps its node space to design space.
    virtual void draw(Renderer& renderer, const Affine& world, uint8_t opacity) {}
    void visit(Renderer& renderer, const Affine& parentWorld);
    // A clipping node limits its children (not itself) to its content rectangle.
    bool isClippingEnabled() const { return clipping_; }
    void setClippingEnabled(bool on) { clipping_ = on; }

    // Monotonic stamp of creation order; breaks ties in draw order.
    unsigned long getOrderOfArrival() const { return orderOfArrival_; }

protected:
    Node();
    ~Node() override;

private:
    void attachChild(Ptr<Node> child, int localZOrder);
    void insertChild(Ptr<Node> child, int localZOrder);
    void detachFromParent(bool cleanup);
    void detachChild(size_t index, bool cleanup);

    int tag_ = kNoTag;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    int localZ_ = 0;
    unsigned long orderOfArrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3 color_ = colors::kWhite;
    bool running_ = false;
    bool clipping_ = false;
    std::shared_ptr<TouchListener> touchListener_;
    std::shared_ptr<KeyListener> keyListener_;
};

// Casts a node to one of the game's own classes; nothing when it is another class.
template <class T>
T* nodeCast(Node* node) {
    return dynamic_cast<T*>(node);
}

}  // namespace engine
