// JSON through RapidJSON; floats keep their exact value (NaN and infinities included).
#include "engine/platform/KeyValueFile.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <rapidjson/stringbuffer.h>
#include <sstream>
#include <sys/stat.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// NaN and infinities are not standard JSON, so both sides must opt in: without the write flag the
// writer refuses such a value, and without the parse flag a file holding one would count as
// damaged.
constexpr unsigned kParseFlags = rapidjson::kParseNanAndInfFlag;
constexpr unsigned kWriteFlags = rapidjson::kWriteNanAndInfFlag;

// An empty file is read successfully as "". load() then finds a parse error in it and treats it as
// damaged.
bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

// lstat does not follow links, so a link whose target is gone still counts as a name in use.
bool fileExists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

// Each value keeps its own JSON kind so that a reload gives back the same type: true/false, an
// integer, a number with a fraction or exponent, a string.
std::optional<KeyValueFile::Value> fromJson(const rapidjson::Value& json) {
    // The integer test comes before the fraction test: 3 loads as int64_t and 3.0 as double. Null,
    // arrays, objects and an integer just above the int64_t range, such as 9223372036854775808,
    // give no value.
    if (json.IsBool()) return json.GetBool();
    if (json.IsInt64()) return json.GetInt64();
    if (json.IsDouble()) return json.GetDouble();
    if (json.IsString()) return std::string(json.GetString(), json.GetStringLength());
    return std::nullopt;
}

template <typename Writer>
void writeValue(Writer& writer, const KeyValueFile::Value& value) {
    // The alternative held by the variant picks the writer call. Double writes 3 as 3.0, which is
    // what lets fromJson tell it from an integer later.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) writer.Bool(v);
            else if constexpr (std::is_same_v<T, int64_t>) writer.Int64(v);
            else if constexpr (std::is_same_v<T, double>) writer.Double(v);
            else writer.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
        },
        value);
}
}  // namespace

KeyValueFile::Values KeyValueFile::load() const {
    Values values;
    std::string text;
    if (!readFile(path_, text)) {
        // A missing file is an ordinary first start and passes silently. One that exists but
        // cannot be opened is moved away, so that the next save does not replace it.
        if (fileExists(path_)) keepAside("unreadable");
        return values;
    }
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.data(), text.size());
    // Valid JSON of another shape, such as [1], is handled like broken text, because only an
    // object has members to read.
    if (document.HasParseError() || !document.IsObject()) {
        keepAside("damaged");
        return values;
    }
    bool skipped = false;
    const auto& read = document;
    for (auto member = read.MemberBegin(); member != read.MemberEnd(); ++member) {
        auto value = fromJson(member->value);
        // Names are taken with their length, so an embedded NUL survives. When a name occurs
        // twice, the later member wins.
        if (value) values[std::string(member->name.GetString(), member->name.GetStringLength())] = std::move(*value);
        else skipped = true;
    }
    // Skipped members are not in the returned map, so saving that map drops them from the file.
    if (skipped) Log::warn("ignored values of an unknown kind in " + path_);
    return values;
}

bool KeyValueFile::save(const Values& values) const {
    rapidjson::StringBuffer buffer;
    // The flags are the last template parameter, so the defaults before them have to be spelled
    // out.
    rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator, kWriteFlags>
        writer(buffer);
    writer.StartObject();
    // The map iterates in key order, so equal values produce the same text whatever order they
    // were set in.
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writeValue(writer, value);
    }
    writer.EndObject();
    return AtomicFile::replace(path_, std::string_view(buffer.GetString(), buffer.GetSize()), mode_);
}

void KeyValueFile::keepAside(const char* why) const {
    const std::string base = path_ + ".damaged-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    // rename would silently replace an earlier copy, so a free name is looked for first: with
    // "x.damaged-100" taken, it tries "x.damaged-100-1", then "x.damaged-100-2".
    for (int n = 1; fileExists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        Log::warn(std::string(why) + " file " + path_ + " kept as " + aside + "; using defaults");
    } else {
        Log::warn(std::string(why) + " file " + path_ + " could not be kept aside; using defaults");
    }
}

}  // namespace engine
