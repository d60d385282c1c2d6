// Salted slow hashes (PBKDF2-HMAC-SHA256) of the password strings a client sends.
// Nothing but these hashes is ever stored for a password.
#pragma once

#include <string>
#include <string_view>

namespace farmserver {

// What the accounts table keeps for one password. `hash` covers the string itself (what login
// and auto-login send); `typedHash` covers its MD5 hex digest, which is what the client sends
// when the player types a stored password into the login panel. Both share one salt, so one
// PBKDF2 run checks an attempt against either.
struct StoredPassword {
    std::string salt;
    int iterations = 0;
    std::string hash;
    std::string typedHash;
};

class PasswordHasher {
public:
    explicit PasswordHasher(int iterations);

    StoredPassword store(std::string_view password) const;
    static bool matches(std::string_view attempt, const StoredPassword& stored);

private:
    int iterations_;
};

}  // namespace farmserver
