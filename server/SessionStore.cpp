// Session issue and check. Keys are 32 random bytes as hex (sent unencoded, so URL-safe); the
// table holds their digests, and the last-seen time is refreshed at most every few minutes.
#include "server/SessionStore.h"

#include "server/Crypto.h"
#include "server/Refusal.h"

namespace farmserver {
namespace {

// Proves that a request comes from the player it names: the id in the form selects that account's
// one session row, and the digest of the sent key must equal the stored one. issue() writes the
// row and hands out the key; requirePlayer() and checkPlayer() share lookUp() and differ in the
// row lock and in who refreshes last_seen. Failures of the check throw one and the same Refusal,
// so the reply does not tell an unknown id from a wrong or expired key.
const char* const kSessionText = "登入已失效，請重新登入";
// In seconds: a request 299 after the last refresh writes nothing, one at 300 is due.
constexpr std::int64_t kLastSeenGranularity = 300;

[[noreturn]] void refuseSession() { throw Refusal(RefusalCode::Session, kSessionText); }

}  // namespace

std::string SessionStore::issue(std::int64_t accountId, std::int64_t now) {
    const std::string key = crypto::randomHex(32);
    // The upsert overwrites the digest in the account's row, so an earlier key stops matching; ?3
    // starts both times at `now`.
    tx_.prepare(
           "INSERT INTO sessions (account_id, key_digest, issued_at, last_seen) VALUES (?1, ?2, ?3, ?3) "
           "ON CONFLICT (account_id) DO UPDATE SET key_digest = ?2, issued_at = ?3, last_seen = ?3")
        .bind(1, accountId)
        .bind(2, crypto::sha256Hex(key))
        .bind(3, now)
        .run();
    return key;
}

std::optional<std::int64_t> SessionStore::namedPlayer(const FormFields& form) {
    const auto userId = form.find("user_id");
    const auto uid = form.find("uid");
    const auto parsedUserId = userId ? parseDecimal(*userId) : std::nullopt;
    const auto parsedUid = uid ? parseDecimal(*uid) : std::nullopt;
    // A field that is sent but is no number is refused, not treated as absent; otherwise user_id
    // "x" with uid "7" would pass as player 7.
    if ((userId && !parsedUserId) || (uid && !parsedUid)) refuseSession();
    if (parsedUserId && parsedUid && *parsedUserId != *parsedUid) refuseSession();
    return parsedUserId ? parsedUserId : parsedUid;
}

bool SessionStore::namesNobody(const FormFields& form) {
    const auto key = form.find("sess_key");
    // A non-empty key counts as naming someone, even a wrong one, and so goes on to the full
    // check. An id of "0" names nobody, but "abc" does not qualify and ends in a refusal there.
    if (key && !key->empty()) return false;
    for (const char* field : {"user_id", "uid"}) {
        const auto value = form.find(field);
        if (!value) continue;
        const auto id = parseDecimal(*value);
        if (!id || *id > 0) return false;
    }
    return true;
}

std::int64_t SessionStore::requirePlayer(const FormFields& form, std::int64_t now) {
    // The session row is the player's lock: every action of theirs that writes waits here for the
    // one before it, whichever server process runs it.
    const Check session =
        lookUp(form, now, "SELECT key_digest, last_seen FROM sessions WHERE account_id = ?1 FOR UPDATE");
    if (session.lastSeenDue) touch(session.playerId, now);
    return session.playerId;
}

SessionStore::Check SessionStore::checkPlayer(const FormFields& form, std::int64_t now) {
    return lookUp(form, now, "SELECT key_digest, last_seen FROM sessions WHERE account_id = ?1");
}

SessionStore::Check SessionStore::lookUp(const FormFields& form, std::int64_t now, std::string_view lookupSql) {
    const auto playerId = namedPlayer(form);
    const auto key = form.find("sess_key");
    if (!playerId || *playerId <= 0 || !key || key->empty()) refuseSession();

    Statement lookup = tx_.prepare(lookupSql);
    lookup.bind(1, *playerId);
    if (!lookup.step()) refuseSession();
    const std::string storedDigest = lookup.text(0);
    const std::int64_t lastSeen = lookup.integer(1);
    if (!crypto::constantTimeEqual(crypto::sha256Hex(*key), storedDigest)) refuseSession();
    // The limit itself still passes: 2592000 idle seconds are accepted, 2592001 are not.
    if (now - lastSeen > kIdleLimitSeconds) refuseSession();
    return {*playerId, now - lastSeen >= kLastSeenGranularity};
}

void SessionStore::touch(std::int64_t accountId, std::int64_t now) {
    // The last condition keeps the time from moving back when a request with an older `now` gets
    // here late.
    tx_.prepare("UPDATE sessions SET last_seen = ?2 WHERE account_id = ?1 AND last_seen < ?2")
        .bind(1, accountId)
        .bind(2, now)
        .run();
}

}  // namespace farmserver
