// One row per subject; the upsert restarts a window that has passed instead of adding to it.
#include "server/AttemptCounters.h"

namespace farmserver {

// Keeps a count and an end time per subject, measured against the `now` the caller passes. A
// window is over once `now` reaches its end: count then reports zero, and add deletes such rows
// before its upsert, so an old total never carries into a new window.
AttemptCounters::Count AttemptCounters::count(std::string_view subject, std::int64_t now) {
    Statement query = tx_.prepare("SELECT attempts, expires_at FROM attempt_counters WHERE subject = ?1 AND expires_at > ?2");
    query.bind(1, subject).bind(2, now);
    if (!query.step()) return {};
    return {static_cast<int>(query.integer(0)), query.integer(1) - now};
}

void AttemptCounters::add(std::string_view subject, std::int64_t now, int windowSeconds) {
    tx_.prepare("DELETE FROM attempt_counters WHERE expires_at <= ?1").bind(1, now).run();
    // A conflict raises the count but leaves expires_at alone: with a 900 second window, attempts
    // at 1000 and 1500 give 2, still ending at 1900.
    tx_.prepare(
           "INSERT INTO attempt_counters (subject, attempts, expires_at) VALUES (?1, 1, ?2) "
           "ON CONFLICT (subject) DO UPDATE SET attempts = attempt_counters.attempts + 1")
        .bind(1, subject)
        .bind(2, now + windowSeconds)
        .run();
}

void AttemptCounters::clear(std::string_view subject) {
    tx_.prepare("DELETE FROM attempt_counters WHERE subject = ?1").bind(1, subject).run();
}

}  // namespace farmserver
