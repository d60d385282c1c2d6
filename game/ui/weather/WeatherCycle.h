// The farm field's weather: five skeletal animations (light rain, heavy rain, clouds, heat, cold
// wave) brought over the farm one after another, each faded in, later faded out, with a pause of
// clear sky between them. The farm field runs one step every kStepSeconds while it is on screen.
// A weather that has faded out is stopped and hidden, so clear sky costs the frame nothing.
#pragma once

#include <span>

#include "engine/core/Node.h"

class WeatherCycle {
public:
    // How often the farm field runs a step (the cycle's own rules start none by themselves).
    static constexpr float kStepSeconds = 30;
    static constexpr float kFadeSeconds = 5;
    // After each weather the pause swallows kPauseAfterShow / kPauseStep steps.
    static constexpr int kPauseAfterShow = 600;
    static constexpr int kPauseStep = 150;
    static constexpr int kArmatureZOrder = 10;
    static constexpr const char* kArmatureName = "NewAnimation";

    // One weather: the step of the ten that shows it, its animation file and movement, the tag of its
    // armature and whether it lives on the farm map (which drags) or on the farm field layer.
    struct Show {
        int step;
        const char* file;
        const char* movement;
        int tag;
        bool onMap;
    };
    static std::span<const Show> shows();

    // The farm field layer and its farm map. The map is kept between game scenes, so a weather left
    // on it by an earlier farm field is put away.
    void attach(engine::Node* fieldLayer, engine::Node* farmMap);
    void detach();

    // One step of the cycle.
    void weatherChange();

    int weatherStep = 0;
    int weatherPause = 0;

private:
    engine::Node* parentOf(const Show& show) const;
    void bringIn(const Show& show);
    void fadeOut(const Show& show);

    engine::Node* fieldLayer_ = nullptr;
    engine::Node* farmMap_ = nullptr;
};
