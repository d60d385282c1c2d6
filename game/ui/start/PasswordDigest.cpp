// MD5 through OpenSSL's EVP interface; the log line on failure never carries the text.
#include "game/ui/start/PasswordDigest.h"

#include <openssl/evp.h>

#include "engine/platform/Log.h"

std::string PasswordDigest::md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        engine::Log::warn("password digest: MD5 is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
}
