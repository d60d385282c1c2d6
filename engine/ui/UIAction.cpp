// UI action playback: one timeline action a target, and a delayed call for the end notice.
#include "engine/ui/UIAction.h"

#include <algorithm>

#include "engine/core/CompositeActions.h"
#include "engine/core/IntervalActions.h"
#include "engine/ui/TimelineAction.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// The longest track sets the duration: tracks ending at 0.3 and 0.5 give 0.5, and an empty list
// gives 0. Each timeline must carry a track.
UIAction::UIAction(std::vector<UITimeline> timelines) : timelines_(std::move(timelines)) {
    for (const UITimeline& timeline : timelines_) duration_ = std::max(duration_, timeline.track->endTime());
}

void UIAction::play(Node* root, std::function<void()> onDone) const {
    if (!root) return;
    for (const UITimeline& timeline : timelines_) {
        Node* target = Widget::seekByName(root, timeline.target);
        if (!target) continue;
        // Sets the first pose now, so the target is not drawn in its old pose before the action's
        // first update.
        timeline.track->apply(*target, timeline.rest, 0);
        target->runAction(TimelineAction::create(timeline.track, timeline.rest));
    }
    // The wait is the full duration even when some targets were not found, and the notice is
    // scheduled even if none were.
    if (onDone) root->runAction(Sequence::create({DelayTime::create(duration_), CallFunc::create(std::move(onDone))}));
}

}  // namespace engine::ui
