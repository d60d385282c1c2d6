// Token rows keyed by the token's SHA-256 digest.
#include "server/RegistrationTokens.h"

#include "server/Crypto.h"

namespace farmserver {

// Issues random tokens and redeems them by digest. Redeeming is itself the DELETE, so the check
// and the using up are one step and a second try finds no row.
std::string RegistrationTokens::issue(std::int64_t now, int lifetimeSeconds) {
    tx_.prepare("DELETE FROM registration_tokens WHERE expires_at <= ?1").bind(1, now).run();
    const std::string token = crypto::randomHex(16);
    tx_.prepare("INSERT INTO registration_tokens (token_digest, expires_at) VALUES (?1, ?2)")
        .bind(1, crypto::sha256Hex(token))
        .bind(2, now + lifetimeSeconds)
        .run();
    return token;
}

bool RegistrationTokens::redeem(std::string_view token, std::int64_t now) {
    if (token.empty()) return false;
    // Expiry is exclusive, matching the purge in issue: a token issued at 1000 for 60 seconds
    // works at 1059, not at 1060.
    tx_.prepare("DELETE FROM registration_tokens WHERE token_digest = ?1 AND expires_at > ?2")
        .bind(1, crypto::sha256Hex(token))
        .bind(2, now)
        .run();
    return tx_.changes() == 1;
}

}  // namespace farmserver
