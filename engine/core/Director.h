// The director: design resolution, the running scene and its replacement, the frame loop
// (stopped and restarted by the host's background and foreground hooks), the scheduler, actions and
// input dispatch. One per process, on the main thread.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ActionManager.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

class Renderer;
class Scene;

enum class ResolutionPolicy { ExactFit };

class Director {
public:
    static Director* getInstance();
    // Null once the process is shutting down (for destructors that run late).
    static Director* getInstanceIfAlive();

    // -- view
    void setDesignResolutionSize(Size size, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    // The window in design units: with exact fit, the design size.
    Size getWinSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // Window pixels, for converting mouse positions (y down) into design units (y up).
    void setFrameSize(int pixelWidth, int pixelHeight);
    Vec2 convertFrameToDesign(float pixelX, float pixelY) const;
    Affine designToFrameTransform() const;
    int getFrameWidth() const { return frameWidth_; }
    int getFrameHeight() const { return frameHeight_; }

    // The rendering view. The host either supplies one before the launch hook runs or lets the
    // game ask for a window through the creator it installs.
    using ViewCreator = std::function<bool(const std::string& title, Rect rect, float zoom)>;
    void setViewCreator(ViewCreator creator) { viewCreator_ = std::move(creator); }
    bool hasView() const { return hasView_; }
    void setHasView(bool has) { hasView_ = has; }
    // Asks the host for a window view; false when there is no creator or it failed.
    bool createView(const std::string& title, Rect rect, float zoom);

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // -- scenes
    void runWithScene(Ptr<Scene> scene);
    // Takes effect as soon as the current callback (touch, timer, action, reply) returns.
    void replaceScene(Ptr<Scene> scene);
    Scene* getRunningScene() const { return running_.get(); }
    // Swaps in a requested scene now: the old one exits and is released, the new one becomes the
    // running scene and then enters.
    void applyPendingScene();
    bool hasPendingScene() const { return static_cast<bool>(pending_); }

    // -- frame loop
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Advances one frame of dt seconds: timers, updates and actions. Does nothing while stopped.
    void tick(float dt);
    void drawScene(Renderer& renderer);
    unsigned long getTotalFrames() const { return frames_; }

    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // -- input (the host calls these; each applies a pending scene change afterwards)
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled(Vec2 location);
    void keyReleased(KeyCode key);

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    TouchDispatcher& getTouchDispatcher() { return touches_; }

    // Drops the scene, timers, actions and pending input: a clean slate for the next test or run.
    void reset();

private:
    Director() = default;
    ~Director();

    ViewCreator viewCreator_;
    bool hasView_ = false;
    Size designSize_{1136, 640};
    int frameWidth_ = 1136;
    int frameHeight_ = 640;
    double animationInterval_ = 1.0 / 60;
    Ptr<Scene> running_;
    Ptr<Scene> pending_;
    bool animating_ = true;
    bool endRequested_ = false;
    unsigned long frames_ = 0;
    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
};

}  // namespace engine
