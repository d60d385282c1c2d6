// Stepping through UTF-8 text by whole characters, for line breaking and character-atlas labels.
// Malformed bytes are taken one at a time, never read past the end.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // Byte offset of the character after the one starting at `i` (at most s.size()).
    static size_t next(std::string_view s, size_t i);
    // Byte offset of the character before offset `i` (> 0).
    static size_t previous(std::string_view s, size_t i);
    static char32_t decodeAt(std::string_view s, size_t i);
    static std::u32string decode(std::string_view s);
    // Byte offset after the first `count` characters.
    static size_t offsetOfCharacter(std::string_view s, size_t count);
    // How many characters `s` holds.
    static size_t length(std::string_view s);
};

}  // namespace engine
