// The reply member readers: atoi of number strings, JSON integers, true-only flags, nullable texts,
// presence tests and the first-line split.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "game/data/JsonFields.h"
#include "fixtures/StoreTestDoubles.h"

// Each row fixes one rule of the conversion. Leading whitespace and one sign directly before the
// digits are accepted, reading stops at the first character that is not a digit, and text without
// a number gives 0. Values beyond int clamp: "99999999999" gives INT_MAX instead of wrapping.
TEST(JsonFields, AtoiTextFollowsTheDecimalConversionRule) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12},           {"12abc", 12},   {"", 0},           {"abc", 0},           {"  \t\n42", 42},
        {"-7", -7},           {"+9", 9},       {"- 5", 0},        {"3.9", 3},           {"0012", 12},
        {"2147483647", INT_MAX}, {"99999999999", INT_MAX}, {"-2147483648", INT_MIN}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(json::atoiText(c.text), c.expected) << '"' << c.text << '"';
}

// The fallback -1 differs from the 0 that an empty string converts to. That separates a string
// without digits, which gives 0, from a missing member or one of another type, which keeps -1.
TEST(JsonFields, AtoiMemberReadsOnlyStringsAndOtherwiseKeepsTheFallback) {
    auto element = parseJson(R"({"s":"15x","n":15,"z":null,"b":true,"e":""})");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"s", 15}, {"e", 0}, {"n", -1}, {"z", -1}, {"b", -1}, {"missing", -1}};
    for (const auto& c : cases) EXPECT_EQ(json::atoiMember(element, c.key, -1), c.expected) << c.key;
}

// "big" is 2^32, a valid JSON integer that does not fit an int. It must give the fallback 99,
// since cutting it to 32 bits would yield a believable 0.
TEST(JsonFields, IntMemberReadsOnlyJsonIntegers) {
    auto element = parseJson(R"({"i":-60,"s":"60","d":1.5,"big":4294967296,"z":null})");
    struct Case {
        const char* key;
        int expected;
    } cases[] = {{"i", -60}, {"s", 99}, {"d", 99}, {"big", 99}, {"z", 99}, {"missing", 99}};
    for (const auto& c : cases) EXPECT_EQ(json::intMember(element, c.key, 99), c.expected) << c.key;
}

// No conversion to bool takes place, so the text "true" and the number 1 both count as false.
TEST(JsonFields, AFlagCountsOnlyWhenJsonTrue) {
    auto element = parseJson(R"({"t":true,"f":false,"s":"true","one":1,"z":null})");
    struct Case {
        const char* key;
        bool expected;
    } cases[] = {{"t", true}, {"f", false}, {"s", false}, {"one", false}, {"z", false}, {"missing", false}};
    for (const auto& c : cases) EXPECT_EQ(json::isTrue(element, c.key), c.expected) << c.key;
}

TEST(JsonFields, TextMemberTakesStringsOnlyAndKeepsTheFallbackForNull) {
    auto element = parseJson(R"({"t":"小麥","e":"","z":null,"n":5})");
    EXPECT_EQ(json::textMember(element, "t", "x"), "小麥");
    // An empty string is a value in its own right and does not trigger the fallback.
    EXPECT_EQ(json::textMember(element, "e", "x"), "");
    EXPECT_EQ(json::textMember(element, "z", "x"), "x");
    EXPECT_EQ(json::textMember(element, "n", "x"), "x");
    EXPECT_EQ(json::textMember(element, "missing", "x"), "x");
}

TEST(JsonFields, PresenceTestsAskForEveryKeyOfAnObject) {
    auto element = parseJson(R"({"a":"1","b":null,"list":[1],"obj":{}})");
    // "b" is null yet counts as a member here, so hasMembers alone does not promise a usable
    // value.
    EXPECT_TRUE(json::hasMembers(element, {"a", "b"}));
    EXPECT_FALSE(json::hasMembers(element, {"a", "c"}));
    EXPECT_TRUE(json::isPresentAndNotNull(element, "a"));
    EXPECT_FALSE(json::isPresentAndNotNull(element, "b"));
    EXPECT_NE(json::arrayMember(element, "list"), nullptr);
    EXPECT_EQ(json::arrayMember(element, "obj"), nullptr);

    // The array holds strings equal to the key asked for. The readers must check for an object
    // first, because RapidJSON asserts when a member is looked up on any other type.
    auto notAnObject = parseJson(R"(["a","b"])");
    EXPECT_FALSE(json::hasMembers(notAnObject, {"a"}));
    EXPECT_EQ(json::atoiMember(notAnObject, "a", 3), 3);
    EXPECT_EQ(json::member(notAnObject, "a"), nullptr);
}

// "\r\n" counts as one break, otherwise the rest would begin with a stray "\n". Later breaks stay
// in the rest, as "two\nthree" shows.
TEST(JsonFields, FirstLineSplitsAtTheFirstLineBreakOfAnyKind) {
    struct Case {
        const char* text;
        const char* first;
        const char* rest;
    } cases[] = {
        {"八折優惠\n有機蔬菜禮盒", "八折優惠", "有機蔬菜禮盒"},
        {"one\r\ntwo\nthree", "one", "two\nthree"},
        {"one\rtwo", "one", "two"},
        {"no break", "no break", ""},
        {"\nleading", "", "leading"},
        {"trailing\n", "trailing", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json::firstLine(c.text), c.first) << c.text;
        EXPECT_EQ(json::afterFirstLine(c.text), c.rest) << c.text;
    }
}
