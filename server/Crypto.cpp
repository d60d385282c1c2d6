// OpenSSL behind the crypto helpers; failures of the random source are fatal to the request.
#include "server/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace farmserver::crypto {
namespace {

// Wraps OpenSSL's random source, digests and key derivation, and returns their bytes as lower-case
// hex, two characters per byte with the high half first: byte 0xaf becomes "af". Each of those
// OpenSSL calls has its result checked and throws on failure, so no half-filled buffer is returned
// as a value.
std::string toHex(const unsigned char* bytes, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
    }
    return out;
}

void fillRandom(unsigned char* bytes, std::size_t size) {
    if (RAND_bytes(bytes, static_cast<int>(size)) != 1) {
        throw std::runtime_error("random source failed");
    }
}

// The call sets the digest's real size, so SHA-256 gives 64 characters and MD5 gives 32.
std::string digestHex(const EVP_MD* type, std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &size, type, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return toHex(digest, size);
}

}  // namespace

std::string randomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    fillRandom(bytes.data(), bytes.size());
    return toHex(bytes.data(), bytes.size());
}

std::uint32_t randomBelow(std::uint32_t bound) {
    // Also keeps the remainder below from dividing by zero.
    if (bound <= 1) return 0;
    // Rejection sampling keeps the draw uniform.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    std::uint32_t value = 0;
    // For bound 10 the limit is 4294967290. The six values from there up are drawn again, because
    // they would make 0 to 5 slightly likelier.
    do {
        fillRandom(reinterpret_cast<unsigned char*>(&value), sizeof value);
    } while (value >= limit);
    return value % bound;
}

std::string sha256Hex(std::string_view data) { return digestHex(EVP_sha256(), data); }

std::string md5Hex(std::string_view data) { return digestHex(EVP_md5(), data); }

// The same secret gives the same 64 characters only with the same salt and iteration count, so
// both must be kept with the hash. The salt's characters are used as they stand, not decoded from
// hex.
std::string pbkdf2Hex(std::string_view secret, std::string_view salt, int iterations) {
    unsigned char key[32];
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof key, key) != 1) {
        throw std::runtime_error("password hashing failed");
    }
    return toHex(key, sizeof key);
}

bool constantTimeEqual(std::string_view a, std::string_view b) {
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both. Its
    // time does not depend on where the contents differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace farmserver::crypto
