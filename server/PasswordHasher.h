// Salted slow hashes (PBKDF2-HMAC-SHA256) of the password strings a client sends.
// Nothing but these hashes is ever stored for a password.
#pragma once

#include <atomic>
#include <cstdint>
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
    // What a login for a name that has no account is checked against: no string matches it, and
    // checking costs what checking a new account's password costs, so the reply's timing does not
    // tell which names exist.
    const StoredPassword& decoy() const { return decoy_; }

    // Password checks run by this process, for the tests that show every login costs one.
    static std::uint64_t checksRun() { return checksRun_.load(); }

private:
    int iterations_;
    StoredPassword decoy_;
    static std::atomic<std::uint64_t> checksRun_;
};

}  // namespace farmserver
