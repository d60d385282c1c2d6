// Form body parsing: '&'-separated pairs, '+' as a space, %XX escapes; bad escapes stay literal.
#include "server/FormFields.h"

#include "server/Refusal.h"

#include <charconv>
#include <limits>

namespace farmserver {
namespace {

// Turns a form-encoded body into an ordered list of key and value strings, then hands fields out
// as text or checked numbers. parse() cuts the raw bytes at the separators and only then decodes
// each piece. The numeric getters narrow step by step: positiveInt() calls number(), which calls
// optionalNumber(), which calls find() and parseDecimal(). A missing required field or a bad
// number throws a BadRequest Refusal with this one text.
const char* const kMalformedText = "請求格式錯誤";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One left-to-right pass, so decoded bytes are not looked at again: "%2B" gives 2 * 16 + 11 = 43,
// a '+' that stays a '+'. An escape cut short by the end, such as "%4", is copied as it stands.
std::string decode(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < raw.size() && hexValue(raw[i + 1]) >= 0 && hexValue(raw[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(raw[i + 1]) * 16 + hexValue(raw[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Runs after decoding, so a space sent as '+' or "%20" before the '=' is trimmed too.
std::string trimTrailingSpaces(std::string key) {
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

}  // namespace

// from_chars takes no leading '+' or blank and reports overflow; the ptr check refuses leftovers,
// as in "12a".
std::optional<std::int64_t> parseDecimal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

FormFields FormFields::parse(std::string_view body) {
    FormFields form;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        const std::string_view key = pair.substr(0, eq);
        // A pair without '=' becomes a key with an empty value, which has() still reports as
        // present.
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
        form.fields_.emplace_back(trimTrailingSpaces(decode(key)), decode(value));
    }
    return form;
}

// The view points into fields_, so it must not outlive this object.
std::optional<std::string_view> FormFields::find(std::string_view key) const {
    for (const auto& [name, value] : fields_) {
        if (name == key) return std::string_view(value);
    }
    return std::nullopt;
}

std::string FormFields::text(std::string_view key) const {
    const auto value = find(key);
    if (!value) throw Refusal(RefusalCode::BadRequest, kMalformedText);
    return std::string(*value);
}

int FormFields::number(std::string_view key) const {
    const auto value = optionalNumber(key);
    if (!value) throw Refusal(RefusalCode::BadRequest, kMalformedText);
    return *value;
}

int FormFields::positiveInt(std::string_view key) const {
    const int value = number(key);
    if (value < 1) throw Refusal(RefusalCode::BadRequest, kMalformedText);
    return value;
}

std::optional<int> FormFields::optionalNumber(std::string_view key) const {
    const auto value = find(key);
    if (!value) return std::nullopt;
    const auto parsed = parseDecimal(*value);
    // The range is tested on the 64-bit value, before the cast could lose bits. An empty value
    // fails here as well, since parseDecimal() gives nothing for it.
    if (!parsed || *parsed < std::numeric_limits<int>::min() || *parsed > std::numeric_limits<int>::max()) {
        throw Refusal(RefusalCode::BadRequest, kMalformedText);
    }
    return static_cast<int>(*parsed);
}

}  // namespace farmserver
