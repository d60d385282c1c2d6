// Touch and key listeners that a node carries, and the touch record handed to them.
// Locations are in design coordinates (y up).
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    Vec2 location;
    Vec2 startLocation;
    Vec2 previousLocation;
};

// Single-touch listener. The listener whose `onBegan` answers true claims the touch: moved, ended
// and cancelled then go to it alone. A swallowing claimer hides the touch from nodes drawn below.
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallowTouches = true;
    bool enabled = true;
};

enum class KeyCode { Back, Menu, Other };

// Key listeners are not swallowed: every listener on stage hears every key.
struct KeyListener {
    std::function<void(KeyCode)> onReleased;
};

}  // namespace engine
