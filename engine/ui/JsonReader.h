// Reads the members of one JSON object of a data file (layouts, scenes, armatures) by the rules they
// share: a member of the wrong type or out of range, or one the format does not know, is an error
// naming where it is; the first error is kept and the reading goes on harmlessly with fallbacks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "engine/core/Geometry.h"

namespace engine::ui {

class JsonReader {
public:
    static constexpr size_t kMaxStringBytes = 20000;
    // Names, picture paths and font names.
    static constexpr size_t kMaxNameBytes = 200;

    // The text of a data file found through the data folders; false with `error` set when the file
    // is missing, empty or unreadable.
    static bool readFile(const std::string& path, std::string& text, std::string& error);
    // Parses without recursion, so deep nesting cannot exhaust the stack, and rejects malformed
    // UTF-8. False with `error` set when the text is not JSON.
    static bool parse(std::string_view text, rapidjson::Document& document, std::string& error);

    // `value` must outlive the reader; `where` names it in errors ("root.children[2]").
    JsonReader(const rapidjson::Value& value, std::string where, std::string& error);

    bool failed() const { return !error_->empty(); }
    // Records `message` at this object, unless an error is already recorded.
    void fail(const std::string& message);
    const std::string& where() const { return where_; }

    // Checks the "format" and "version" members a data file starts with.
    void requireFormat(const char* format, int version);
    bool has(const char* key) const;
    // Fails on members not named in `keys`.
    void allowOnly(const std::vector<std::string_view>& keys);

    std::string string(const char* key, const std::string& fallback = {}, size_t maxBytes = kMaxStringBytes);
    int integer(const char* key, int fallback, int min, int max);
    float number(const char* key, float fallback, float min, float max);
    bool boolean(const char* key, bool fallback);
    // [x, y], each within min..max.
    Vec2 pair(const char* key, Vec2 fallback, float min, float max);
    // A number for both axes or [x, y].
    Vec2 numberOrPair(const char* key, Vec2 fallback, float min, float max);
    // Exactly `count` numbers within min..max.
    std::vector<float> numbers(const char* key, size_t count, float min, float max);
    // "#RRGGBB" or "#RRGGBBAA".
    Color4 color(const char* key, Color4 fallback);
    // The index of the member's text in `names`; fails on any other text.
    int choice(const char* key, std::initializer_list<const char*> names, int fallback);

    // A member object; an absent one reads as empty.
    JsonReader object(const char* key);
    // A member array of objects, at most `maxCount` of them.
    std::vector<JsonReader> objects(const char* key, size_t maxCount);
    // Every member of this object, each of which must be an object, at most `maxCount` of them.
    std::vector<std::pair<std::string, JsonReader>> memberObjects(size_t maxCount);

private:
    JsonReader(const rapidjson::Value* value, std::string where, std::string* error);
    const rapidjson::Value* member(const char* key) const;
    void failAt(const char* key, const std::string& message);

    const rapidjson::Value* value_;  // an object, or null for an absent member
    std::string where_;
    std::string* error_;
};

}  // namespace engine::ui
