// Splits a label's text into lines: at every "\n", and, with a maximum width, wherever the next
// character would overflow. Breaks fall between any two characters (Chinese has no spaces) but
// prefer a space, so Latin words stay whole when they can, and never put a closing mark such as
// "，" or "。" at the start of a line.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Font;

class TextLayout {
public:
    // `maxWidth` <= 0: lines end only at "\n". Empty text has no lines.
    static std::vector<std::string> breakLines(const std::string& text, const Font& font, int maxWidth);

private:
    static void breakParagraph(const std::string& paragraph, const Font& font, int maxWidth,
                               std::vector<std::string>& lines);
};

}  // namespace engine
