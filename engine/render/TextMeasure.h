// What line breaking asks of a font: how much of a text fits a width. Font is the real one; the
// seam lets a test see how much text a layout measures.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // How many bytes from the start of `utf8` fit in `maxWidth` pixels, in whole characters.
    virtual size_t fittingBytes(std::string_view utf8, int maxWidth) const = 0;
};

}  // namespace engine
