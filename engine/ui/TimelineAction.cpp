// Timeline action: progress 0..1 mapped onto the track's seconds.
#include "engine/ui/TimelineAction.h"

namespace engine::ui {

Ptr<TimelineAction> TimelineAction::create(std::shared_ptr<const KeyframeTrack> track, const RestPose& rest) {
    return Ptr<TimelineAction>(new TimelineAction(std::move(track), rest));
}

// The base is initialised before the members, so endTime() is read before the track is moved out
// of the parameter.
TimelineAction::TimelineAction(std::shared_ptr<const KeyframeTrack> track, const RestPose& rest)
    : IntervalAction(track->endTime()), track_(std::move(track)), rest_(rest) {}

void TimelineAction::update(float t) {
    // On a track of 2 seconds, t = 0.5 applies the pose at second 1.
    if (target_) track_->apply(*target_, rest_, t * duration_);
}

}  // namespace engine::ui
