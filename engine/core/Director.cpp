// Director: scene replacement, the frame tick and input entry points.
#include "engine/core/Director.h"

#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Cleared by the destructor and a plain bool, so getInstanceIfAlive can still read it during
// static destruction without touching the destroyed director.
bool alive = true;
}

Director* Director::getInstance() {
    static Director instance;
    // A static initializer runs once, so the reset hook is registered on the first call only,
    // however often getInstance is called.
    [[maybe_unused]] static const bool resettable = Singletons::onReset([] { instance.reset(); });
    return &instance;
}

Director* Director::getInstanceIfAlive() { return alive ? getInstance() : nullptr; }

Director::~Director() {
    alive = false;
}

bool Director::createView(const std::string& title, Rect rect, float zoom) {
    // A missing creator and a failed one both end here, leaving hasView_ as it was.
    if (!viewCreator_ || !viewCreator_(title, rect, zoom)) return false;
    hasView_ = true;
    return true;
}

void Director::setDesignResolutionSize(Size size, ResolutionPolicy) { designSize_ = size; }

void Director::setFrameSize(int pixelWidth, int pixelHeight) {
    // At least one pixel, because convertFrameToDesign divides by both frame sizes.
    frameWidth_ = pixelWidth > 0 ? pixelWidth : 1;
    frameHeight_ = pixelHeight > 0 ? pixelHeight : 1;
}

// With a 1136x640 design and a 2272x1280 frame, pixel (1136, 320) becomes (568, 480).
Vec2 Director::convertFrameToDesign(float pixelX, float pixelY) const {
    // Exact fit: each axis stretched on its own.
    return {pixelX * designSize_.width / frameWidth_, (frameHeight_ - pixelY) * designSize_.height / frameHeight_};
}

Affine Director::designToFrameTransform() const {
    float sx = frameWidth_ / designSize_.width;
    float sy = frameHeight_ / designSize_.height;
    // y flips: design y up, pixels y down.
    return Affine{sx, 0, 0, -sy, 0, static_cast<float>(frameHeight_)};
}

// The first scene enters at once. Later calls go through the replacement path, where a null scene
// leaves the running one in place.
void Director::runWithScene(Ptr<Scene> scene) {
    if (running_) {
        replaceScene(std::move(scene));
        applyPendingScene();
        return;
    }
    running_ = std::move(scene);
    if (running_) running_->onEnter();
}

// The last request wins: a second call before the swap drops the scene asked for first.
void Director::replaceScene(Ptr<Scene> scene) { pending_ = std::move(scene); }

void Director::applyPendingScene() {
    // A loop, since onExit, cleanup or onEnter may itself request another scene.
    while (pending_) {
        Ptr<Scene> old = std::move(running_);
        // Set before the old scene exits, so getRunningScene already answers the new scene during
        // the old one's onExit and cleanup.
        running_ = std::move(pending_);
        touches_.clear();
        if (old) {
            old->onExit();
            old->cleanup();
        }
        // Gives up this reference before the new scene enters.
        old.reset();
        if (running_) running_->onEnter();
    }
}

void Director::tick(float dt) {
    if (!animating_) return;
    ++frames_;
    scheduler_.tick(dt);
    // Swaps between timers and actions, so a scene requested by a timer has entered before actions
    // step in the same frame.
    applyPendingScene();
    actions_.update(dt);
    applyPendingScene();
}

void Director::drawScene(Renderer& renderer) {
    renderer.beginFrame();
    if (running_) running_->visit(renderer, Affine{});
    renderer.endFrame();
}

void Director::touchBegan(Vec2 location) {
    touches_.touchBegan(running_.get(), location);
    applyPendingScene();
}

void Director::touchMoved(Vec2 location) {
    touches_.touchMoved(location);
    applyPendingScene();
}

void Director::touchEnded(Vec2 location) {
    touches_.touchEnded(location);
    applyPendingScene();
}

void Director::touchCancelled(Vec2 location) {
    touches_.touchCancelled(location);
    applyPendingScene();
}

void Director::keyReleased(KeyCode key) {
    touches_.keyReleased(running_.get(), key);
    applyPendingScene();
}

void Director::reset() {
    pending_.reset();
    touches_.clear();
    if (running_) {
        // Moved out first, so no scene is running while the old one exits.
        Ptr<Scene> old = std::move(running_);
        old->onExit();
        old->cleanup();
    }
    // Cleared after the exit callbacks, so timers and actions they add are dropped too. View,
    // sizes and frame count are kept.
    scheduler_.clear();
    actions_.clear();
    animating_ = true;
    endRequested_ = false;
}

}  // namespace engine
