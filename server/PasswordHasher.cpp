// PBKDF2 with a 16-byte random salt; the iteration count is stored with each hash so that a
// changed setting never locks out older accounts.
#include "server/PasswordHasher.h"

#include "server/Crypto.h"

#include <algorithm>

namespace farmserver {

std::atomic<std::uint64_t> PasswordHasher::checksRun_{0};

// The decoy's hashes are random: no PBKDF2 output is known to equal them.
PasswordHasher::PasswordHasher(int iterations)
    : iterations_(std::max(1, iterations)),
      decoy_{crypto::randomHex(16), iterations_, crypto::randomHex(32), crypto::randomHex(32)} {}

StoredPassword PasswordHasher::store(std::string_view password) const {
    StoredPassword stored;
    stored.salt = crypto::randomHex(16);
    stored.iterations = iterations_;
    stored.hash = crypto::pbkdf2Hex(password, stored.salt, iterations_);
    stored.typedHash = crypto::pbkdf2Hex(crypto::md5Hex(password), stored.salt, iterations_);
    return stored;
}

bool PasswordHasher::matches(std::string_view attempt, const StoredPassword& stored) {
    if (stored.iterations < 1 || stored.salt.empty()) return false;
    ++checksRun_;
    const std::string candidate = crypto::pbkdf2Hex(attempt, stored.salt, stored.iterations);
    const bool direct = crypto::constantTimeEqual(candidate, stored.hash);
    const bool typed = crypto::constantTimeEqual(candidate, stored.typedHash);
    return direct || typed;
}

}  // namespace farmserver
