// Verification rows, one per account. A wrong code costs an attempt; the last attempt ends it.
#include "server/PhoneVerifications.h"

#include "server/Crypto.h"

#include <cstdio>

namespace farmserver {
namespace {

// Issues and checks one-time codes for a phone number. A new code goes out in clear only through
// the returned struct, while the table gets digests, an expiry and an attempt count. The code's
// digest includes the handle, so a check needs both values from the same issue.
std::string codeDigest(std::string_view handle, std::string_view code) {
    return crypto::sha256Hex(std::string(handle) + ":" + std::string(code));
}

}  // namespace

IssuedVerification PhoneVerifications::issue(std::int64_t accountId, std::string_view phone, std::int64_t now) {
    IssuedVerification issued;
    issued.handle = crypto::randomHex(16);
    char code[8];
    // The padding keeps six digits: 42 becomes "000042". With the terminating zero that is 7 of
    // the 8 bytes.
    std::snprintf(code, sizeof code, "%06u", crypto::randomBelow(1000000));
    issued.code = code;
    // On conflict every column is replaced, so a new code also restores the full attempts and
    // lifetime.
    tx_.prepare(
           "INSERT INTO phone_verifications (account_id, handle_digest, code_digest, phone, expires_at, attempts_left) "
           "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (account_id) DO UPDATE SET handle_digest = ?2, "
           "code_digest = ?3, phone = ?4, expires_at = ?5, attempts_left = ?6")
        .bind(1, accountId)
        .bind(2, crypto::sha256Hex(issued.handle))
        .bind(3, codeDigest(issued.handle, issued.code))
        .bind(4, phone)
        .bind(5, now + kLifetimeSeconds)
        .bind(6, static_cast<std::int64_t>(kAttempts))
        .run();
    return issued;
}

PhoneVerifications::Outcome PhoneVerifications::check(std::int64_t accountId, std::string_view handle,
                                                      std::string_view code, std::int64_t now, std::string& phone) {
    Statement query = tx_.prepare(
        "SELECT handle_digest, code_digest, phone, expires_at, attempts_left FROM phone_verifications "
        "WHERE account_id = ?1");
    query.bind(1, accountId);
    if (!query.step()) return Outcome::NoneOrExpired;
    const bool handleMatches = crypto::constantTimeEqual(crypto::sha256Hex(handle), query.text(0));
    const bool codeMatches = crypto::constantTimeEqual(codeDigest(handle, code), query.text(1));
    // Filled in before the outcome is known, so callers may use `phone` only after Verified.
    phone = query.text(2);
    // A code issued at 1000 expires at 1600 and is already refused at exactly 1600.
    const bool live = query.integer(3) > now && query.integer(4) > 0;
    const std::int64_t attemptsLeft = query.integer(4);

    // A wrong handle returns here and costs no attempt.
    if (!live || !handleMatches) return Outcome::NoneOrExpired;
    if (codeMatches) {
        tx_.prepare("DELETE FROM phone_verifications WHERE account_id = ?1").bind(1, accountId).run();
        return Outcome::Verified;
    }
    // The fifth wrong code still returns WrongCode and leaves 0 attempts; from then on the row is
    // not live, and even the right code gives NoneOrExpired.
    tx_.prepare("UPDATE phone_verifications SET attempts_left = ?2 WHERE account_id = ?1")
        .bind(1, accountId)
        .bind(2, attemptsLeft - 1)
        .run();
    return Outcome::WrongCode;
}

}  // namespace farmserver
