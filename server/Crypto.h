// The server's cryptographic primitives, all from OpenSSL: random hex keys, digests, PBKDF2.
// Nothing here keeps state; callers decide what is stored (only digests and hashes are).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace farmserver::crypto {

// `byteCount` bytes from the cryptographic random source, as lowercase hex (URL-safe).
std::string randomHex(std::size_t byteCount);
// A uniformly drawn number in [0, bound).
std::uint32_t randomBelow(std::uint32_t bound);
// Lowercase hex digests.
std::string sha256Hex(std::string_view data);
std::string md5Hex(std::string_view data);
// PBKDF2-HMAC-SHA256 of `secret` with `salt`, `iterations` rounds, 32 bytes, as hex.
std::string pbkdf2Hex(std::string_view secret, std::string_view salt, int iterations);
// Compares two strings in time that depends only on their lengths.
bool constantTimeEqual(std::string_view a, std::string_view b);

}  // namespace farmserver::crypto
