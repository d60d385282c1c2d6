// Reading the members of one server reply element: presence tests, numbers sent as decimal text (read
// like atoi), JSON integers, flags that count only when JSON true, texts that may be null, line splits.
// Nothing here asserts or throws on a missing or mistyped member: it answers with the caller's fallback.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <rapidjson/fwd.h>

namespace json {

using Value = rapidjson::Value;

// True when `element` is an object that holds every key, whatever their values.
bool hasMembers(const Value& element, std::initializer_list<const char*> keys);
// The member under `key`, or null when it is absent or `element` is not an object.
const Value* member(const Value& element, const char* key);
// The member when it is an array, otherwise null.
const Value* arrayMember(const Value& element, const char* key);
// True when the member is present and not JSON null.
bool isPresentAndNotNull(const Value& element, const char* key);

// The decimal text-to-integer rule: leading white space, an optional sign, then digits up to the first
// other character; no digits gives 0. Values beyond the int range stop at its bounds.
int atoiText(std::string_view text);
// atoi of a string member; `fallback` when the member is absent or not a string (null included).
int atoiMember(const Value& element, const char* key, int fallback = 0);
// A member sent as a JSON integer; `fallback` when absent or not an integer within the int range.
int intMember(const Value& element, const char* key, int fallback = 0);
// A flag: set only when the member is JSON true ("true" and 1 do not count).
bool isTrue(const Value& element, const char* key);
// A string member; `fallback` when absent, null or not a string.
std::string textMember(const Value& element, const char* key, std::string fallback = {});

// The text before its first line break ("\n", "\r\n" or "\r"); all of it when there is none.
std::string firstLine(std::string_view text);
// The text after its first line break; empty when there is none.
std::string afterFirstLine(std::string_view text);

}  // namespace json
