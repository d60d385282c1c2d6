// Counts attempts per subject ("address 1.2.3.4", "account 17", ...) within a window that starts
// at the first attempt, in the action's transaction. Rows whose window has passed are dropped.
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <string_view>

namespace farmserver {

class AttemptCounters {
public:
    explicit AttemptCounters(Transaction& tx) : tx_(tx) {}

    struct Count {
        int attempts = 0;
        std::int64_t secondsLeft = 0;  // until the window ends
    };
    // The attempts counted for the subject in its current window (none once it has passed).
    Count count(std::string_view subject, std::int64_t now);
    // Counts one more attempt; a subject without a running window starts one of `windowSeconds`.
    void add(std::string_view subject, std::int64_t now, int windowSeconds);
    void clear(std::string_view subject);

private:
    Transaction& tx_;
};

}  // namespace farmserver
