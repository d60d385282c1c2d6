// PNG: signature, IHDR (8-bit RGBA), one IDAT of zlib-compressed rows (filter 0), IEND.
#include "server/PngWriter.h"

#include <zlib.h>

#include <stdexcept>

namespace farmserver {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

void RgbaPicture::set(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 4;
    pixels[offset] = static_cast<std::uint8_t>(rgba >> 24);
    pixels[offset + 1] = static_cast<std::uint8_t>(rgba >> 16);
    pixels[offset + 2] = static_cast<std::uint8_t>(rgba >> 8);
    pixels[offset + 3] = static_cast<std::uint8_t>(rgba);
}

std::string PngWriter::encode(const RgbaPicture& picture) {
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.width));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, filter 0, no interlace

    std::string rows;
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(picture.pixels.data()) + y * stride, stride);
    }
    uLongf compressedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(compressedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
                  reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9) != Z_OK) {
        throw std::runtime_error("PNG compression failed");
    }
    compressed.resize(compressedSize);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", std::string());
    return png;
}

}  // namespace farmserver
