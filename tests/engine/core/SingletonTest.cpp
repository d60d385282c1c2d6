// A holder makes its object on first use and a fresh one after a reset; the one reset puts back every
// object made so far, the newest first, and the objects kept elsewhere through their own resets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Singleton.h"

namespace {

std::vector<std::string> events;

struct Counter {
    Counter() { events.push_back("made counter"); }
    ~Counter() { events.push_back("gone counter"); }
    int value = 0;
};

struct Logbook {
    Logbook() { events.push_back("made logbook"); }
    ~Logbook() { events.push_back("gone logbook"); }
};

int kept = 0;

}  // namespace

TEST(SingletonTest, OneResetPutsBackEveryObjectMadeNewestFirst) {
    engine::Singletons::resetAll();
    events.clear();
    engine::Singletons::onReset([] { kept = 0; });
    kept = 5;
    engine::Singleton<Counter>::instance()->value = 3;
    engine::Singleton<Logbook>::instance();
    EXPECT_EQ(engine::Singleton<Counter>::instance()->value, 3) << "the same object on every use";

    engine::Singletons::resetAll();
    EXPECT_EQ(events, (std::vector<std::string>{"made counter", "made logbook", "gone logbook", "gone counter"}));
    EXPECT_EQ(kept, 0);
    EXPECT_FALSE(engine::Singleton<Counter>::exists());
    EXPECT_EQ(engine::Singleton<Counter>::instance()->value, 0) << "a fresh one after the reset";
    engine::Singletons::resetAll();
}
