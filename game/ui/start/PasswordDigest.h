// The form in which a typed password leaves the client: the lowercase hexadecimal MD5 digest
// (RFC 1321) of its UTF-8 bytes. The typed text itself is never stored or sent.
#pragma once

#include <string>
#include <string_view>

class PasswordDigest {
public:
    // 32 lowercase hexadecimal characters; empty only if the crypto library fails, which is logged.
    static std::string md5Hex(std::string_view text);
};
