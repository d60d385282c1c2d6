// The body of a server request: "key=value" fields joined with '&' in the order they are added.
// Texts the player typed are form-encoded; numbers and values the server issued go in as they are.
#pragma once

#include <string>
#include <string_view>

class FormBody {
public:
    // A number in decimal.
    FormBody& field(std::string_view key, long long value);
    // A value written byte for byte (server-issued keys, tokens, handles; fixed values).
    FormBody& field(std::string_view key, std::string_view value);
    // A text from the player (a name, a password, a code, a phone number), form-encoded.
    FormBody& playerText(std::string_view key, std::string_view text);
    // The fields of `more`, in their order, after these.
    FormBody& append(const FormBody& more);

    const std::string& text() const { return text_; }

    // application/x-www-form-urlencoded: letters, digits and "-._*" stay, a space becomes '+',
    // every other byte becomes %XX.
    static std::string encode(std::string_view text);

private:
    FormBody& appendField(std::string_view key, std::string_view value);

    std::string text_;
};
