// The icons are made once per state change and removed by tag; the number label is the only child a
// Clock or a Reclaim changes later.
#include "game/ui/farm/LandIcon.h"

namespace {

// Every icon sits on the plot's top face.
constexpr engine::Vec2 kIconPosition{65, 50};
// The number hangs at the icon's lower right.
constexpr engine::Vec2 kNumberPosition{45, -5};
constexpr int kDigitWidth = 14;
constexpr int kDigitHeight = 17;
// The "開墾" tag on the reclaim coin.
constexpr const char* kReclaimTagPicture = "picture/soil/kaiken.png";
constexpr engine::Vec2 kReclaimTagPosition{8, 10};

}  // namespace

LandIcon::LandIcon(const char* className, int tag, const std::string& picture) : className_(className) {
    setTexture(picture);
    setTag(tag);
    setPosition(kIconPosition);
}

std::string LandIcon::getNumberText() const { return number_ ? number_->getString() : std::string(); }

void LandIcon::addNumber(int value) {
    number_ = engine::LabelAtlas::create(std::to_string(value), kDigitAtlas, kDigitWidth, kDigitHeight, U'0');
    number_->setPosition(kNumberPosition);
    addChild(number_);
}

void LandIcon::setNumber(int value) {
    if (number_) number_->setString(std::to_string(value));
}

engine::Ptr<Clock> Clock::create(int secondsLeft) { return engine::Ptr<Clock>(new Clock(secondsLeft)); }

Clock::Clock(int secondsLeft) : LandIcon("Clock", kClockTag, "picture/soil/clock.png") { addNumber(secondsLeft); }

engine::Ptr<Reclaim> Reclaim::create(int price) { return engine::Ptr<Reclaim>(new Reclaim(price)); }

Reclaim::Reclaim(int price) : LandIcon("Reclaim", kReclaimTag, "picture/soil/coin.png") {
    engine::Ptr<engine::Sprite> tag = engine::Sprite::create(kReclaimTagPicture);
    tag->setPosition(kReclaimTagPosition);
    addChild(tag);
    addNumber(price);
}

engine::Ptr<Lock> Lock::create() { return engine::Ptr<Lock>(new Lock()); }

Lock::Lock() : LandIcon("Lock", kLockTag, "picture/soil/lock.png") {}

engine::Ptr<SawAlert> SawAlert::create() { return engine::Ptr<SawAlert>(new SawAlert()); }

SawAlert::SawAlert() : LandIcon("SawAlert", kSawAlertTag, "picture/soil/kezhongzhi.png") {}
