// Durations as the player reads them, at the edges of each form.
#include <gtest/gtest.h>

#include "game/ui/common/DurationText.h"

TEST(DurationText, EachFormFromItsFirstSecond) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "0 秒"},           {59, "59 秒"},          {60, "1 分 0 秒"},          {61, "1 分 1 秒"},
        {3599, "59 分 59 秒"}, {3600, "1 時 0 分 0 秒"}, {3661, "1 時 1 分 1 秒"}, {90061, "25 時 1 分 1 秒"},
    };
    for (const Case& c : cases) EXPECT_EQ(DurationText::format(c.seconds), c.text) << c.seconds;
}
