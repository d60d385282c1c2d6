// Greedy line breaking measured with the real font: the longest run that fits, pulled back to the last
// break that does not split a Latin word when there is one.
#include "engine/render/TextLayout.h"

#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {

bool isSpace(char32_t c) { return c == ' ' || c == '\t'; }

// Letters of alphabetic scripts (and digits, punctuation) join into words; from the CJK blocks on,
// every character stands alone.
bool joinsWords(char32_t c) { return !isSpace(c) && c < 0x2E80; }

// Closing marks of Chinese text stay with the character before them, never opening a line.
bool closesPhrase(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。、；：？！）」』】〉》〕…—";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Whether a line may end before byte `i` (a character boundary inside `s`).
bool canBreakBefore(std::string_view s, size_t i) {
    char32_t before = Utf8::decodeAt(s, Utf8::previous(s, i));
    char32_t after = Utf8::decodeAt(s, i);
    if (closesPhrase(after)) return false;
    return !(joinsWords(before) && joinsWords(after));
}

std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && isSpace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<std::string> TextLayout::breakLines(const std::string& text, const Font& font, int maxWidth) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        breakParagraph(paragraph, font, maxWidth, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void TextLayout::breakParagraph(const std::string& paragraph, const Font& font, int maxWidth,
                                std::vector<std::string>& lines) {
    std::string_view rest(paragraph);
    if (maxWidth <= 0 || rest.empty()) {
        lines.emplace_back(rest);
        return;
    }
    while (!rest.empty()) {
        size_t fit = font.fittingBytes(rest, maxWidth);
        if (fit >= rest.size()) {
            lines.emplace_back(rest);
            return;
        }
        // A character wider than the whole line still takes a line of its own.
        if (fit == 0) fit = Utf8::next(rest, 0);
        size_t end = fit;
        while (end > 0 && !canBreakBefore(rest, end)) end = Utf8::previous(rest, end);
        if (end == 0) end = fit;  // one word longer than the line: split it
        lines.emplace_back(trimTrailingSpaces(rest.substr(0, end)));
        rest.remove_prefix(end);
        while (!rest.empty() && isSpace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    }
}

}  // namespace engine
