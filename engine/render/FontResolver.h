// Turns a label's font (a data-folder file such as "font/wa_hong.TTF", or a system name such as
// "Arial") into a font file and face index; anything the data folders lack becomes the installed
// Traditional Chinese font, so every label can show the game's text.
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace engine {

struct FontFace {
    std::string file;
    int index = 0;  // face inside a collection (.ttc)
    auto operator<=>(const FontFace&) const = default;
};

class FontResolver {
public:
    // Nothing only when no font at all is installed.
    static std::optional<FontFace> resolve(const std::string& fontName);
    // The face fontconfig picks for Traditional Chinese text (asked once a process).
    static std::optional<FontFace> traditionalChineseFace();
    // Whether the name is a font file path rather than a system font name.
    static bool isFontFile(const std::string& fontName);
};

}  // namespace engine
