// Session keys: issued at login and registration, one per account (a new login replaces the old
// key), checked on every player's action. Only a SHA-256 digest of each key is stored.
#pragma once

#include "server/Database.h"
#include "server/FormFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace farmserver {

class SessionStore {
public:
    // A session unused for this long is gone; the game keeps one key for a whole run.
    static constexpr std::int64_t kIdleLimitSeconds = 30LL * 24 * 3600;

    explicit SessionStore(Transaction& tx) : tx_(tx) {}

    // A fresh random key for the account, replacing any earlier one.
    std::string issue(std::int64_t accountId, std::int64_t now);
    struct Check {
        std::int64_t playerId = 0;
        bool lastSeenDue = false;  // the session's last-seen time wants refreshing
    };

    // The player a request's session fields prove, or a refusal. The player is named by
    // "user_id", or by "uid" where an operation sends that; both must agree when both are sent.
    // Refreshes the session's last-seen time when due. Holds the player's lock until the
    // transaction ends, so that one player's actions never interleave.
    std::int64_t requirePlayer(const FormFields& form, std::int64_t now);
    // As requirePlayer, without writing: for a transaction that only reads, which refreshes the
    // last-seen time afterwards with touch() when the check says so.
    Check checkPlayer(const FormFields& form, std::int64_t now);
    void touch(std::int64_t accountId, std::int64_t now);
    // Whether the request names no player at all (the refresh the start screen sends before login).
    static bool namesNobody(const FormFields& form);

private:
    static std::optional<std::int64_t> namedPlayer(const FormFields& form);
    Check lookUp(const FormFields& form, std::int64_t now, std::string_view lookupSql);

    Transaction& tx_;
};

}  // namespace farmserver
