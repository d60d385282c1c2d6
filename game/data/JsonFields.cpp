// Member readers over RapidJSON values; every lookup goes through FindMember so that a missing key
// never reaches RapidJSON's asserting accessors.
#include "game/data/JsonFields.h"

#include <climits>
#include <utility>

#include <rapidjson/document.h>

namespace json {

// Turns members of a parsed reply into plain values, with a null, false or fallback answer for
// what is absent or mistyped. This lookup serves the other readers, which test the type before
// they touch the value; the pointer it returns points into the document and must not outlive it.
// Decimal text and JSON integers have separate readers that do not stand in for each other: "7"
// gives 7 through atoiMember but the fallback through intMember.
const Value* member(const Value& element, const char* key) {
    if (!element.IsObject()) return nullptr;
    auto found = element.FindMember(key);
    return found == element.MemberEnd() ? nullptr : &found->value;
}

bool hasMembers(const Value& element, std::initializer_list<const char*> keys) {
    // Needed for an empty key list too, where the loop alone would accept a value that is not an
    // object.
    if (!element.IsObject()) return false;
    for (const char* key : keys)
        if (!member(element, key)) return false;
    return true;
}

const Value* arrayMember(const Value& element, const char* key) {
    const Value* value = member(element, key);
    return value && value->IsArray() ? value : nullptr;
}

bool isPresentAndNotNull(const Value& element, const char* key) {
    const Value* value = member(element, key);
    return value && !value->IsNull();
}

int atoiText(std::string_view text) {
    std::size_t at = 0;
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    // Takes one sign at most and steps past it, so "+-5" stops at the second sign and gives 0.
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    long long magnitude = 0;
    // The negative bound is one larger, 2147483648, which only fits in the wider type.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Stopping here keeps the next multiplication from overflowing: "9999999999" passes the
        // bound at its tenth digit and becomes 2147483647.
        if (magnitude >= limit) {
            magnitude = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int atoiMember(const Value& element, const char* key, int fallback) {
    const Value* value = member(element, key);
    // The fallback does not cover text without digits: "abc" gives 0 even when the fallback is -1.
    if (!value || !value->IsString()) return fallback;
    return atoiText(std::string_view(value->GetString(), value->GetStringLength()));
}

int intMember(const Value& element, const char* key, int fallback) {
    const Value* value = member(element, key);
    return value && value->IsInt() ? value->GetInt() : fallback;
}

bool isTrue(const Value& element, const char* key) {
    const Value* value = member(element, key);
    return value && value->IsTrue();
}

std::string textMember(const Value& element, const char* key, std::string fallback) {
    const Value* value = member(element, key);
    if (!value || !value->IsString()) return fallback;
    // The explicit length keeps text that contains a zero character whole.
    return std::string(value->GetString(), value->GetStringLength());
}

namespace {

// Where the first line break starts and how many bytes it spans; npos when the text has none.
std::pair<std::size_t, std::size_t> firstLineBreak(std::string_view text) {
    std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) return {at, 0};
    // A "\r\n" pair counts as one break: "a\r\nb" gives position 1 and width 2, so the rest is "b"
    // and not "\nb".
    bool crlf = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    return {at, crlf ? 2 : 1};
}

}  // namespace

std::string firstLine(std::string_view text) {
    auto [at, width] = firstLineBreak(text);
    return std::string(text.substr(0, at));
}

std::string afterFirstLine(std::string_view text) {
    auto [at, width] = firstLineBreak(text);
    // Without this test substr would get a start past the end and throw.
    if (at == std::string_view::npos) return {};
    return std::string(text.substr(at + width));
}

}  // namespace json
