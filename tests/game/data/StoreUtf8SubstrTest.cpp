// Shortening UTF-8 text by code points, as the panels do for long names.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "game/data/GameDataManage.h"

// Runs one table through utf8_substr, where start and length count code points rather than bytes,
// so in the mixed text start 1 skips the two bytes of "é". Malformed input gives an empty string,
// even when the bad byte lies beyond the requested part.
TEST(Utf8Substr, CountsCodePointsOfEveryWidth) {
    // "é" two bytes, "農" three, "a" one, "😀" four.
    const std::string mixed = "é農a😀";
    struct Case {
        const char* row;
        std::string text;
        // Unsigned, so start + length can wrap: 1 + UINT_MAX is 0. The result must still run to
        // the end of the text.
        unsigned start, length;
        std::string expected;
    } cases[] = {
        {"first two", mixed, 0, 2, "é農"},
        {"middle", mixed, 1, 2, "農a"},
        {"last", mixed, 3, 1, "😀"},
        {"past the end", mixed, 2, 10, "a😀"},
        {"whole", mixed, 0, 4, mixed},
        {"all ones", mixed, 1, UINT_MAX, "農a😀"},
        {"all ones from 0", mixed, 0, UINT_MAX, mixed},
        {"length 0", mixed, 0, 0, ""},
        {"start at the count", mixed, 4, 1, ""},
        {"start far past the end", mixed, 100, UINT_MAX, ""},
        {"start and length near the top", mixed, UINT_MAX - 1, 5, ""},
        {"empty text", "", 0, UINT_MAX, ""},
        {"chinese name", "快樂農場主人", 0, 4, "快樂農場"},
        {"leading continuation byte", "\x80" "abc", 0, 2, ""},
        {"continuation byte later", "ab\xBF" "c", 0, 1, ""},
        {"byte F8 and above", "ab\xF8", 0, 1, ""},
        {"byte FF", "\xFF", 0, UINT_MAX, ""},
        {"cut short at the end", "a\xE8\xBE", 0, 2, ""},
        {"cut short alone", "\xF0\x9F", 0, UINT_MAX, ""},
        {"a continuation missing inside", "\xE8" "ab", 0, 1, ""},
    };
    // The row name is printed on failure because several rows expect the same empty string.
    for (const auto& c : cases) EXPECT_EQ(GameDataManage::utf8_substr(c.text, c.start, c.length), c.expected) << c.row;
}
