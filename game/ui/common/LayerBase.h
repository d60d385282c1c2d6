// The base of every panel: a full-window layer that swallows every touch (so nothing below it is
// touched while it is up), hears the keys, and gets a per-frame update while on stage.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"

class LayerBase : public engine::Layer {
public:
    const char* className() const override { return "LayerBase"; }

    void onEnter() override;
    void onExit() override;
    virtual bool init() { return true; }

    // Touch began claims every touch anywhere on the window; the panel's own widgets, drawn above
    // the layer, are asked before it and still get theirs.
    virtual bool onTouchBegan(const engine::Touch& touch) { return true; }
    virtual void onTouchMoved(const engine::Touch& touch) {}
    virtual void onTouchEnded(const engine::Touch& touch) {}
    virtual void onTouchCancelled(const engine::Touch& touch) {}
    virtual void onKeyReleased(engine::KeyCode key) {}

    // Registers a handler for a change notification; every registration made this way is dropped
    // when the panel leaves the stage (and, at the latest, when it is destroyed).
    void observeNotification(const std::string& name, std::function<void()> handler);

protected:
    // True while no other panel is drawn above this one and no blocking request is out: the key
    // reaches every listener, and only the frontmost layer acts on it.
    bool isFrontmost() const;

    LayerBase() = default;
    ~LayerBase() override;

    // The end of every panel's create(): runs init() and hands the panel back, or nothing when
    // init() failed (the panel is then discarded).
    template <class T>
    static engine::Ptr<T> initialised(engine::Ptr<T> panel) {
        if (!panel || !panel->init()) return nullptr;
        return panel;
    }

private:
    void stopObservingNotifications();

    bool observing_ = false;
};
