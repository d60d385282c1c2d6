// Encodes an RGBA picture as a PNG file (zlib for the compression and the checksums).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace farmserver {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, row by row

    RgbaPicture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}
    void set(int x, int y, std::uint32_t rgba);
};

class PngWriter {
public:
    static std::string encode(const RgbaPicture& picture);
};

}  // namespace farmserver
