// Picture sourcing and drawing. A folder file is taken only when it is a PNG; names are made from
// catalog numbers, so nothing from a request ever reaches a path.
#include "server/PictureArchive.h"

#include "server/PngWriter.h"
#include "server/ZipWriter.h"

#include <fstream>
#include <set>
#include <sstream>

namespace farmserver {
namespace {

// Collects the pictures the catalog can refer to and packs them into one zip archive, with a
// separate picture for resources. For each company and item pair a PNG from the pictures folder is
// preferred, and a drawn placeholder takes its place when none is usable. Drawing happens on an
// RGBA canvas with simple shapes and pixel digits, which is then encoded as PNG.
constexpr int kPartnerPictureSize = 96;
constexpr int kResourcePictureSize = 64;

// 3x5 pixel digits, one row per entry, three bits a row (most significant bit on the left).
constexpr std::uint8_t kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Colours are 0xRRGGBBAA, here fully opaque. The default grey gives a company without its own
// entry a usable picture.
std::uint32_t companyColour(int companyId) {
    switch (companyId) {
        case 1: return 0x8d5524ff;  // coffee brown
        case 3: return 0x3a9d5dff;  // green
        case 4: return 0x2e86c1ff;  // blue
        case 5: return 0xe67e22ff;  // orange
        case 6: return 0x8e44adff;  // purple
        default: return 0x7f8c8dff;
    }
}

void fillRoundedSquare(RgbaPicture& picture, std::uint32_t colour, int radius) {
    const int size = picture.width;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // dx and dy are 0 in the middle band and grow to `radius` at the edges, so only the
            // corners are cut. With radius 14, pixel (0, 0) has 196 + 196 > 196 and stays unset,
            // while (0, 48) has 196 + 0 and is filled.
            const int dx = x < radius ? radius - x : (x >= size - radius ? x - (size - radius - 1) : 0);
            const int dy = y < radius ? radius - y : (y >= size - radius ? y - (size - radius - 1) : 0);
            if (dx * dx + dy * dy <= radius * radius) picture.set(x, y, colour);
        }
    }
}

// `centre` serves for both x and y, so the circle always lies on the picture's diagonal.
void fillCircle(RgbaPicture& picture, int centre, int radius, std::uint32_t colour) {
    for (int y = centre - radius; y <= centre + radius; ++y) {
        for (int x = centre - radius; x <= centre + radius; ++x) {
            const int dx = x - centre, dy = y - centre;
            if (dx * dx + dy * dy <= radius * radius) picture.set(x, y, colour);
        }
    }
}

// `number` must not be negative: each character is used as an index into the digit table.
void drawNumber(RgbaPicture& picture, int number, int centreX, int centreY, int scale, std::uint32_t colour) {
    const std::string digits = std::to_string(number);
    const int advance = 4 * scale;
    // A digit is 3 cells wide plus a gap of 1, and the gap after the last one is dropped. For 12
    // at scale 8 the advance is 32 and the width 2 * 32 - 8 = 56, so centred on 48 it starts at
    // 20.
    const int width = static_cast<int>(digits.size()) * advance - scale;
    int left = centreX - width / 2;
    const int top = centreY - 5 * scale / 2;
    for (const char digit : digits) {
        const auto& rows = kDigitRows[digit - '0'];
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The mask runs 4, 2, 1 for columns 0, 1, 2, matching the leftmost-bit-first rows.
                if (!(rows[row] & (4 >> column))) continue;
                for (int py = 0; py < scale; ++py) {
                    for (int px = 0; px < scale; ++px) {
                        picture.set(left + column * scale + px, top + row * scale + py, colour);
                    }
                }
            }
        }
        left += advance;
    }
}

// An empty result means "draw it instead": no folder set, no such file, or content that does not
// begin with the PNG signature. Only the signature is checked, not the rest of the file.
std::string readPng(const std::string& dir, const std::string& name) {
    if (dir.empty()) return std::string();
    std::ifstream file(dir + "/" + name, std::ios::binary);
    if (!file) return std::string();
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string content = bytes.str();
    return content.rfind("\x89PNG\r\n\x1a\n", 0) == 0 ? content : std::string();
}

}  // namespace

std::string PictureArchive::drawPartnerPicture(int companyId, int itemId) {
    RgbaPicture picture(kPartnerPictureSize, kPartnerPictureSize);
    // Later shapes paint over earlier ones, so the order is background, disc, then numbers.
    fillRoundedSquare(picture, companyColour(companyId), 14);
    fillCircle(picture, kPartnerPictureSize / 2, 34, 0xfffaf0ff);
    drawNumber(picture, itemId, kPartnerPictureSize / 2, kPartnerPictureSize / 2, 8, companyColour(companyId));
    drawNumber(picture, companyId, 14, 14, 2, 0xffffffff);
    return PngWriter::encode(picture);
}

std::string PictureArchive::drawResourcePicture() {
    RgbaPicture picture(kResourcePictureSize, kResourcePictureSize);
    // Yellow and dark diagonal stripes: the usual "work in progress" sign.
    for (int y = 0; y < kResourcePictureSize; ++y) {
        for (int x = 0; x < kResourcePictureSize; ++x) {
            // Pixels with the same x + y share a colour, which makes the diagonals. Sums 0 to 7
            // are yellow, 8 to 15 dark, and so on.
            picture.set(x, y, ((x + y) / 8) % 2 == 0 ? 0xf1c40fff : 0x2c3e50ff);
        }
    }
    return PngWriter::encode(picture);
}

PictureArchive PictureArchive::build(const GameCatalog& catalog, const std::string& picturesDir) {
    // The set drops pairs that occur in several places, so each file name enters the archive once,
    // and it sorts by company and then item. Messages are scanned as well because they may name an
    // item no partner lists.
    std::set<std::pair<int, int>> pictures;
    for (const PartnerCompanyInfo& company : catalog.partners) {
        for (const PartnerItemInfo& item : company.items) pictures.insert({company.id, item.id});
    }
    for (const MessageTemplate& message : catalog.newAccount.messages) {
        pictures.insert({message.companyId, message.itemId});
    }
    for (const PromotionCodeInfo& code : catalog.promotionCodes) {
        for (const MessageTemplate& message : code.messages) pictures.insert({message.companyId, message.itemId});
    }

    PictureArchive result;
    ZipWriter zip;
    for (const auto& [companyId, itemId] : pictures) {
        const std::string name = std::to_string(companyId) + "_" + std::to_string(itemId) + ".png";
        std::string bytes = readPng(picturesDir, name);
        if (bytes.empty()) bytes = drawPartnerPicture(companyId, itemId);
        zip.add(name, bytes);
        // Names are kept in the same order as the archive's entries.
        result.entryNames_.push_back(name);
    }
    result.archive_ = zip.finish();
    // The resource picture is held by itself and is not part of the zip.
    result.resourcePicture_ = readPng(picturesDir, "working.png");
    if (result.resourcePicture_.empty()) result.resourcePicture_ = drawResourcePicture();
    return result;
}

}  // namespace farmserver
