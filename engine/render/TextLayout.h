// Splits a label's text into lines: at every "\n", and, with a maximum width, wherever the next
// character would overflow. Breaks fall between any two characters (Chinese has no spaces) but
// prefer a space, so Latin words stay whole when they can, and never put a closing mark such as
// "，" or "。" at the start of a line. The work grows with the text laid out, never faster.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextMeasure;

class TextLayout {
public:
    static constexpr std::string_view kEllipsis = "…";

    // `maxWidth` <= 0: lines end only at "\n". Empty text has no lines. `maxLines` > 0 keeps that
    // many lines at most; when text is left over, the last one ends with kEllipsis (giving up
    // characters until both fit), and the text past it is never measured.
    static std::vector<std::string> breakLines(const std::string& text, const TextMeasure& measure, int maxWidth,
                                               size_t maxLines = 0);

private:
    // Appends the lines of one paragraph; false when `maxLines` was reached with text left over.
    static bool breakParagraph(std::string_view paragraph, const TextMeasure& measure, int maxWidth,
                               size_t maxLines, std::vector<std::string>& lines);
    static void endWithEllipsis(std::string& line, const TextMeasure& measure, int maxWidth);
};

}  // namespace engine
