// The small sprites on a plot that say what it needs: a lock, the resting clock with its seconds, the
// reclaim price on a coin, the can-plant sign. Each is found on its plot by its tag.
#pragma once

#include <string>

#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"

inline constexpr int kClockTag = 100001;
inline constexpr int kReclaimTag = 100002;
inline constexpr int kLockTag = 100003;
inline constexpr int kSawAlertTag = 100004;

// An icon at the plot's centre, with a number in the plot digits at its lower right when it has one.
class LandIcon : public engine::Sprite {
public:
    static constexpr const char* kDigitAtlas = "picture/num/priceAndnum/priceAndNum.png";

    const char* className() const override { return className_; }

    // The number shown; empty for an icon without one.
    std::string getNumberText() const;

protected:
    LandIcon(const char* className, int tag, const std::string& picture);
    void addNumber(int value);
    void setNumber(int value);

private:
    const char* className_;
    engine::Ptr<engine::LabelAtlas> number_;
};

// The resting clock: the seconds of rest left.
class Clock final : public LandIcon {
public:
    static engine::Ptr<Clock> create(int secondsLeft);
    void setCutDown(int secondsLeft) { setNumber(secondsLeft); }

private:
    explicit Clock(int secondsLeft);
};

// The reclaim price, on a coin tagged "開墾".
class Reclaim final : public LandIcon {
public:
    static engine::Ptr<Reclaim> create(int price);
    void setCoinNum(int price) { setNumber(price); }

private:
    explicit Reclaim(int price);
};

class Lock final : public LandIcon {
public:
    static engine::Ptr<Lock> create();

private:
    Lock();
};

// "可種植": the plot is empty and ready for a seed.
class SawAlert final : public LandIcon {
public:
    static engine::Ptr<SawAlert> create();

private:
    SawAlert();
};
