// Checks on text a player types (account names, nicknames, phone numbers): valid UTF-8, no
// control characters, lengths counted in characters; account names in one normal form, with
// every character visible.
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
    // An account name in NFKC (so a full-width or ligature spelling is the name it looks like),
    // when every character of it is visible: nothing for a space of any kind, a control, format
    // or direction character, a zero-width or other ignorable character, a private-use or
    // unassigned code point, or text that is not valid UTF-8.
    static std::optional<std::string> normalisedName(std::string_view text);
    static std::string trimmed(std::string_view text);
};

}  // namespace farmserver
