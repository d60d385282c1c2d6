// Picture decoding and PNG encoding through SDL2_image; every picture leaves here as RGBA bytes.
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Holds a picture as rows of R, G, B, A bytes with no padding between them, and converts it from
// and to encoded files. Decoding checks type and size with readPng or readJpeg, lets SDL_image
// unpack the data, and copies the rows in fromSurface. Saving runs the other way: encodePng
// gathers the file in a vector through VectorStream, and saveToPng writes it out and then drops
// the cached texture. Pixel changes go through fillRect, which clips them to the picture.
constexpr int kBytesPerPixel = 4;

// An SDL write stream that appends to a byte vector, so PNG bytes can go through the platform's
// atomic file write instead of SDL's own file handling.
struct VectorStream {
    static SDL_RWops* open(std::vector<unsigned char>& out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        // The stream only points at the vector, so the vector must outlive it.
        rw->hidden.unknown.data1 = &out;
        rw->size = [](SDL_RWops* s) -> Sint64 { return static_cast<Sint64>(buffer(s).size()); };
        // Moves nothing and answers with the end of the data whatever is asked, so the stream
        // suits only writers that go straight through.
        rw->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 { return static_cast<Sint64>(buffer(s).size()); };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
            const auto* bytes = static_cast<const unsigned char*>(data);
            buffer(s).insert(buffer(s).end(), bytes, bytes + size * count);
            // SDL expects the number of items written, not the number of bytes.
            return count;
        };
        rw->close = [](SDL_RWops* s) -> int {
            SDL_FreeRW(s);
            return 0;
        };
        return rw;
    }
    static std::vector<unsigned char>& buffer(SDL_RWops* s) {
        return *static_cast<std::vector<unsigned char>*>(s->hidden.unknown.data1);
    }
};

// Pictures larger than this on a side are refused before decoding, so a few bytes of header cannot
// ask for gigabytes.
constexpr long kMaxSide = 8192;

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    // Each step shifts the earlier bytes up by eight bits: 0x01 0x02 gives 1 * 256 + 2 = 258. Four
    // bytes are the most that fit in the result.
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The picture's type and size from its header: PNG or JPEG only, whatever else SDL_image could read.
struct PictureHeader {
    const char* type;
    long width;
    long height;
};

std::optional<PictureHeader> readPng(std::span<const unsigned char> b) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the signature (8), the chunk length and type (4 + 4), and the width and
    // height (4 + 4) read below.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PictureHeader{"PNG", static_cast<long>(bigEndian(&b[16], 4)), static_cast<long>(bigEndian(&b[20], 4))};
}

std::optional<PictureHeader> readJpeg(std::span<const unsigned char> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    size_t i = 2;
    // The furthest byte read in a pass is b[i + 8], which this bound keeps inside the data.
    while (i + 9 < b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        unsigned char marker = b[i + 1];
        size_t length = bigEndian(&b[i + 2], 2);
        // C4, C8 and CC lie in the same range but do not start a frame, so they carry no picture
        // size.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // After the marker and length comes one byte of sample precision, then the height at i + 5
        // and the width at i + 7.
        if (startOfFrame)
            return PictureHeader{"JPG", static_cast<long>(bigEndian(&b[i + 7], 2)), static_cast<long>(bigEndian(&b[i + 5], 2))};
        // The length includes its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        // Skips the two marker bytes and the segment: one at 2 with length 16 puts the next marker
        // at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // The cast comes first so that the product is computed in size_t and not in int.
    pixels_.resize(static_cast<size_t>(width_) * height_ * kBytesPerPixel);
    fillRect(0, 0, width_, height_, fill);
}

std::optional<Image> Image::decode(std::span<const unsigned char> bytes) {
    std::optional<PictureHeader> header = readPng(bytes);
    if (!header) header = readJpeg(bytes);
    if (!header || header->width <= 0 || header->height <= 0 || header->width > kMaxSide || header->height > kMaxSide)
        return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 makes SDL_image close the stream, on failure too, so it is not closed here.
    SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, header->type);
    if (!surface) return std::nullopt;
    std::optional<Image> image = fromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const size_t rowBytes = static_cast<size_t>(image.width_) * kBytesPerPixel;
    for (int y = 0; y < image.height_; ++y) {
        // The surface's pitch may be wider than its pixels, so rows are copied one by one and any
        // padding is left behind.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(image.pixels_.data() + y * rowBytes, row, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

Color4 Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * kBytesPerPixel];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Color4 c) { fillRect(x, y, 1, 1, c); }

void Image::fillRect(int x, int y, int w, int h, Color4 c) {
    // Both edges are clamped: x = -2 with w = 5 fills columns 0 to 2, and a negative width fills
    // nothing.
    int x0 = std::clamp(x, 0, width_), x1 = std::clamp(x + w, 0, width_);
    int y0 = std::clamp(y, 0, height_), y1 = std::clamp(y + h, 0, height_);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            uint8_t* p = &pixels_[(static_cast<size_t>(row) * width_ + col) * kBytesPerPixel];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

std::vector<unsigned char> Image::encodePng() const {
    std::vector<unsigned char> out;
    if (empty()) return out;
    // The surface borrows pixels_ without copying, and freeing it leaves them alone; the cast is
    // there because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_,
                                                              height_, 32, width_ * kBytesPerPixel,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return out;
    SDL_RWops* rw = VectorStream::open(out);
    bool ok = rw && IMG_SavePNG_RW(surface, rw, 1) == 0;
    SDL_FreeSurface(surface);
    // A partly written PNG is thrown away, so an empty result is how saveToPng learns of a
    // failure.
    if (!ok) out.clear();
    return out;
}

bool Image::saveToPng(const std::string& fullPath) const {
    std::vector<unsigned char> png = encodePng();
    if (png.empty()) {
        Log::warn("cannot encode picture for \"" + fullPath + "\"");
        return false;
    }
    if (!FileUtils::getInstance()->writeDataToFile(png, fullPath)) {
        Log::warn("cannot write picture \"" + fullPath + "\"");
        return false;
    }
    // Done only after the write succeeded, so that a texture cached under this path does not go on
    // showing the old picture.
    TextureCache::getInstance()->removeTextureForKey(fullPath);
    return true;
}

}  // namespace engine
