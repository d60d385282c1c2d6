// The one UTF-8 decoder steps by whole characters; a malformed sequence is one character of its own
// or ends the walk, as the caller says.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

using engine::Utf8;

namespace {

// The byte offsets at which each character ends, walking with `malformed`; kMalformed ends the list.
std::vector<size_t> steps(std::string_view text, Utf8::Malformed malformed) {
    std::vector<size_t> ends;
    for (size_t at = 0; at < text.size();) {
        at = Utf8::next(text, at, malformed);
        ends.push_back(at);
        if (at == Utf8::kMalformed) break;
    }
    return ends;
}

}  // namespace

TEST(Utf8Test, MalformedSequencesAreOneCharacterEachOrEndTheWalk) {
    constexpr size_t kEnd = Utf8::kMalformed;
    struct Case {
        const char* row;
        std::string text;
        std::vector<size_t> lenient;  // OneCharacterEach
        std::vector<size_t> strict;   // EndsTheText
    } cases[] = {
        {"every width", "a\xC3\xA9\xE8\xBE\xB2\xF0\x9F\x98\x80", {1, 3, 6, 10}, {1, 3, 6, 10}},
        {"stray continuation", "a\x80" "b", {1, 2, 3}, {1, kEnd}},
        {"lead F8", "\xF8" "a", {1, 2}, {kEnd}},
        {"cut short", "a\xE8\xBE", {1, 3}, {1, kEnd}},
        {"continuation missing inside", "\xE8" "ab", {1, 2, 3}, {kEnd}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(steps(c.text, Utf8::Malformed::OneCharacterEach), c.lenient) << c.row;
        EXPECT_EQ(steps(c.text, Utf8::Malformed::EndsTheText), c.strict) << c.row;
    }
    EXPECT_EQ(Utf8::decode("a\xC3\xA9\x80"), (std::u32string{U'a', U'é', 0x80}));
}
