// Pending phone verifications: a handle the client keeps and a 6-digit code sent to the phone,
// both stored as digests, valid for ten minutes and five attempts.
#pragma once

#include "server/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace farmserver {

struct IssuedVerification {
    std::string handle;
    std::string code;
};

class PhoneVerifications {
public:
    static constexpr std::int64_t kLifetimeSeconds = 600;
    static constexpr int kAttempts = 5;

    explicit PhoneVerifications(Transaction& tx) : tx_(tx) {}

    // Replaces any pending verification of the account.
    IssuedVerification issue(std::int64_t accountId, std::string_view phone, std::int64_t now);

    enum class Outcome { Verified, WrongCode, NoneOrExpired };
    // On success the verification is used up and the phone is returned through `phone`.
    Outcome check(std::int64_t accountId, std::string_view handle, std::string_view code, std::int64_t now,
                  std::string& phone);

private:
    Transaction& tx_;
};

}  // namespace farmserver
