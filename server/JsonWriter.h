// Writes reply JSON with the member types the client reads, named by their role: digits() for
// numbers the client reads with atoi (JSON strings), integer() for bare JSON numbers, text() for text.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace farmserver {

class JsonWriter {
public:
    JsonWriter() : writer_(buffer_) {}
    // The writer points into the buffer beside it: never copied.
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject() { writer_.StartObject(); }
    void endObject() { writer_.EndObject(); }
    void beginArray() { writer_.StartArray(); }
    void endArray() { writer_.EndArray(); }

    // Members of the current object.
    void key(std::string_view name);
    void digits(std::string_view name, std::int64_t value);
    void digitsOrNull(std::string_view name, std::optional<std::int64_t> value);
    void integer(std::string_view name, std::int64_t value);
    void text(std::string_view name, std::string_view value);
    void textOrNull(std::string_view name, std::optional<std::string_view> value);
    void flag(std::string_view name, bool value);
    void null(std::string_view name);

    // Array elements.
    void digitsValue(std::int64_t value);
    void textValue(std::string_view value);
    // A value already written as JSON (a catalog rendered once at start).
    void rawValue(std::string_view json);

    bool empty() const { return buffer_.GetSize() == 0; }
    // Forgets everything written (a transaction that runs again writes its reply again).
    void clear() {
        buffer_.Clear();
        writer_.Reset(buffer_);
    }
    std::string str() const { return std::string(buffer_.GetString(), buffer_.GetSize()); }

private:
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

}  // namespace farmserver
