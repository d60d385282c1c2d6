// The one UTF-8 decoder: stepping through text by whole characters (line breaking, character-atlas
// labels, text fields, shortening names). Never reads past the end. What a malformed sequence (a
// byte that cannot begin a character, missing or stray continuation bytes, a sequence cut short) is
// taken as is the caller's explicit choice.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    enum class Malformed {
        OneCharacterEach,  // each malformed byte (with the continuations that follow it) is one
                           // character: drawing and editing go on through damaged text
        EndsTheText,       // the text cannot be walked: next() gives kMalformed
    };
    static constexpr size_t kMalformed = std::string_view::npos;

    // Byte offset of the character after the one starting at `i` (at most s.size()); kMalformed when
    // the sequence at `i` is malformed and `malformed` is EndsTheText.
    static size_t next(std::string_view s, size_t i, Malformed malformed = Malformed::OneCharacterEach);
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
