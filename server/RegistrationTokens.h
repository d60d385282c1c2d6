// Single-use, short-lived tokens of the quick registration. Only their digests are stored.
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace farmserver {

class RegistrationTokens {
public:
    explicit RegistrationTokens(Transaction& tx) : tx_(tx) {}

    // A new token valid for `lifetimeSeconds`; expired tokens are dropped on the way.
    std::string issue(std::int64_t now, int lifetimeSeconds);
    // Uses a token up; false when it is unknown, used or expired.
    bool redeem(std::string_view token, std::int64_t now);

private:
    Transaction& tx_;
};

}  // namespace farmserver
