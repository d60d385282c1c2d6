// What panels ask of the application when the scene must change: the game scene once the loader (or
// the story) is done, and the way back to a fresh start screen. The application implements it and
// installs it at launch; without it a panel changes no scene.
#pragma once

class SceneFlowPort {
public:
    virtual ~SceneFlowPort() = default;

    // Replaces the running scene with a new game scene.
    virtual void showGameScene() = 0;
    // Discards the data store and the UI registry, then replaces the running scene with a fresh start
    // scene as soon as the current callback returns.
    virtual void returnToStartScreen() = 0;

    // The installed flow, or null.
    static SceneFlowPort* installed() { return installed_; }
    static void install(SceneFlowPort* flow) { installed_ = flow; }

private:
    static inline SceneFlowPort* installed_ = nullptr;
};
