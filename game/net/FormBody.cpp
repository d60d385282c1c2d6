// Keys are written exactly as given, so keys that end with a space before '=' go out that way.
#include "game/net/FormBody.h"

// Grows a request body in one string: the field overloads and playerText all end in appendField,
// which returns the same object so that calls chain. Only playerText encodes its value, so what
// goes through field must not contain '&' or '='.
FormBody& FormBody::field(std::string_view key, long long value) { return appendField(key, std::to_string(value)); }

FormBody& FormBody::field(std::string_view key, std::string_view value) { return appendField(key, value); }

FormBody& FormBody::playerText(std::string_view key, std::string_view text) { return appendField(key, encode(text)); }

FormBody& FormBody::append(const FormBody& more) {
    if (!more.text_.empty()) {
        // The separator needs text on both sides, so joining an empty body on either side leaves
        // no stray '&'.
        if (!text_.empty()) text_ += '&';
        text_ += more.text_;
    }
    return *this;
}

FormBody& FormBody::appendField(std::string_view key, std::string_view value) {
    if (!text_.empty()) text_ += '&';
    text_.append(key);
    text_ += '=';
    text_.append(value);
    return *this;
}

std::string FormBody::encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, a byte above 0x7F would be negative and the shift below would
        // index before kHex.
        auto byte = static_cast<unsigned char>(c);
        bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                    byte == '-' || byte == '.' || byte == '_' || byte == '*';
        if (kept) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first: '+' is 0x2B, so it becomes "%2B" and is not mistaken for an encoded
            // space.
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}
