// UTF-8 decoding by lead byte; continuation bytes are recognised by their top two bits.
#include "engine/core/Utf8.h"

namespace engine {

namespace {
bool isContinuation(std::string_view s, size_t i) {
    return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
}

size_t sequenceLength(unsigned char lead) {
    if (lead < 0xC0) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// A lead byte that begins a character: not a continuation byte, not 0xF8 and above.
bool canLead(unsigned char lead) { return lead < 0x80 || (lead >= 0xC0 && lead <= 0xF7); }
}  // namespace

size_t Utf8::next(std::string_view s, size_t i, Malformed malformed) {
    if (i >= s.size()) return s.size();
    size_t end = i + 1;
    auto lead = static_cast<unsigned char>(s[i]);
    size_t length = sequenceLength(lead);
    while (end < i + length && isContinuation(s, end)) ++end;
    const bool wellFormed = canLead(lead) && end == i + length;
    if (!wellFormed && malformed == Malformed::EndsTheText) return kMalformed;
    return end;
}

size_t Utf8::previous(std::string_view s, size_t i) {
    if (i == 0) return 0;
    size_t p = i - 1;
    while (p > 0 && isContinuation(s, p) && i - p < 4) --p;
    return p;
}

char32_t Utf8::decodeAt(std::string_view s, size_t i) {
    if (i >= s.size()) return 0;
    size_t end = next(s, i);
    auto lead = static_cast<unsigned char>(s[i]);
    size_t length = end - i;
    if (length == 1) return lead;
    char32_t c = lead & (0xFF >> (length + 1));
    for (size_t k = i + 1; k < end; ++k) c = (c << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return c;
}

std::u32string Utf8::decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size(); i = next(s, i)) out.push_back(decodeAt(s, i));
    return out;
}

size_t Utf8::offsetOfCharacter(std::string_view s, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < s.size(); ++n) i = next(s, i);
    return i;
}

size_t Utf8::length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); i = next(s, i)) ++count;
    return count;
}

}  // namespace engine
