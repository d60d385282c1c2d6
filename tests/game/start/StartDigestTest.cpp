// The password digest the login sends: MD5 as RFC 1321 defines it, in lowercase hexadecimal, over the
// UTF-8 bytes of the typed text.
#include <gtest/gtest.h>

#include "game/ui/start/PasswordDigest.h"

TEST(StartDigestTest, MatchesTheReferenceDigestsInLowercaseHex) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The test suite of RFC 1321, then a password of Chinese characters (UTF-8).
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"山腳小農場", "0784af02fbbb020ab0e8c58abc5932d2"},
    };
    for (const Case& c : cases) EXPECT_EQ(PasswordDigest::md5Hex(c.text), c.digest) << "\"" << c.text << "\"";
}
