// A strict UTF-8 walk (no overlong forms, no surrogates) that counts characters; ICU for the
// normal form and the character classes of names.
#include "server/TextRules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace farmserver {
namespace {

// Length of the UTF-8 sequence starting at text[index] and its code point; 0 when malformed.
std::size_t decodeOne(std::string_view text, std::size_t index, char32_t& codePoint) {
    // The lead byte is made unsigned first: a plain char may be negative, and the comparison with
    // 0x80 and the masks below need 0 to 255.
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    struct Form {
        unsigned char mask, pattern;
        std::size_t length;
        char32_t minimum;
    };
    // Lead 0xC3 matches the first row (0xC3 & 0xe0 is 0xc0): two bytes, with 0x03 kept as the top
    // bits. A stray continuation byte such as 0x80, or a lead of 0xf8 and above, matches no row
    // and leaves the length at 0.
    static constexpr Form kForms[] = {{0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}};
    std::size_t length = 0;
    char32_t minimum = 0;
    for (const Form& form : kForms) {
        if ((lead & form.mask) == form.pattern) {
            length = form.length;
            minimum = form.minimum;
            codePoint = lead & static_cast<unsigned char>(~form.mask);
        }
    }
    if (length == 0) return 0;
    // Tested before the loop, so a sequence cut off by the end of the text is refused and never
    // read past the view.
    if (index + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[index + i]);
        if ((next & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    // The minimum refuses longer spellings of a short character: 0xC0 0x80 decodes to 0, which is
    // below 0x80.
    if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
    return length;
}

bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0); }

// The category alone is not enough: variation selectors count as marks and the Hangul filler as a
// letter, yet neither draws anything, so the default case also asks for the ignorable property.
bool isVisible(UChar32 codePoint) {
    switch (u_charType(codePoint)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:  // zero-width joiners, direction marks and overrides, the byte-order mark
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return false;
    default: return !u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

}  // namespace

std::optional<std::size_t> TextRules::cleanLength(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t index = 0; index < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = decodeOne(text, index, codePoint);
        // A malformed sequence has length 0 and would keep the loop on the same index for ever, so
        // it ends the walk here. Empty text never enters the loop and gives 0, which is not the
        // same as no value.
        if (length == 0 || isControl(codePoint)) return std::nullopt;
        index += length;
        ++characters;
    }
    return characters;
}

std::optional<std::string> TextRules::normalisedName(std::string_view text) {
    // The strict walk first: ICU would turn malformed bytes into U+FFFD rather than refuse them.
    if (!cleanLength(text)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) return std::nullopt;
    // Visibility is judged on the normalised text, because NFKC can bring in new characters:
    // U+00A8 becomes a space and a combining mark, and is then refused for the space.
    const icu::UnicodeString name = nfkc->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))), status);
    if (U_FAILURE(status)) return std::nullopt;
    for (int32_t index = 0; index < name.length();) {
        const UChar32 codePoint = name.char32At(index);
        if (!isVisible(codePoint)) return std::nullopt;
        // ICU strings index UTF-16 units, so a character above U+FFFF moves the index by two.
        index += U16_LENGTH(codePoint);
    }
    // An empty name passes every check and comes back as an empty string, so length limits are
    // left to the caller.
    std::string out;
    name.toUTF8String(out);
    return out;
}

// Strips only U+0020 at both ends; tabs and other spaces stay. For "  ab " first is 2 and last is
// 3, which keeps two characters.
std::string TextRules::trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string();
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace farmserver
