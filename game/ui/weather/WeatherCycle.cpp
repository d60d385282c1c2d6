// Odd steps (1, 3, 5, 7, 9 of every ten) bring a weather in, the even step after it fades that weather
// out and starts the pause. Armatures are made once and faded in again from nothing in later cycles.
#include "game/ui/weather/WeatherCycle.h"

#include "engine/core/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/IntervalActions.h"
#include "engine/studio/Armature.h"

namespace {

// Two steps for each of the five weathers: one brings it in, one fades it out.
constexpr int kStepsPerCycle = 10;

// The step values must be odd and below kStepsPerCycle, because weatherChange looks a weather up
// on odd steps only. The tags must be unique within a parent, as they are how a finished armature
// is found again.
constexpr WeatherCycle::Show kShows[] = {
    {1, "studio/Animation/xiaoyu/NewAnimation.ExportJson", "xiaoyu", 102, false},
    {3, "studio/Animation/baoyu/NewAnimation.ExportJson", "baoyu", 103, false},
    {5, "studio/Animation/duoyun/NewAnimation.ExportJson", "duoyun", 104, true},
    {7, "studio/Animation/gaowen/NewAnimation.ExportJson", "gaowen", 105, false},
    {9, "studio/Animation/hanliu/NewAnimation.ExportJson", "hanliu", 107, false},
};

const WeatherCycle::Show* showOfStep(int step) {
    for (const WeatherCycle::Show& show : kShows)
        if (show.step == step) return &show;
    return nullptr;
}

// Stopped and hidden: neither posed nor drawn until the next time it comes.
void putAway(engine::studio::Armature& armature) {
    armature.stop();
    armature.setVisible(false);
}

}  // namespace

std::span<const WeatherCycle::Show> WeatherCycle::shows() { return kShows; }

// Restarts the cycle at its first weather and puts away armatures still hanging on either parent.
// Actions are stopped first, since a fade left running would go on changing an armature that is
// meant to be at rest.
void WeatherCycle::attach(engine::Node* fieldLayer, engine::Node* farmMap) {
    fieldLayer_ = fieldLayer;
    farmMap_ = farmMap;
    weatherStep = 0;
    weatherPause = 0;
    for (const Show& show : kShows) {
        engine::Node* parent = parentOf(show);
        if (auto* armature = parent ? dynamic_cast<engine::studio::Armature*>(parent->getChildByTag(show.tag)) : nullptr) {
            armature->stopAllActions();
            putAway(*armature);
        }
    }
}

// Armatures and counters stay as they are. A step run after this still counts, but finds no parent
// and shows nothing.
void WeatherCycle::detach() {
    fieldLayer_ = nullptr;
    farmMap_ = nullptr;
}

engine::Node* WeatherCycle::parentOf(const Show& show) const { return show.onMap ? farmMap_ : fieldLayer_; }

// With a pause of 600 and 150 taken off per call, four calls pass without effect after each
// fade-out. Call 1 brings in light rain, call 2 fades it out, calls 3 to 6 only wait and call 7 is
// step 3, heavy rain. A weather thus takes six calls, and all five take 30, or 15 minutes at 30
// seconds a step.
void WeatherCycle::weatherChange() {
    if (weatherPause >= 1) {
        weatherPause -= kPauseStep;
        return;
    }
    ++weatherStep;
    int step = weatherStep % kStepsPerCycle;
    if (step % 2 == 1) {
        if (const Show* show = showOfStep(step)) bringIn(*show);
        return;
    }
    // An even step fades out the weather of the step before it: step 2 looks up 1. The tenth step
    // gives 10 % 10 = 0, which has no predecessor in the range, so it is mapped to 9 by hand.
    if (const Show* show = showOfStep(step == 0 ? kStepsPerCycle - 1 : step - 1)) fadeOut(*show);
    weatherPause = kPauseAfterShow;
}

void WeatherCycle::bringIn(const Show& show) {
    engine::Node* parent = parentOf(show);
    if (!parent) return;
    auto* armature = dynamic_cast<engine::studio::Armature*>(parent->getChildByTag(show.tag));
    if (!armature) {
        engine::Ptr<engine::studio::Armature> made = engine::studio::Armature::create(show.file, kArmatureName);
        // The step has been counted already, so a weather whose animation cannot be made is
        // skipped until its turn in the next cycle.
        if (!made) return;
        engine::Size window = engine::Director::getInstance()->getWinSize();
        made->setPosition({window.width / 2, window.height / 2});
        made->setTag(show.tag);
        // Lets the fade on the armature reach its children, which would otherwise stay opaque.
        made->setCascadeOpacityEnabled(true);
        parent->addChild(made, kArmatureZOrder);
        armature = made.get();
    }
    // An earlier fade-out still running would end by hiding the armature just brought in.
    armature->stopAllActions();
    armature->setVisible(true);
    // The armature may have been put away in the middle of a fade with some opacity left, so the
    // fade-in is made to start from zero.
    armature->setOpacity(0);
    armature->runAction(engine::FadeIn::create(kFadeSeconds));
    armature->play(show.movement);
}

void WeatherCycle::fadeOut(const Show& show) {
    engine::Node* parent = parentOf(show);
    auto* armature = parent ? dynamic_cast<engine::studio::Armature*>(parent->getChildByTag(show.tag)) : nullptr;
    if (!armature) return;
    armature->stopAllActions();
    // Putting away has to wait for the end of the sequence; done at once, it would hide the
    // weather before the fade could be seen.
    armature->runAction(engine::Sequence::create(
        {engine::FadeOut::create(kFadeSeconds), engine::CallFunc::create([armature] { putAway(*armature); })}));
}
