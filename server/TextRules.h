// Checks on text a player types (account names, nicknames, phone numbers): valid UTF-8, no
// control characters, lengths counted in characters.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace farmserver {

class TextRules {
public:
    // Characters of valid UTF-8 text without control characters; nothing otherwise.
    static std::optional<std::size_t> cleanLength(std::string_view text);
    static bool hasWhitespace(std::string_view text);
    static std::string trimmed(std::string_view text);
};

}  // namespace farmserver
