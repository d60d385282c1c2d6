// Decoded pixels in memory: RGBA, 8 bits a channel, rows from the top. Decodes PNG and JPEG bytes and
// encodes PNG; touches files only through the platform's file utilities.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

class Image {
public:
    Image() = default;
    // A picture of the given size filled with one colour.
    Image(int width, int height, Color4 fill = {0, 0, 0, 0});

    // Nothing unless the bytes are a PNG or JPEG picture of at most 8192 pixels a side.
    static std::optional<Image> decode(std::span<const unsigned char> bytes);
    // A copy of any SDL surface's pixels (converted to RGBA).
    static std::optional<Image> fromSurface(SDL_Surface* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Row-major RGBA bytes, 4 x width a row.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    Color4 pixelAt(int x, int y) const;
    void setPixel(int x, int y, Color4 c);
    void fillRect(int x, int y, int w, int h, Color4 c);

    std::vector<unsigned char> encodePng() const;
    // Replaces the file at `fullPath` in one step and drops any cached texture of that file, so the
    // next load shows the new picture. False (with a log line) when encoding or writing fails.
    bool saveToPng(const std::string& fullPath) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
