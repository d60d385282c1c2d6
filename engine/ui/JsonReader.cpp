// JSON member reading with located errors.
#include "engine/ui/JsonReader.h"

#include <algorithm>
#include <cmath>

#include <rapidjson/error/en.h>

#include "engine/platform/FileUtils.h"

namespace engine::ui {

namespace {

std::string formatNumber(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string range(float min, float max) { return formatNumber(min) + " to " + formatNumber(max); }

// Gives -1 for a character that is not a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts "#" with six or eight digits and writes to out only on success. "#FF8000" gives 255,
// 128, 0 and keeps the preset alpha of 255.
bool parseHexColor(std::string_view text, Color4& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    uint8_t channels[4] = {0, 0, 0, 255};
    // i steps over digit pairs from just after the "#", while c counts channels; the length check
    // above keeps both in bounds.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = hexDigit(text[i]);
        int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<uint8_t>(high * 16 + low);
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

bool JsonReader::readFile(const std::string& path, std::string& text, std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    if (path.empty() || !files->isFileExist(path)) {
        error = "file not found";
        return false;
    }
    text = files->getStringFromFile(path);
    // An empty result is treated as a failure, so a file that exists but has no content is
    // reported here and not as a JSON error.
    if (text.empty()) {
        error = "the file is empty or cannot be read";
        return false;
    }
    return true;
}

bool JsonReader::parse(std::string_view text, rapidjson::Document& document, std::string& error) {
    // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
    // call stack. The other flag rejects text that is not valid UTF-8.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    // The length is passed because a string_view need not end in a null byte.
    document.Parse<kFlags>(text.data(), text.size());
    if (document.HasParseError()) {
        error = std::string("not valid JSON (") + rapidjson::GetParseError_En(document.GetParseError()) +
                " at byte " + std::to_string(document.GetErrorOffset()) + ")";
        return false;
    }
    if (!document.IsObject()) {
        error = "the file is not a JSON object";
        return false;
    }
    return true;
}

// A value that is not an object is reported and then dropped, so later reads find no members and
// return their fallbacks.
JsonReader::JsonReader(const rapidjson::Value& value, std::string where, std::string& error)
    : JsonReader(&value, std::move(where), &error) {
    if (!value.IsObject()) {
        fail("must be an object");
        value_ = nullptr;
    }
}

// Accepts a null value, which acts as an object without members. Only pointers are kept: the
// document and the error string must outlive the reader.
JsonReader::JsonReader(const rapidjson::Value* value, std::string where, std::string* error)
    : value_(value), where_(std::move(where)), error_(error) {}

void JsonReader::fail(const std::string& message) {
    // The first fault wins. Later ones are often its consequences, and callers can keep reading
    // and check once at the end.
    if (error_->empty()) *error_ = where_ + ": " + message;
}

void JsonReader::failAt(const char* key, const std::string& message) {
    fail("\"" + std::string(key) + "\" " + message);
}

const rapidjson::Value* JsonReader::member(const char* key) const {
    if (!value_) return nullptr;
    // With a repeated key, the first one is found.
    auto it = value_->FindMember(key);
    return it == value_->MemberEnd() ? nullptr : &it->value;
}

// A missing "format" reads as empty and a missing "version" as 0, so neither matches an expected
// "farm-scene" and 1. If a read has already reported a wrong type, that message stays.
void JsonReader::requireFormat(const char* format, int version) {
    if (string("format", {}, 100) != format) fail("\"format\" must be \"" + std::string(format) + "\"");
    if (integer("version", 0, 0, 1000000) != version) fail("\"version\" must be " + std::to_string(version));
}

// A member whose value is JSON null counts as present; the typed reads then report it as the wrong
// type.
bool JsonReader::has(const char* key) const { return member(key) != nullptr; }

// Catches misspelt optional members, which would otherwise silently read as their fallbacks. Stops
// at the first unknown name.
void JsonReader::allowOnly(const std::vector<std::string_view>& keys) {
    if (!value_) return;
    for (auto it = value_->MemberBegin(); it != value_->MemberEnd(); ++it) {
        std::string_view name(it->name.GetString(), it->name.GetStringLength());
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) {
            fail("unknown member \"" + std::string(name) + "\"");
            return;
        }
    }
}

// A missing member gives the fallback without a fault; a wrong type or excess length gives the
// fallback and records one. The other single-value reads follow the same rule.
std::string JsonReader::string(const char* key, const std::string& fallback, size_t maxBytes) {
    const rapidjson::Value* v = member(key);
    if (!v) return fallback;
    if (!v->IsString()) {
        failAt(key, "must be a string");
        return fallback;
    }
    // Counts UTF-8 bytes, not characters.
    if (v->GetStringLength() > maxBytes) {
        failAt(key, "is longer than " + std::to_string(maxBytes) + " bytes");
        return fallback;
    }
    return std::string(v->GetString(), v->GetStringLength());
}

int JsonReader::integer(const char* key, int fallback, int min, int max) {
    const rapidjson::Value* v = member(key);
    if (!v) return fallback;
    // Refuses fractions, 3.0 included, and numbers beyond 64 bits.
    if (!v->IsInt64()) {
        failAt(key, "must be a whole number");
        return fallback;
    }
    int64_t value = v->GetInt64();
    // Compared in 64 bits before narrowing, so a value too large for int is reported and does not
    // wrap.
    if (value < min || value > max) {
        failAt(key, "must be " + std::to_string(min) + " to " + std::to_string(max));
        return fallback;
    }
    return static_cast<int>(value);
}

float JsonReader::number(const char* key, float fallback, float min, float max) {
    const rapidjson::Value* v = member(key);
    if (!v) return fallback;
    if (!v->IsNumber()) {
        failAt(key, "must be a number");
        return fallback;
    }
    double value = v->GetDouble();
    // Written as a negated range test so that NaN would fail it too. The comparison is made on the
    // double, before narrowing to float.
    if (!(value >= min && value <= max)) {
        failAt(key, "must be " + range(min, max));
        return fallback;
    }
    return static_cast<float>(value);
}

bool JsonReader::boolean(const char* key, bool fallback) {
    const rapidjson::Value* v = member(key);
    if (!v) return fallback;
    if (!v->IsBool()) {
        failAt(key, "must be true or false");
        return fallback;
    }
    return v->GetBool();
}

// Gives either exactly count values or an empty list; a single bad entry discards the rest. A
// missing member gives an empty list without a fault.
std::vector<float> JsonReader::numbers(const char* key, size_t count, float min, float max) {
    const rapidjson::Value* v = member(key);
    if (!v) return {};
    if (!v->IsArray() || v->Size() != count) {
        failAt(key, "must be a list of " + std::to_string(count) + " numbers");
        return {};
    }
    std::vector<float> out;
    for (const rapidjson::Value& item : v->GetArray()) {
        if (!item.IsNumber() || !(item.GetDouble() >= min && item.GetDouble() <= max)) {
            failAt(key, "must hold numbers from " + range(min, max));
            return {};
        }
        out.push_back(static_cast<float>(item.GetDouble()));
    }
    return out;
}

Vec2 JsonReader::pair(const char* key, Vec2 fallback, float min, float max) {
    std::vector<float> values = numbers(key, 2, min, max);
    // Any size other than 2 means missing or faulty, and both take the fallback.
    return values.size() == 2 ? Vec2(values[0], values[1]) : fallback;
}

Vec2 JsonReader::numberOrPair(const char* key, Vec2 fallback, float min, float max) {
    const rapidjson::Value* v = member(key);
    // A bare number fills both axes. Everything else goes to pair(), including a missing member
    // and wrong types, which it reports.
    if (v && v->IsNumber()) {
        float value = number(key, fallback.x, min, max);
        return {value, value};
    }
    return pair(key, fallback, min, max);
}

Color4 JsonReader::color(const char* key, Color4 fallback) {
    const rapidjson::Value* v = member(key);
    if (!v) return fallback;
    Color4 out;
    if (!v->IsString() || !parseHexColor(std::string_view(v->GetString(), v->GetStringLength()), out)) {
        failAt(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return fallback;
    }
    return out;
}

// Returns the position in names, so the caller's list must be in the order of the values it maps
// to. A value that is not a string matches nothing and ends in the same message.
int JsonReader::choice(const char* key, std::initializer_list<const char*> names, int fallback) {
    const rapidjson::Value* v = member(key);
    if (!v) return fallback;
    std::string list;
    int index = 0;
    for (const char* name : names) {
        if (v->IsString() && std::string_view(v->GetString(), v->GetStringLength()) == name) return index;
        // The index goes up after each miss, and also decides whether a comma is needed before the
        // name.
        list += (index++ ? ", \"" : "\"") + std::string(name) + "\"";
    }
    failAt(key, "must be one of " + list);
    return fallback;
}

// A missing member gives an empty reader and no fault, so callers that require it check has()
// first. The path grows with each level, as in "scene.root".
JsonReader JsonReader::object(const char* key) {
    std::string where = where_ + "." + key;
    const rapidjson::Value* v = member(key);
    if (v && !v->IsObject()) {
        failAt(key, "must be an object");
        v = nullptr;
    }
    return JsonReader(v, where, error_);
}

std::vector<JsonReader> JsonReader::objects(const char* key, size_t maxCount) {
    std::vector<JsonReader> out;
    const rapidjson::Value* v = member(key);
    if (!v) return out;
    if (!v->IsArray()) {
        failAt(key, "must be a list of objects");
        return out;
    }
    // Checked before any reader is made, so an oversized list costs nothing more.
    if (v->Size() > maxCount) {
        failAt(key, "holds more than " + std::to_string(maxCount) + " entries");
        return out;
    }
    for (rapidjson::SizeType i = 0; i < v->Size(); ++i) {
        std::string where = where_ + "." + key + "[" + std::to_string(i) + "]";
        const rapidjson::Value& item = (*v)[i];
        if (!item.IsObject()) {
            // A temporary reader carries the entry's own path, so the message names it, as in
            // "scene.root.children[2]: must be an object".
            JsonReader(nullptr, where, error_).fail("must be an object");
            return {};
        }
        out.push_back(JsonReader(&item, where, error_));
    }
    return out;
}

// For objects whose member names are data, not fixed keys. Entries come in document order, and
// repeated names are kept as separate entries.
std::vector<std::pair<std::string, JsonReader>> JsonReader::memberObjects(size_t maxCount) {
    std::vector<std::pair<std::string, JsonReader>> out;
    if (!value_) return out;
    if (value_->MemberCount() > maxCount) {
        fail("holds more than " + std::to_string(maxCount) + " entries");
        return out;
    }
    for (auto it = value_->MemberBegin(); it != value_->MemberEnd(); ++it) {
        std::string name(it->name.GetString(), it->name.GetStringLength());
        if (!it->value.IsObject()) {
            failAt(name.c_str(), "must be an object");
            // One bad member discards the entries already gathered, so a caller does not get a
            // partial list.
            return {};
        }
        out.emplace_back(name, JsonReader(&it->value, where_ + "." + name, error_));
    }
    return out;
}

}  // namespace engine::ui
