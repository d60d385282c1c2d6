// Notification centre: synchronous delivery and changes of registration during a post.
#include <gtest/gtest.h>

#include "engine/core/NotificationCenter.h"

using engine::NotificationCenter;

// Registers counting callbacks with a centre, posts names and reads the counters as soon as the
// post returns. The address of a counter serves as the observer's identity, which replacement and
// removal go by. Each test has a centre of its own, so no registration carries over.
TEST(NotificationCenterTest, DeliversSynchronouslyToEveryObserverOfTheName) {
    NotificationCenter nc;
    int a = 0, b = 0, other = 0;
    nc.addObserver(&a, "CoinChangeNotify", [&] { ++a; });
    nc.addObserver(&b, "CoinChangeNotify", [&] { ++b; });
    nc.addObserver(&other, "LevelChangeNotify", [&] { ++other; });
    nc.postNotification("CoinChangeNotify");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(other, 0);
    nc.postNotification("NobodyListens");
}

TEST(NotificationCenterTest, ObserversMayChangeRegistrationsDuringAPost) {
    NotificationCenter nc;
    int first = 0, second = 0, late = 0;
    nc.addObserver(&first, "X", [&] {
        ++first;
        // Removed before its turn, the second observer is skipped in this same post, while one
        // added during the post waits for the next.
        nc.removeObserver(&second, "X");
        nc.addObserver(&late, "X", [&] { ++late; });
    });
    nc.addObserver(&second, "X", [&] { ++second; });
    nc.postNotification("X");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    nc.postNotification("X");
    // The second post registers this observer again under the same target and name, yet it is
    // called only once.
    EXPECT_EQ(late, 1);
}

TEST(NotificationCenterTest, AddingTwiceReplacesAndRemoveAllForgetsTheTarget) {
    NotificationCenter nc;
    int calls = 0;
    nc.addObserver(&calls, "X", [&] { calls += 1; });
    nc.addObserver(&calls, "X", [&] { calls += 10; });
    nc.postNotification("X");
    // 10 and not 11: the second callback took the place of the first.
    EXPECT_EQ(calls, 10);
    nc.removeAllObservers(&calls);
    nc.postNotification("X");
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(nc.observerCount("X"), 0);
}
