// The action that plays one keyframe track on its node, from the track's first frame to its last.
#pragma once

#include <memory>

#include "engine/core/Action.h"
#include "engine/ui/KeyframeTrack.h"

namespace engine::ui {

class TimelineAction : public IntervalAction {
public:
    static Ptr<TimelineAction> create(std::shared_ptr<const KeyframeTrack> track, const RestPose& rest);

    void update(float t) override;
    Ptr<Action> clone() const override { return create(track_, rest_); }

private:
    TimelineAction(std::shared_ptr<const KeyframeTrack> track, const RestPose& rest);

    std::shared_ptr<const KeyframeTrack> track_;
    RestPose rest_;
};

}  // namespace engine::ui
