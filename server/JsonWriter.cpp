// Typed member writers over RapidJSON's streaming writer.
#include "server/JsonWriter.h"

namespace farmserver {

// Writes each named member as a key followed at once by its value, so the two cannot come apart.
// The RapidJSON writer tracks nesting and commas, so callers must have an object open for named
// members. Lengths are passed explicitly, so a view needs no terminating zero.
void JsonWriter::key(std::string_view name) { writer_.Key(name.data(), static_cast<rapidjson::SizeType>(name.size())); }

void JsonWriter::digits(std::string_view name, std::int64_t value) {
    key(name);
    digitsValue(value);
}

// The member is written even without a value, as a bare null rather than "0".
void JsonWriter::digitsOrNull(std::string_view name, std::optional<std::int64_t> value) {
    if (value) {
        digits(name, *value);
    } else {
        null(name);
    }
}

void JsonWriter::integer(std::string_view name, std::int64_t value) {
    key(name);
    writer_.Int64(value);
}

void JsonWriter::text(std::string_view name, std::string_view value) {
    key(name);
    textValue(value);
}

void JsonWriter::textOrNull(std::string_view name, std::optional<std::string_view> value) {
    if (value) {
        text(name, *value);
    } else {
        null(name);
    }
}

void JsonWriter::flag(std::string_view name, bool value) {
    key(name);
    writer_.Bool(value);
}

void JsonWriter::null(std::string_view name) {
    key(name);
    writer_.Null();
}

// 42 becomes "42", quotes included.
void JsonWriter::digitsValue(std::int64_t value) {
    const std::string digitsText = std::to_string(value);
    writer_.String(digitsText.data(), static_cast<rapidjson::SizeType>(digitsText.size()));
}

void JsonWriter::textValue(std::string_view value) {
    writer_.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

// The text is copied unchecked, so it must be valid JSON. The type argument does not alter the
// output, so arrays pass too.
void JsonWriter::rawValue(std::string_view json) { writer_.RawValue(json.data(), json.size(), rapidjson::kObjectType); }

}  // namespace farmserver
