// A named UI action of a layout ("open", "close"): keyframe timelines for widgets of the layout's
// tree, found by name in whichever live tree it is played on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/KeyframeTrack.h"

namespace engine {
class Node;
}

namespace engine::ui {

struct UITimeline {
    std::string target;  // widget name
    RestPose rest;       // the widget's pose in the layout
    std::shared_ptr<const KeyframeTrack> track;
};

class UIAction {
public:
    explicit UIAction(std::vector<UITimeline> timelines);

    // Seconds until the last timeline ends.
    float duration() const { return duration_; }
    // Puts every target found below `root` in its first pose at once, then animates it from the next
    // frame. `onDone` runs on `root` when the last timeline has ended; a removal with cleanup of the
    // tree drops it together with the animation.
    void play(Node* root, std::function<void()> onDone) const;

private:
    std::vector<UITimeline> timelines_;
    float duration_ = 0;
};

}  // namespace engine::ui
