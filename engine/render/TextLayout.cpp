// Greedy line breaking measured with the real font: the longest run that fits, pulled back to the last
// break that does not split a Latin word when there is one. The font only ever measures a window of
// about a line, so a long text costs time in proportion to its length.
#include "engine/render/TextLayout.h"

#include "engine/core/Utf8.h"
#include "engine/render/TextMeasure.h"

namespace engine {

namespace {

// The first window of a paragraph, in characters; each later line starts from twice the line before.
constexpr size_t kFirstWindow = 16;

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

// The bytes at the start of `rest` that fit in `maxWidth`. The font measures a window of `window`
// characters, doubled for as long as the whole window fits.
size_t fittingBytes(std::string_view rest, const TextMeasure& measure, int maxWidth, size_t window) {
    while (true) {
        size_t end = Utf8::offsetOfCharacter(rest, window);
        size_t fit = measure.fittingBytes(rest.substr(0, end), maxWidth);
        if (fit < end || end == rest.size()) return fit;
        window *= 2;
    }
}

bool fits(std::string_view text, const TextMeasure& measure, int maxWidth) {
    return measure.fittingBytes(text, maxWidth) >= text.size();
}

bool isBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool reachedCap(const std::vector<std::string>& lines, size_t maxLines) {
    return maxLines > 0 && lines.size() >= maxLines;
}

}  // namespace

std::vector<std::string> TextLayout::breakLines(const std::string& text, const TextMeasure& measure, int maxWidth,
                                                size_t maxLines) {
    std::vector<std::string> lines;
    std::string_view rest(text);
    if (rest.empty()) return lines;
    while (true) {
        size_t end = rest.find('\n');
        std::string_view paragraph = rest.substr(0, end);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (!breakParagraph(paragraph, measure, maxWidth, maxLines, lines)) {
            endWithEllipsis(lines.back(), measure, maxWidth);
            break;
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
        if (reachedCap(lines, maxLines)) {
            // Only blank lines left out go unmarked.
            if (!isBlank(rest)) endWithEllipsis(lines.back(), measure, maxWidth);
            break;
        }
    }
    return lines;
}

bool TextLayout::breakParagraph(std::string_view rest, const TextMeasure& measure, int maxWidth, size_t maxLines,
                                std::vector<std::string>& lines) {
    if (maxWidth <= 0 || rest.empty()) {
        if (reachedCap(lines, maxLines)) return false;
        lines.emplace_back(rest);
        return true;
    }
    size_t window = kFirstWindow;
    while (!rest.empty()) {
        if (reachedCap(lines, maxLines)) return false;
        size_t fit = fittingBytes(rest, measure, maxWidth, window);
        if (fit >= rest.size()) {
            lines.emplace_back(rest);
            return true;
        }
        // A character wider than the whole line still takes a line of its own.
        if (fit == 0) fit = Utf8::next(rest, 0);
        size_t end = fit;
        while (end > 0 && !canBreakBefore(rest, end)) end = Utf8::previous(rest, end);
        if (end == 0) end = fit;  // one word longer than the line: split it
        std::string_view line = rest.substr(0, end);
        lines.emplace_back(trimTrailingSpaces(line));
        window = 2 * Utf8::length(line);
        rest.remove_prefix(end);
        while (!rest.empty() && isSpace(static_cast<unsigned char>(rest.front()))) rest.remove_prefix(1);
    }
    return true;
}

void TextLayout::endWithEllipsis(std::string& line, const TextMeasure& measure, int maxWidth) {
    line.resize(trimTrailingSpaces(line).size());
    if (maxWidth > 0) {
        while (!line.empty() && !fits(line + std::string(kEllipsis), measure, maxWidth))
            line.resize(Utf8::previous(line, line.size()));
    }
    line += kEllipsis;
}

}  // namespace engine
